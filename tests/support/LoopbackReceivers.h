#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

// Carriers on the loopback that keep what they are given, so that the server's SMS and mail can be
// read by a test: a mail server that speaks just enough SMTP, and an HTTP endpoint for the SMS
// webhook. Both answer on the thread that made them; the sender must run on another.

class LoopbackSmtp : public QObject {
    Q_OBJECT
public:
    struct Mail {
        QByteArray from, to, data;
    };
    LoopbackSmtp();
    QString Url() const; // smtp://127.0.0.1:<port>
    const QList<Mail>& Mails() const { return mails_; }

private:
    void Serve(class QTcpSocket* socket);
    QTcpServer server_;
    QList<Mail> mails_;
};

class LoopbackWebhook : public QObject {
    Q_OBJECT
public:
    struct Call {
        QByteArray method, path, authorization, body;
    };
    explicit LoopbackWebhook(int answer = 200);
    QString Url() const; // http://127.0.0.1:<port>/sms
    const QList<Call>& Calls() const { return calls_; }

private:
    QTcpServer server_;
    QList<Call> calls_;
    int answer_;
};
