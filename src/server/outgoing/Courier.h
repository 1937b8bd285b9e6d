#pragma once

#include "backend/auth/Auth.h"

#include <QByteArray>
#include <QString>
#include <QThreadPool>

namespace Server {

// Where the texts of the accounts go: SMS codes to an HTTP webhook, links by mail to an SMTP server.
struct OutgoingSettings {
    // Receives POST {"to": "+15550001234", "text": "..."} as JSON; empty: no SMS leaves the server.
    QString smsWebhookUrl;
    QByteArray smsToken; // sent as "Authorization: Bearer <token>" when set
    // smtp://host:587 (STARTTLS is then required) or smtps://host:465; empty: no mail leaves.
    QString smtpUrl;
    QString smtpUser;
    QByteArray smtpPassword;
    QString mailFrom; // "Quorvalen <no-reply@example.com>"

    // Why these cannot be used, or the empty text: a code, a link or a secret travels only
    // encrypted, or to this machine.
    QString Check() const;
};

// Delivers each text on a thread of its own, so that a slow carrier never holds up the accounts.
// A failed delivery is logged by kind and reason, never with its text, code or link; the text
// stays in the accounts' outbox either way.
class Courier {
public:
    explicit Courier(OutgoingSettings settings);
    ~Courier(); // waits for the deliveries under way
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;

    void Send(const Backend::OutgoingMessage& message);
    // Delivers one text now; the empty text when its carrier took it, else why.
    QString Deliver(const Backend::OutgoingMessage& message) const;

private:
    QString SendSms(const Backend::OutgoingMessage& message) const;
    QString SendMail(const Backend::OutgoingMessage& message) const;

    OutgoingSettings settings_;
    QThreadPool pool_;
};

// The mail as it goes to the SMTP server: headers and a plain-text body, CRLF line ends. Outside
// text cannot add a header: line breaks in the addresses and the subject are dropped.
QByteArray ComposeMail(const QString& from, const QString& to, const QString& subject, const QString& body);

} // namespace Server
