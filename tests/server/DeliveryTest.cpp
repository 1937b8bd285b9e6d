/*
 * Runs one phone code and one password reset through a server whose carriers are loopback
 * receivers, then takes the mailed link back to that server over HTTP. The receivers answer on the
 * test's own thread, so each wait for them goes through Until, which keeps the Qt event loop
 * turning.
 */
#include "LoopbackReceivers.h"
#include "TestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace {

bool Until(const std::function<bool()>& done)
{
    QElapsedTimer bound;
    bound.start();
    while (!done() && bound.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so a condition met in the last pass counts even when the 20 seconds are
    // over.
    return done();
}

} // namespace

// A server with its carriers set up: the SMS code reaches the webhook, and the reset mail reaches
// the mail server with a link to the server's own page, which then works.
TEST(ServerDelivery, CodesAndLinksLeaveByTheirCarriers)
{
    // Declared before the server, the receivers supply the URLs for its options and are destroyed
    // after it.
    LoopbackWebhook sms;
    LoopbackSmtp mail;
    Server::Options options;
    options.publicUrl = QStringLiteral("https://q.example");
    options.outgoing = {.smsWebhookUrl = sms.Url(),
                        .smsToken = "gateway-token",
                        .smtpUrl = mail.Url(),
                        .mailFrom = QStringLiteral("Quorvalen <no-reply@q.example>")};
    TestServer server(options);
    WireClient phone(server.Port());
    phone.SignUp("ivy@example.com");

    const QJsonObject sent = phone.Call({{"op", "auth"}, {"call", "SendPhoneCode"}, {"phoneNumber", "+15550001234"}});
    EXPECT_TRUE(sent.value("result").toObject().value("verificationId").isString());
    // Must be an ASSERT: the lines below index the first call, which an empty list does not have.
    ASSERT_TRUE(Until([&] { return !sms.Calls().isEmpty(); }));
    EXPECT_EQ(sms.Calls()[0].authorization, "Bearer gateway-token");
    const QJsonObject text = QJsonDocument::fromJson(sms.Calls()[0].body).object();
    EXPECT_EQ(text.value("to").toString(), "+15550001234");
    // The word boundaries demand exactly six digits: 123456 matches, 1234567 does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b\\d{6}\\b")).match(text.value("text").toString()).hasMatch());

    phone.Call({{"op", "auth"}, {"call", "SendPasswordReset"}, {"email", "ivy@example.com"}});
    ASSERT_TRUE(Until([&] { return !mail.Mails().isEmpty(); }));
    EXPECT_EQ(mail.Mails()[0].to, "<ivy@example.com>");
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("https://q\\.example(/v1/reset-password)\\?code=([A-Za-z0-9_-]+)"))
            .match(QString::fromUtf8(mail.Mails()[0].data));
    ASSERT_TRUE(link.hasMatch()) << mail.Mails()[0].data.toStdString();
    const HttpAnswer page =
        HttpCall(server.Port(), "POST", link.captured(1).toStdString(),
                 "code=" + link.captured(2).toUtf8() + "&password=brand-new-pass&confirm=brand-new-pass", {},
                 "application/x-www-form-urlencoded");
    EXPECT_EQ(page.status, 200) << page.body.toStdString();

    // The carriers answer on this thread: it keeps serving them while the server finishes.
    QFuture<void> stopped = QtConcurrent::run([&] { server.Stop(); });
    EXPECT_TRUE(Until([&] { return stopped.isFinished(); }));
}
