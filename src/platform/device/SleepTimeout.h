#pragma once

#include <QObject>

// How long the screen stays lit without a touch.
class SleepTimeout : public QObject {
    Q_OBJECT
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    using QObject::QObject;
    int Value() const { return value_; }
    void Set(int value)
    {
        value_ = value;
        Apply(value);
    }

protected:
    virtual void Apply(int value) = 0;

private:
    int value_ = SystemSetting;
};
