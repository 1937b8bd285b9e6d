/*
 * Checks how codes and reset links leave the server: text messages as a POST to a webhook, mail
 * over SMTP. Deliver blocks and returns an empty text on success or a reason on failure. The
 * loopback carriers run on the test's own thread, so DeliverNow moves the delivery to another one
 * and serves events until it ends. The settings check and the reading of secrets are tested
 * without any delivery.
 */
#include "server/outgoing/Courier.h"
#include "LoopbackReceivers.h"
#include "server/config/Secret.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

using Backend::OutgoingMessage;
using namespace Server;

namespace {

// Delivers on another thread while this one serves the loopback carrier.
QString DeliverNow(const Courier& courier, const OutgoingMessage& message)
{
    // Courier and message are captured by reference. Temporaries passed by a caller last until the
    // full call expression ends, so they outlive the wait below.
    QFuture<QString> done = QtConcurrent::run([&] { return courier.Deliver(message); });
    QElapsedTimer bound;
    bound.start();
    // Waiting on the future alone would stop the carrier from answering, since it lives in this
    // thread's event loop.
    while (!done.isFinished() && bound.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done.isFinished() ? done.result() : QStringLiteral("no answer");
}

OutgoingMessage Code()
{
    return {OutgoingMessage::Kind::SmsCode,
            QStringLiteral("+15550001234"),
            QStringLiteral("Your Quorvalen code is 123456"),
            QStringLiteral("123456"),
            {}};
}

// The text has a line that starts with a dot. SMTP ends a message with a line holding a single
// dot, so such lines need an extra dot on the way, which the receiver takes off again.
OutgoingMessage Reset(const QString& to)
{
    return {OutgoingMessage::Kind::PasswordReset,
            to,
            QStringLiteral("Open this link: https://q.example/v1/reset-password?code=abc\n.hidden line"),
            {},
            QStringLiteral("https://q.example/v1/reset-password?code=abc")};
}

} // namespace

TEST(Courier, SmsGoesToTheWebhookWithItsToken)
{
    LoopbackWebhook hook;
    Courier courier({.smsWebhookUrl = hook.Url(), .smsToken = "s3cret"});
    EXPECT_EQ(DeliverNow(courier, Code()), QString());
    ASSERT_EQ(hook.Calls().size(), 1);
    EXPECT_EQ(hook.Calls()[0].method, "POST");
    EXPECT_EQ(hook.Calls()[0].authorization, "Bearer s3cret");
    const QJsonObject body = QJsonDocument::fromJson(hook.Calls()[0].body).object();
    EXPECT_EQ(body.value("to").toString(), "+15550001234");
    EXPECT_EQ(body.value("text").toString(), "Your Quorvalen code is 123456");
}

TEST(Courier, RefusalsAndMissingCarriersAreReportedNotHidden)
{
    // The webhook answers, but with 503: being reached is not enough, the status has to say
    // success.
    LoopbackWebhook refusing(503);
    EXPECT_FALSE(DeliverNow(Courier({.smsWebhookUrl = refusing.Url()}), Code()).isEmpty());
    // No carrier is configured, so there is nothing to serve and Deliver can run on this thread.
    EXPECT_FALSE(Courier({}).Deliver(Code()).isEmpty());
    EXPECT_FALSE(Courier({}).Deliver(Reset("a@example.com")).isEmpty());
}

TEST(Courier, MailReachesTheServerWholeAndCannotGainHeaders)
{
    LoopbackSmtp smtp;
    Courier courier({.smtpUrl = smtp.Url(), .mailFrom = QStringLiteral("Quorvalen <no-reply@q.example>")});
    EXPECT_EQ(DeliverNow(courier, Reset(QStringLiteral("ana@example.com"))), QString());
    ASSERT_EQ(smtp.Mails().size(), 1);
    const LoopbackSmtp::Mail& mail = smtp.Mails()[0];
    // The envelope carries the bare address; the display name in mailFrom is left out of it.
    EXPECT_EQ(mail.from, "<no-reply@q.example>");
    EXPECT_EQ(mail.to, "<ana@example.com>");
    EXPECT_TRUE(mail.data.contains("https://q.example/v1/reset-password?code=abc"));
    EXPECT_TRUE(mail.data.contains("\r\n.hidden line\r\n")) << "a line starting with a dot arrives as written";
    // The subject goes out as an encoded word in base64, so text beyond ASCII survives and a line
    // break in it cannot end the header.
    EXPECT_TRUE(mail.data.contains("Subject: =?UTF-8?B?"));

    // Copied as it stands, the line break in the recipient would begin a Bcc header of its own and
    // send the mail to more people.
    const QByteArray composed =
        ComposeMail(QStringLiteral("a@q.example"), QStringLiteral("x@example.com\r\nBcc: all@example.com"),
                    QStringLiteral("Hi\nBcc: b@example.com"), QStringLiteral("body"));
    EXPECT_FALSE(composed.contains("\r\nBcc:"));
}

TEST(Courier, SecretsTravelOnlyEncryptedOrToThisMachine)
{
    struct Case {
        OutgoingSettings settings;
        bool ok;
    };
    // Each case sets only the fields it names. Plain http passes for this machine's own address
    // and fails for another host, and an smtp address needs a sender as well.
    const Case cases[] = {
        {{.smsWebhookUrl = QStringLiteral("https://sms.example/send")}, true},
        {{.smsWebhookUrl = QStringLiteral("http://127.0.0.1:9000/sms")}, true},
        {{.smsWebhookUrl = QStringLiteral("http://sms.example/send")}, false},
        {{.smsWebhookUrl = QStringLiteral("ftp://sms.example/send")}, false},
        {{.smtpUrl = QStringLiteral("smtp://mail.example:587"), .mailFrom = QStringLiteral("a@q.example")}, true},
        {{.smtpUrl = QStringLiteral("smtp://mail.example:587")}, false},
        {{.smtpUrl = QStringLiteral("http://mail.example"), .mailFrom = QStringLiteral("a@q.example")}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.settings.Check().isEmpty(), c.ok)
            << c.settings.smsWebhookUrl.toStdString() << c.settings.smtpUrl.toStdString();
}

TEST(Secret, FromTheEnvironmentOrItsFile)
{
    // Both variables are removed first, in case the surroundings have set them.
    qunsetenv("QV_TEST_SECRET");
    qunsetenv("QV_TEST_SECRET_FILE");
    EXPECT_FALSE(ReadSecret("QV_TEST_SECRET").value.has_value());

    QTemporaryDir dir;
    QFile file(dir.filePath("secret"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Editors and shell tools often end a file with a newline; it is not part of the secret.
    file.write("from-file\n");
    file.close();
    qputenv("QV_TEST_SECRET_FILE", file.fileName().toUtf8());
    EXPECT_EQ(ReadSecret("QV_TEST_SECRET").value.value_or(""), "from-file");
    // The file variable is still set here, so this shows that the direct value wins.
    qputenv("QV_TEST_SECRET", "from-env");
    EXPECT_EQ(ReadSecret("QV_TEST_SECRET").value.value_or(""), "from-env");
    qunsetenv("QV_TEST_SECRET");
    // A file that is named but cannot be read gives an error, so a wrong path is not taken for a
    // secret nobody set.
    qputenv("QV_TEST_SECRET_FILE", dir.filePath("missing").toUtf8());
    const SecretRead missing = ReadSecret("QV_TEST_SECRET");
    EXPECT_FALSE(missing.value.has_value());
    EXPECT_FALSE(missing.error.isEmpty());
    // Environment variables belong to the whole process and would reach the tests that run after
    // this one.
    qunsetenv("QV_TEST_SECRET_FILE");
}
