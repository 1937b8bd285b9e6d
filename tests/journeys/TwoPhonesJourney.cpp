#include "AccountSteps.h"
#include "HostedSteps.h"
#include "ProgressSeed.h"
#include "RunSteps.h"

#include "accounts/auth/LoginManager.h"

#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const account::Person kAna{QStringLiteral("Ana Ruiz"), QStringLiteral("ana.ruiz@example.com"),
                           QStringLiteral("Trigger-9mm")};

// Scrolls the view that holds `item` to its end, as a user reading down to it would.
void ScrollToTheEnd(Journey& j, const QString& item)
{
    QQuickItem* view = j.Find(item);
    while (view && view->metaObject()->indexOfProperty("contentY") < 0)
        view = view->parentItem();
    ASSERT_TRUE(view) << "nothing scrolls " << item.toStdString();
    view->setProperty("contentY", std::max(0.0, view->property("contentHeight").toDouble() - view->height()));
    j.Wait(0.2);
}

// The sign-up wizard from the landing screen, with the code that the SMS brought.
void SignUpWithTheSms(Journey& j, const hosted::HostedServer& server)
{
    ASSERT_TRUE(hosted::ReachWaysIn(j));
    j.Tap("createAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess"));
    j.Type("signUpName", kAna.name);
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpEmail"); }, "the e-mail step"));
    j.Type("signUpEmail", kAna.email);
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPassword"); }, "the password step"));
    j.Type("signUpPassword", kAna.password);
    j.Type("signUpConfirmPassword", kAna.password);
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPhone"); }, "the phone step"));
    j.Type("signUpPhone", "6123456789");
    const qsizetype sent = server.Sms().Calls().size();
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpCode"); }, "the code step"));
    const QString code = hosted::SmsCode(j, server, sent);
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(server.Sms().Calls().last().body).object().value("to").toString(),
              "+16123456789");
    j.Snapshot("sms-code");
    j.Type("codeField", code);
    account::Next(j);
    account::PassAccountDetails(j, "Carry 9mm", false);
}

} // namespace

// Ana signs up on her phone against the shared server: the code comes by SMS and the address is
// confirmed through the mail's link. She shoots a run; on her second phone she signs in and finds
// that run, with its picture, in her history.
TEST(Journey, TwoPhones)
{
    hosted::HostedServer server;
    QTemporaryDir first, second;
    QString uid;
    {
        Journey j({.dataDir = first.path(), .backend = server.Phone(first.path())});
        ASSERT_TRUE(j.Start());
        SignUpWithTheSms(j, server);
        if (HasFatalFailure())
            return;
        uid = DataManager::Instance()->UserID().value_or(QString());
        ASSERT_FALSE(uid.isEmpty());

        // No control sends the verification mail; the account asks for it, and the mail's link
        // confirms the address on the server's page.
        const qsizetype mails = server.Mail().Mails().size();
        LoginManager::Instance()->VerifyEmail();
        const QUrl link = hosted::MailLink(j, server, mails);
        ASSERT_TRUE(link.path().endsWith("verify-email")) << link.toString().toStdString();
        EXPECT_TRUE(server.Mail().Mails().last().to.contains(kAna.email.toUtf8()));
        const std::string page = link.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString();
        EXPECT_EQ(HttpCall(server.Port(), "GET", page).status, 200);
        const QByteArray form =
            "code=" + QUrl::toPercentEncoding(QUrlQuery(link).queryItemValue("code", QUrl::FullyDecoded));
        const HttpAnswer confirmed =
            HttpCall(server.Port(), "POST", link.path().toStdString(), form, {}, "application/x-www-form-urlencoded");
        EXPECT_EQ(confirmed.status, 200) << confirmed.body.toStdString();

        ShootThreeShots(j, "Two phones drill");
        if (HasFatalFailure())
            return;
        j.Snapshot("first-phone");
        ASSERT_EQ(ReadStoredRun().results.size(), 1u);
        // She keeps the app open until it has handed the run and its picture to the server.
        hosted::Reader reader(server, kAna.email, kAna.password);
        hosted::WaitForResultsWithPictures(j, reader, server, 1);
        j.Quit();
    }

    Journey j({.dataDir = second.path(), .backend = server.Phone(second.path())});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(hosted::ReachWaysIn(j));
    ASSERT_TRUE(account::SignIn(j, kAna, kAna.password));
    EXPECT_EQ(DataManager::Instance()->UserID(), uid);
    ASSERT_TRUE(
        j.WaitUntil([] { return LoginManager::Instance()->user() && LoginManager::Instance()->user()->emailVerified; },
                    "the confirmed address"));

    // The run of the first phone, with the picture it took.
    progress::OpenProgress(j);
    j.Tap("historyPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("viewRun0"); }, "the first phone's run"));
    j.Snapshot("second-phone-history");
    j.Tap("viewRun0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("historyDetails"); }, "the details"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("detailsTotalScore") == "23"; }, "its score"));
    ASSERT_TRUE(
        j.WaitUntil([&] { return j.Find("saveToGallery") && j.Find("saveToGallery")->isEnabled(); }, "the picture"));
    ScrollToTheEnd(j, "saveToGallery");
    j.Snapshot("second-phone-run");
    const StoredRun stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 1u);
    ASSERT_TRUE(stored.results[0]->imageURL);
    EXPECT_TRUE(stored.results[0]->imageURL->startsWith(QStringLiteral("http://127.0.0.1:%1/").arg(server.Port())))
        << stored.results[0]->imageURL->toStdString();
}
