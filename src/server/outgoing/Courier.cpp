/*
 * Checks the outgoing settings and carries codes to an SMS webhook and mails to an SMTP server.
 * Send queues a message and returns at once; on a pool thread Deliver picks the way by the
 * message's kind. Either way gives back an empty text on success or else the reason, which Send
 * logs: the caller does not learn of a failure, and nothing here tries again. The pool's threads
 * only read the settings, so they share them without a lock.
 */
#include "server/outgoing/Courier.h"

#include "backend/auth/Secrets.h"
#include "backend/net/Http.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

namespace Server {

using Backend::OutgoingMessage;

namespace {

// For a mail this bounds the whole exchange, connecting included, and so how long the destructor
// waits for one that hangs.
constexpr long kTimeoutSeconds = 20;

// Keeps a value within its header line, since a line break in it would begin another header:
// "Hello\r\nBcc: x" becomes "HelloBcc: x".
QString OneLine(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("[\\r\\n]+")));
}

QString KindName(OutgoingMessage::Kind kind)
{
    // Without a default case a compiler can warn of a kind that is not listed; the return at the
    // end serves values outside the enum.
    switch (kind) {
    case OutgoingMessage::Kind::SmsCode: return QStringLiteral("SMS code");
    case OutgoingMessage::Kind::PasswordReset: return QStringLiteral("password reset mail");
    case OutgoingMessage::Kind::EmailVerification: return QStringLiteral("verification mail");
    }
    return QStringLiteral("message");
}

// Only SendMail asks for a subject, and SMS codes do not reach it, so what is not a reset is a
// verification.
QString Subject(OutgoingMessage::Kind kind)
{
    return kind == OutgoingMessage::Kind::PasswordReset ? QStringLiteral("Reset your Quorvalen password")
                                                        : QStringLiteral("Confirm your e-mail address");
}

// The bare address of "Name <address>" or of an address alone.
QString Address(const QString& mailbox)
{
    // In "Name <box>" the brackets are at 5 and 9, so mid(6, 3) gives "box". Without a pair in
    // this order the whole text is taken.
    const qsizetype open = mailbox.lastIndexOf('<');
    const qsizetype close = mailbox.lastIndexOf('>');
    return open >= 0 && close > open ? mailbox.mid(open + 1, close - open - 1).trimmed() : mailbox.trimmed();
}

bool Encrypted(const QString& url)
{
    return url.startsWith(QStringLiteral("https://")) || url.startsWith(QStringLiteral("smtps://"));
}

} // namespace

// An empty address means that this way is not used, and passes. Host::Start calls this before it
// opens a store, so wrong settings stop the start instead of failing at the first message.
QString OutgoingSettings::Check() const
{
    if (!smsWebhookUrl.isEmpty()) {
        const QUrl url(smsWebhookUrl);
        if (!url.isValid() || (url.scheme() != QStringLiteral("https") && url.scheme() != QStringLiteral("http")))
            return QStringLiteral("the SMS webhook is not an http(s) address");
        // The request carries the token and the code itself, hence plain http to this machine
        // only.
        if (!Encrypted(smsWebhookUrl) && !Backend::IsLoopbackUrl(smsWebhookUrl))
            return QStringLiteral("the SMS webhook must be https unless it is on this machine");
    }
    if (!smtpUrl.isEmpty()) {
        const QUrl url(smtpUrl);
        if (!url.isValid() || (url.scheme() != QStringLiteral("smtp") && url.scheme() != QStringLiteral("smtps")))
            return QStringLiteral("the mail server is not an smtp:// or smtps:// address");
        if (mailFrom.isEmpty())
            return QStringLiteral("mail needs a sender address");
    }
    return {};
}

Courier::Courier(OutgoingSettings settings) : settings_(std::move(settings))
{
    // Two deliveries run at once; more of them wait in the pool's queue.
    pool_.setMaxThreadCount(2);
}

Courier::~Courier()
{
    // Queued and running tasks hold `this` and read the settings, so all of them must end before
    // the members go.
    pool_.waitForDone();
}

void Courier::Send(const OutgoingMessage& message)
{
    // The message is captured by value: the caller's own may be gone when the task runs.
    pool_.start([this, message] {
        const QString problem = Deliver(message);
        if (!problem.isEmpty())
            qWarning().noquote() << "Server: the" << KindName(message.kind) << "was not delivered:" << problem;
    });
}

QString Courier::Deliver(const OutgoingMessage& message) const
{
    return message.kind == OutgoingMessage::Kind::SmsCode ? SendSms(message) : SendMail(message);
}

QString Courier::SendSms(const OutgoingMessage& message) const
{
    if (settings_.smsWebhookUrl.isEmpty())
        return QStringLiteral("no SMS gateway is set up; it stays in the outbox");
    Backend::HttpRequest request;
    request.url = settings_.smsWebhookUrl;
    request.method = "POST";
    request.timeoutSeconds = kTimeoutSeconds;
    request.headers << "Content-Type: application/json";
    if (!settings_.smsToken.isEmpty())
        request.headers << "Authorization: Bearer " + settings_.smsToken;
    request.body =
        QJsonDocument(QJsonObject{{QStringLiteral("to"), message.to}, {QStringLiteral("text"), message.text}})
            .toJson(QJsonDocument::Compact);
    const Backend::HttpReply reply = Backend::HttpCall(request);
    if (!reply.reached)
        return reply.error;
    // 202 counts as delivered just as 200 does; 302 or 500 is reported by its number.
    if (reply.status < 200 || reply.status >= 300)
        return QStringLiteral("the gateway answered %1").arg(reply.status);
    return {};
}

QByteArray ComposeMail(const QString& from, const QString& to, const QString& subject, const QString& body)
{
    QString text = body;
    // Every line end becomes \n first, with \r\n handled before a lone \r, which would otherwise
    // make two lines of it. The body's \n then becomes \r\n exactly once.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    QByteArray mail;
    mail += "Date: " + QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    mail += "From: " + OneLine(from).toUtf8() + "\r\n";
    mail += "To: " + OneLine(to).toUtf8() + "\r\n";
    mail += "Message-ID: <" + Backend::Secrets::RandomText(16).toUtf8() + "@quorvalen>\r\n";
    // Non-ASCII subjects go as RFC 2047 words.
    mail += "Subject: =?UTF-8?B?" + OneLine(subject).toUtf8().toBase64() + "?=\r\n";
    // The doubled line end closes the headers. The body follows as raw UTF-8, hence 8bit.
    mail += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    mail += text.toUtf8().replace("\n", "\r\n");
    if (!mail.endsWith("\r\n"))
        mail += "\r\n";
    return mail;
}

QString Courier::SendMail(const OutgoingMessage& message) const
{
    if (settings_.smtpUrl.isEmpty())
        return QStringLiteral("no mail server is set up; it stays in the outbox");
    // Once the handle exists there is no early return before the cleanup, so it is freed whether
    // or not the mail goes out.
    CURL* curl = Backend::CurlReady() ? curl_easy_init() : nullptr;
    if (!curl)
        return QStringLiteral("no mail client");
    QString body = message.text;
    if (!message.link.isEmpty() && !body.contains(message.link))
        body += QStringLiteral("\n\n") + message.link;
    // The mail and how much of it libcurl has taken. It can live on the stack because
    // curl_easy_perform returns only when the transfer is over.
    struct Source {
        QByteArray bytes;
        qsizetype at = 0;
    } source{ComposeMail(settings_.mailFrom, message.to, Subject(message.kind), body)};
    // libcurl calls this until it returns 0, the end of the mail. With 100 bytes left and room for
    // 64 it gives 64, then 36, then 0. The plus makes the lambda a plain function pointer, which
    // the variadic curl_easy_setopt needs.
    auto read = +[](char* out, size_t size, size_t count, void* data) -> size_t {
        auto* from = static_cast<Source*>(data);
        const size_t n = std::min(size * count, size_t(from->bytes.size() - from->at));
        memcpy(out, from->bytes.constData() + from->at, n);
        from->at += qsizetype(n);
        return n;
    };
    const QByteArray url = settings_.smtpUrl.toUtf8();
    // The envelope takes the bare address, while the From header keeps the display name.
    const QByteArray sender = "<" + Address(OneLine(settings_.mailFrom)).toUtf8() + ">";
    const QByteArray recipient = "<" + OneLine(message.to).toUtf8() + ">";
    const QByteArray user = settings_.smtpUser.toUtf8();
    curl_slist* recipients = curl_slist_append(nullptr, recipient.constData());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // A password and the link never cross the network in the clear; only this machine may be spoken to plainly.
    if (!Backend::IsLoopbackUrl(settings_.smtpUrl))
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // Without a user there is no login, even when a password is set.
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.smtpPassword.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, sender.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts: they concern the whole process, and this
    // runs on a pool thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode code = curl_easy_perform(curl);
    // libcurl keeps a pointer to this list, not a copy, so it is freed only after the transfer.
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return code == CURLE_OK ? QString() : QString::fromUtf8(curl_easy_strerror(code));
}

} // namespace Server
