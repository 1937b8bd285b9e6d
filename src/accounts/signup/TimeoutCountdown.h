#pragma once

#include "session/engine/CountdownCore.h"

#include <QtQml/qqmlregistration.h>

namespace UI::UserAuth {

// How long a sent code may still be typed: "mm:ss" in the label's format, from the full duration
// each time it is shown, and one end event. Silent, on the frame clock.
class TimeoutCountdown : public CountdownCore {
    Q_OBJECT
    Q_PROPERTY(QString countdownLabel READ CountdownLabel NOTIFY countdownLabelChanged)
    // A term with one placeholder {0}.
    Q_PROPERTY(QString countdownLabelFormat MEMBER countdownLabelFormat NOTIFY countdownLabelChanged)
    Q_PROPERTY(int countdownDuration MEMBER countdownDuration)
    QML_ELEMENT

public:
    explicit TimeoutCountdown(QObject* parent = nullptr);

    QString countdownLabelFormat;
    int countdownDuration = 60;

    QString CountdownLabel() const { return label_; }
    // "01:00" for 60 seconds.
    static QString Clock(int seconds);
    // Starts the full countdown again.
    Q_INVOKABLE void Restart() { SetTimer(countdownDuration); }

signals:
    void countdownLabelChanged();
    void countdownEnd();

protected:
    void OnEnable() override { Restart(); }
    void OnDisable() override { Stop(); }
    void ShowValue(int seconds) override;

private:
    QString label_;
};

} // namespace UI::UserAuth
