#pragma once

#include "backend/client/Client.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// How the app stands with the shared server, for every screen: whether it is offline (the runs
// are kept on the phone meanwhile), and the writes that the server refused, each a notice until
// dismissed.
class ServerLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool offline READ Offline NOTIFY offlineChanged)
    Q_PROPERTY(QVariantList refusals READ Refusals NOTIFY refusalsChanged)
    QML_ELEMENT

public:
    explicit ServerLine(QObject* parent = nullptr);
    // For tests: follows a client of their own.
    void Follow(Backend::Connectivity* line);

    bool Offline() const { return line_ && !line_->IsOnline(); }
    QVariantList Refusals() const { return refusals_; }
    Q_INVOKABLE void Dismiss(int index);

signals:
    void offlineChanged();
    void refusalsChanged();

private:
    QPointer<Backend::Connectivity> line_;
    QVariantList refusals_;
    int next_ = 0;
};
