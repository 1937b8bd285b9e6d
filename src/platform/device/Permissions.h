#pragma once

#include <QObject>

#include <functional>

// Runtime permissions, by their platform names ("android.permission.RECORD_AUDIO", ...).
class Permissions : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Granted, Denied, DeniedForGood };
    using QObject::QObject;
    virtual bool IsGranted(const QString& permission) const = 0;
    // The outcome arrives later, on the main thread.
    virtual void Request(const QString& permission, std::function<void(Outcome)> done) = 0;
};
