/*
 * Remembers the chosen orientation, upright at first, and passes a change to the platform through
 * Apply before announcing it.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ScreenOrientation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY changed)
    QML_ANONYMOUS
public:
    using QObject::QObject;
    bool IsLandscape() const { return landscape_; }
    // Fix the screen upright or sideways.
    void SetLandscape(bool landscape)
    {
        // Setting the same value again neither reaches the platform nor wakes QML bindings.
        if (landscape_ == landscape)
            return;
        landscape_ = landscape;
        Apply(landscape);
        emit changed();
    }

signals:
    void changed();

protected:
    virtual void Apply(bool landscape) = 0;

private:
    bool landscape_ = false;
};
