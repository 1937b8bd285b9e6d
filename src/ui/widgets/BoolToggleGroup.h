#pragma once

#include "platform/runtime/Component.h"
#include "ui/widgets/Toggle.h"

#include <QPointer>
#include <QQuickItem>

// A yes/no pair of toggles with one boolean value. It hears its toggles only while shown.
class BoolToggleGroup : public Component {
    Q_OBJECT
    Q_PROPERTY(Toggle* trueToggle MEMBER trueToggle)
    Q_PROPERTY(Toggle* falseToggle MEMBER falseToggle)
    Q_PROPERTY(bool value READ Value WRITE SetValue NOTIFY selectionChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY selectionChanged)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<Toggle> trueToggle;
    QPointer<Toggle> falseToggle;

    bool Value() const { return trueToggle && trueToggle->IsOn(); }
    void SetValue(bool v);
    Q_INVOKABLE void SetValueWithoutNotify(bool v);
    bool Interactable() const;
    void SetInteractable(bool interactable);

signals:
    void selectionChanged();
    void valueChanged(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTrueChanged(bool isOn);
    void OnFalseChanged(bool isOn);

    std::vector<QMetaObject::Connection> connections_;
};

// Shows its hint while its toggle is locked: the `text` item, and `shown` for a hint that binds.
class ClarrificationText : public Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* text MEMBER text)
    Q_PROPERTY(Toggle* button MEMBER button)
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
    QML_ELEMENT

public:
    using Component::Component;

    bool Shown() const { return shown_; }

    QPointer<QQuickItem> text;
    QPointer<Toggle> button;

protected:
    void OnEnable() override;
    void OnDisable() override;

signals:
    void shownChanged();

private:
    void Show();
    QMetaObject::Connection watch_;
    bool shown_ = false;
};

// The header tabs of the profile screen: the active tab's label is bold, and choosing a tab
// scrolls its page to the top.
class OnToggleClick : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* profileText MEMBER profileText)
    Q_PROPERTY(QQuickItem* tutorialsText MEMBER tutorialsText)
    // A vertical Flickable whose content is laid out by a layout.
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    QML_ELEMENT

public:
    using QObject::QObject;

    QPointer<QQuickItem> profileText;
    QPointer<QQuickItem> tutorialsText;
    QPointer<QQuickItem> scrollRect;

    Q_INVOKABLE void OnToggleClickProfile(bool on);
    Q_INVOKABLE void OnToggleClickTutorials(bool on);
    Q_INVOKABLE void ScrollToTop();
    Q_INVOKABLE void ResetTutorialPageView() {}

private:
    void Select(QQuickItem* bold, QQuickItem* normal);
};
