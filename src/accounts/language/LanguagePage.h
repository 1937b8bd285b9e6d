#pragma once

#include "platform/runtime/Component.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "ui/widgets/AlphaTweener.h"

// The first-run page that asks for a language once: after it has been confirmed on this phone,
// later launches pass it without showing it.
class LanguagePage : public Component {
    Q_OBJECT
    Q_PROPERTY(AlphaTweener* tweener MEMBER tweener)
    QML_ELEMENT

public:
    using Component::Component;
    AlphaTweener* tweener = nullptr;
    bool skipped = false;

    void GetLangugeStatus();
    Q_INVOKABLE void Continue();
    void SetPlayerPrefData();

signals:
    void continued();

protected:
    void OnEnable() override;
};

// Lists the app's languages, each in its own words, and switches at once to the one picked.
class LanguageDropdown : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ Options NOTIFY optionsChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY optionsChanged)
    QML_ELEMENT

public:
    using Component::Component;
    QStringList Options() const { return names_; }
    int CurrentIndex() const { return current_; }
    void PopulateOptions();
    Q_INVOKABLE void OnValueChanged(int index);

signals:
    void optionsChanged();

protected:
    void OnEnable() override { PopulateOptions(); }

private:
    QStringList codes_, names_;
    int current_ = -1;
};
