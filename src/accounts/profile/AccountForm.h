#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One account form of the settings (the password or the e-mail change): whether its confirm
// button may be used, and the message it shows under its fields.
class AccountForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool valid READ Valid NOTIFY changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("The profile owns its forms")

public:
    using QObject::QObject;

    bool Valid() const { return valid_; }
    QString ErrorText() const { return errorText_; }
    void Set(bool valid, const QString& errorText = {})
    {
        if (valid_ == valid && errorText_ == errorText)
            return;
        valid_ = valid;
        errorText_ = errorText;
        emit changed();
    }
    // A refused change: its message, and the button waits for the next valid edit.
    void Refuse(const QString& errorText) { Set(false, errorText); }

signals:
    void changed();

private:
    bool valid_ = false;
    QString errorText_;
};
