#pragma once

#include <QObject>

class SystemInfo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The phone system's version level; decides which facilities exist.
    virtual int SystemLevel() const = 0;
    // "Android", "iOS" or "Desktop".
    virtual QString PlatformName() const = 0;
};
