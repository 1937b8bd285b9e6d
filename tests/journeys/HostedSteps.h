#pragma once

// Steps of the journeys on a hosted server: a real server of the journey's in its own folder, its
// SMS and mail going to loopback carriers, and the phones' remote clients pointed at it.

#include "Journey.h"
#include "LoopbackReceivers.h"
#include "TestServer.h"

#include "backend/core/AccessRules.h"
#include "backend/core/OpenTreeStore.h"
#include "backend/protocol/Wire.h"
#include "backend/remote/RemoteClient.h"
#include "server/ops/Operator.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace hosted {

class HostedServer {
public:
    // Configured by its operator, as every app reads it, before its first start.
    HostedServer()
    {
        // A port of its own from the start: the mails' links name it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port_ = probe.serverPort();
        probe.close();
        Configure(R"({"multitargetEnabled": true})");
        Start();
    }
    ~HostedServer() { Stop(); }

    // On the same folder and, after the first start, the same port: the phones find it again.
    bool Start()
    {
        Server::Options options;
        options.dataDir = dir_.path();
        options.port = port_;
        options.publicUrl = QStringLiteral("http://127.0.0.1:%1").arg(port_);
        options.outgoing.smsWebhookUrl = sms_.Url();
        options.outgoing.smtpUrl = mail_.Url();
        options.outgoing.mailFrom = QStringLiteral("Quorvalen <no-reply@quorvalen.test>");
        host_ = std::make_unique<Server::Host>(options);
        const QString problem = host_->Start();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        if (!problem.isEmpty())
            return false;
        port_ = host_->Port();
        return true;
    }
    void Stop()
    {
        if (host_)
            host_->Stop();
        host_.reset();
    }

    quint16 Port() const { return port_; }
    const LoopbackWebhook& Sms() const { return sms_; }
    const LoopbackSmtp& Mail() const { return mail_; }

    // A phone's backend on this server, with its data in `dataDir`.
    std::function<std::unique_ptr<Backend::Client>()> Phone(const QString& dataDir) const;

private:
    // What `quorvalen-server config set` does.
    void Configure(const QByteArray& json)
    {
        Backend::TreeStore::OpenOutcome opened;
        QString message;
        const auto store = Backend::OpenTreeStore(dir_.filePath(QStringLiteral("backend.db")), 0, opened, &message);
        ASSERT_TRUE(store) << message.toStdString();
        const Backend::AccessRules rules;
        Backend::DatabaseCore core(*store, rules);
        const Server::OperatorOutcome outcome = Server::SetConfiguration(core, json);
        ASSERT_TRUE(outcome.status.IsOk()) << outcome.status.ToString().toStdString();
    }

    QTemporaryDir dir_;
    LoopbackWebhook sms_;
    LoopbackSmtp mail_;
    quint16 port_ = 0;
    std::unique_ptr<Server::Host> host_;
};

// A phone's backend on the server at this port of this computer, with its data in `dataDir`.
inline std::function<std::unique_ptr<Backend::Client>()> PhoneOn(quint16 port, const QString& dataDir)
{
    return [port, dataDir] {
        Backend::RemoteOptions options{dataDir, QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))};
        // The server is on this computer: back at once, and a short wait before the app
        // starts from its copy without it.
        options.firstRetryMs = 50;
        options.maxRetryMs = 250;
        options.startWaitMs = 300;
        return Backend::MakeRemoteClient(options);
    };
}

inline std::function<std::unique_ptr<Backend::Client>()> HostedServer::Phone(const QString& dataDir) const
{
    return PhoneOn(port_, dataDir);
}

// Past the language and the introduction, to the landing screen's ways in.
inline bool ReachWaysIn(Journey& j)
{
    if (!j.WaitForScreen("MenuInterface_LandingScreen"))
        return false;
    j.Tap("languageContinue");
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    return j.WaitUntil([&] { return j.IsShown("landingWaysIn"); }, "the ways in");
}

// The code of the SMS the server last sent to the webhook.
inline QString SmsCode(Journey& j, const HostedServer& server, qsizetype before)
{
    QString code;
    EXPECT_TRUE(j.WaitUntil(
        [&] {
            if (server.Sms().Calls().size() <= before)
                return false;
            const QString text =
                QJsonDocument::fromJson(server.Sms().Calls().last().body).object().value("text").toString();
            const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\b(\\d{6})\\b")).match(text);
            code = match.hasMatch() ? match.captured(1) : QString();
            return !code.isEmpty();
        },
        "the SMS at the webhook"));
    return code;
}

// The link of the mail the server last sent, as it stands in the mail.
inline QUrl MailLink(Journey& j, const HostedServer& server, qsizetype before)
{
    QUrl link;
    EXPECT_TRUE(j.WaitUntil(
        [&] {
            if (server.Mail().Mails().size() <= before)
                return false;
            const QString data = QString::fromUtf8(server.Mail().Mails().last().data);
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("(http://127\\.0\\.0\\.1:\\d+/v1/[a-z-]+\\?code=\\S+)")).match(data);
            link = match.hasMatch() ? QUrl(match.captured(1)) : QUrl();
            return link.isValid() && !link.isEmpty();
        },
        "the mail at the mail server"));
    return link;
}

// A second device that reads the server as `email`, frame by frame.
class Reader {
public:
    Reader(const HostedServer& server, const QString& email, const QString& password) : wire_(server.Port())
    {
        wire_.Call({{"op", "hello"}, {"version", Backend::Wire::kVersion}});
        const QJsonObject reply =
            wire_.Call({{"op", "auth"},
                        {"call", "SignIn"},
                        {"credential", Backend::Wire::Encode(Backend::Credential::Email(email, password))}});
        token_ = reply.value("token").toString();
        uid_ = Backend::Wire::DecodeAuthResult(reply.value("result")).user.uid;
        EXPECT_FALSE(uid_.isEmpty()) << QJsonDocument(reply).toJson().toStdString();
    }
    const QString& Uid() const { return uid_; }
    const QString& Token() const { return token_; }
    QJsonValue Read(const QString& path)
    {
        const QJsonObject reply =
            wire_.Call({{"op", "read"}, {"query", Backend::Wire::Encode(Backend::Query(Backend::Path(path)))}});
        return reply.value("value");
    }

    // The account's records below a table, by id.
    QJsonObject Table(const char* table)
    {
        return Read(QStringLiteral("%1/%2").arg(QLatin1String(table), uid_)).toObject();
    }

private:
    WireClient wire_;
    QString token_;
    QString uid_;
};

// Waits until the server holds `count` results of the account, each with a picture it serves:
// what the phone's outbox had to deliver. The results, as the server has them.
inline QJsonObject WaitForResultsWithPictures(Journey& j, Reader& reader, const HostedServer& server, int count)
{
    const QString served = QStringLiteral("http://127.0.0.1:%1/").arg(server.Port());
    QJsonObject results;
    EXPECT_TRUE(j.WaitUntil(
        [&] {
            results = reader.Table("v2/UserSessionDetails");
            return results.size() == count && std::all_of(results.begin(), results.end(), [&](const QJsonValue& r) {
                       return r.toObject().value("imageURL").toString().startsWith(served);
                   });
        },
        "the results and their pictures on the server"))
        << QJsonDocument(results).toJson().toStdString();
    return results;
}

} // namespace hosted
