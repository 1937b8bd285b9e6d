#pragma once

#include "platform/runtime/Component.h"

#include <QColor>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

// One tab of the bottom bar: highlighted when the current screen is its screen or one of its
// children, and opening its screen when tapped.
class TabButton : public Component {
    Q_OBJECT
    Q_PROPERTY(QString sceneName MEMBER sceneName NOTIFY changed)
    Q_PROPERTY(QStringList childSceneNames MEMBER childSceneNames NOTIFY changed)
    Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)
    Q_PROPERTY(QColor normalColor MEMBER normalColor NOTIFY changed)
    Q_PROPERTY(QColor activeColor MEMBER activeColor NOTIFY changed)
    Q_PROPERTY(QColor color READ Color NOTIFY changed)
    QML_ELEMENT

public:
    using Component::Component;

    QString sceneName;
    QStringList childSceneNames;
    QColor normalColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    QColor activeColor = QColor::fromRgbF(1.0f, 1.0f, 1.0f, 1.0f);

    bool IsHighlighted() const { return highlighted_; }
    bool IsInteractable() const { return interactable_; }
    QColor Color() const { return highlighted_ ? activeColor : normalColor; }

    Q_INVOKABLE void Click();
    void PreloadScene();

signals:
    void changed();

protected:
    void Start() override;

private:
    bool highlighted_ = false;
    bool interactable_ = true;
};

// The bottom bar: each time it is shown it marks every tab's screen to be kept, loading the ones
// not loaded yet in the background, so that switching tabs never waits for a load.
class BottomBarController : public Component {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TabButton> buttons READ Buttons)
    Q_PROPERTY(bool hideIfSignedOut MEMBER hideIfSignedOut)
    QML_ELEMENT

public:
    using Component::Component;
    QQmlListProperty<TabButton> Buttons() { return {this, &buttons}; }

    QList<TabButton*> buttons;
    bool hideIfSignedOut = false;

protected:
    void OnEnable() override;
};
