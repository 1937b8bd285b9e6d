#pragma once

#include "backend/auth/Auth.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The texts that this phone's own backend keeps instead of sending: each SMS code and mail becomes
// a notice in the window that says it was not sent, and a password-reset link opens its form here.
class MessageOutbox : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList notices READ Notices NOTIFY noticesChanged)
    Q_PROPERTY(bool resetOpen READ ResetOpen NOTIFY resetChanged)
    Q_PROPERTY(QString resetError READ ResetError NOTIFY resetChanged)
    Q_PROPERTY(bool resetBusy READ ResetBusy NOTIFY resetChanged)
    QML_ELEMENT

public:
    explicit MessageOutbox(QObject* parent = nullptr);

    QVariantList Notices() const { return notices_; }
    bool ResetOpen() const { return resetOpen_; }
    QString ResetError() const { return resetError_; }
    bool ResetBusy() const { return resetBusy_; }

    void Add(const Backend::OutgoingMessage& message);
    Q_INVOKABLE void Dismiss(int index);
    // Follows the link of a notice: the reset form opens, a verification applies at once.
    Q_INVOKABLE void OpenLink(int index);
    Q_INVOKABLE void ConfirmReset(const QString& password, const QString& again);
    Q_INVOKABLE void CloseReset();

    // The code that a link carries.
    static QString LinkCode(const QString& link);

signals:
    void noticesChanged();
    void resetChanged();

private:
    void SetReset(bool open, const QString& error, bool busy);

    struct Notice {
        Backend::OutgoingMessage message;
        QString id; // names the notice to the screen
    };
    void Publish();

    std::vector<Notice> kept_;
    QVariantList notices_;
    int next_ = 0;
    QString resetCode_;
    bool resetOpen_ = false;
    bool resetBusy_ = false;
    QString resetError_;
};
