#pragma once

#include "platform/runtime/Component.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The safety agreement. Shown when its panel is shown, unless the user said not to show it again,
// or agreed within the last few hours of the day and has not signed in anew since.
class WarningPopupController : public Component {
    Q_OBJECT
    Q_PROPERTY(bool confirmed READ IsConfirmed WRITE SetConfirmed NOTIFY stateChanged)
    Q_PROPERTY(bool dontShowAgain MEMBER dontShowAgain NOTIFY stateChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(int hourlyFrequency MEMBER hourlyFrequency)
    QML_ELEMENT

public:
    using Component::Component;

    int hourlyFrequency = 2;
    bool dontShowAgain = false;
    QDateTime lastWarningTime;
    // The wall clock, for the hour of the day; a test sets its own.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    bool IsConfirmed() const { return confirmed_; }
    void SetConfirmed(bool confirmed);
    bool IsShown() const { return IsActive(); }
    Q_INVOKABLE void Agree();

signals:
    void stateChanged();
    void shownChanged();

protected:
    void OnEnable() override;
    void OnDisable() override { emit shownChanged(); }

private:
    bool confirmed_ = false;
};
