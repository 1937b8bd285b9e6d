/*
 * Two small servers that accept connections on the loopback, take in what a sender transmits and
 * keep it in a list for the test. Each connection has its own buffer, because readyRead can
 * deliver any piece of a message; the handlers act only on complete lines or a complete request.
 * Everything runs from socket signals, so the owning thread needs a running event loop. A mail or
 * call is stored before its answer is written, so a sender that has the answer finds it already
 * listed.
 */
#include "LoopbackReceivers.h"

#include <QTcpSocket>

#include <memory>

LoopbackSmtp::LoopbackSmtp()
{
    // Port 0 lets the system pick a free port, so parallel tests do not collide; Url() reads the
    // port that was given.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = server_.nextPendingConnection())
            Serve(socket);
    });
}

QString LoopbackSmtp::Url() const
{
    return QStringLiteral("smtp://127.0.0.1:%1").arg(server_.serverPort());
}

void LoopbackSmtp::Serve(QTcpSocket* socket)
{
    struct Session {
        Mail mail;
        bool inData = false;
        QByteArray pending;
    };
    // Shared with the readyRead handler, which keeps it alive as long as the connection exists.
    auto session = std::make_shared<Session>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // In SMTP the server speaks first; a client waits for this greeting.
    socket->write("220 loopback ready\r\n");
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, session] {
        session->pending += socket->readAll();
        qsizetype end = 0;
        // An unfinished line stays in pending until its end arrives.
        while ((end = session->pending.indexOf("\r\n")) >= 0) {
            QByteArray line = session->pending.left(end);
            session->pending.remove(0, end + 2);
            // Message lines are handled before the verbs, so a body line reading QUIT is kept as
            // text.
            if (session->inData) {
                if (line == ".") {
                    session->inData = false;
                    // The exchange leaves an empty mail behind for the next message on the same
                    // connection.
                    mails_.append(std::exchange(session->mail, {}));
                    socket->write("250 kept\r\n");
                } else {
                    // SMTP senders double a leading dot so that a lone one can end the message;
                    // "..x" goes back to ".x" here.
                    if (line.startsWith(".."))
                        line.remove(0, 1);
                    session->mail.data += line + "\r\n";
                }
                continue;
            }
            // The addresses begin after "MAIL FROM:" (10 characters) and "RCPT TO:" (8), and keep
            // their angle brackets. With several recipients the last one stays.
            const QByteArray verb = line.left(4).toUpper();
            if (verb == "EHLO" || verb == "HELO")
                socket->write("250 loopback\r\n");
            else if (verb == "MAIL")
                session->mail.from = line.mid(10).trimmed(), socket->write("250 OK\r\n");
            else if (verb == "RCPT")
                session->mail.to = line.mid(8).trimmed(), socket->write("250 OK\r\n");
            else if (verb == "DATA")
                session->inData = true, socket->write("354 go on\r\n");
            else if (verb == "QUIT")
                socket->write("221 bye\r\n"), socket->disconnectFromHost();
            else
                socket->write("250 OK\r\n");
        }
    });
}

LoopbackWebhook::LoopbackWebhook(int answer) : answer_(answer)
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype head = buffer->indexOf("\r\n\r\n");
                if (head < 0)
                    return;
                Call call;
                // Stays 0 without a Content-Length header, and the call then has an empty body.
                qsizetype length = 0;
                const QList<QByteArray> lines = buffer->left(head).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                call.method = first.value(0);
                call.path = first.value(1);
                for (const QByteArray& raw : lines.mid(1)) {
                    const QByteArray line = raw.trimmed();
                    const qsizetype colon = line.indexOf(':');
                    // HTTP header names ignore case, so they are compared in lower case.
                    const QByteArray name = line.left(colon).trimmed().toLower();
                    const QByteArray value = line.mid(colon + 1).trimmed();
                    if (name == "content-length")
                        length = value.toLongLong();
                    else if (name == "authorization")
                        call.authorization = value;
                }
                // The 4 is the blank line's "\r\n\r\n": with head at 100 and a length of 20, 124
                // bytes are needed. Until then nothing is stored, and the next readyRead parses
                // from the start again.
                if (buffer->size() < head + 4 + length)
                    return;
                call.body = buffer->mid(head + 4, length);
                calls_.append(call);
                socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(answer_) +
                              " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });
}

QString LoopbackWebhook::Url() const
{
    return QStringLiteral("http://127.0.0.1:%1/sms").arg(server_.serverPort());
}
