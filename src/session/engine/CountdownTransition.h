#pragma once

#include "session/engine/CountdownCore.h"

// The countdown shown before every sub-session of a training; the screen binds the label to
// `countdownValueText`, which keeps the last value it showed.
class CountdownTransition : public CountdownCore {
    Q_OBJECT
    Q_PROPERTY(QString countdownValueText READ CountdownValueText NOTIFY countdownValueTextChanged)
    QML_ELEMENT

public:
    explicit CountdownTransition(QObject* parent = nullptr) : CountdownCore(parent) {}

    QString CountdownValueText() const { return valueText; }

signals:
    void countdownValueTextChanged();

protected:
    void ShowValue(int seconds) override
    {
        const QString text = QString::number(seconds);
        if (text == valueText)
            return;
        valueText = text;
        emit countdownValueTextChanged();
    }

private:
    QString valueText;
};
