#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

struct ShareRequest {
    QString subject;
    QString text;
    QString filePath; // a file to share, or empty
    QString fileName; // the name the receiver sees
    QString mimeType;
};

// The phone's share sheet: hands a text or a file to another app of the user's choice.
class ShareSheet : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;
    virtual void Share(const ShareRequest& request) = 0;
};
