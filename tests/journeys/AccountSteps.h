#pragma once

// Steps that the account journeys share: an account made behind the screens as a finished
// sign-up leaves it, the sign-in through the sign-in screen, and the texts of the outbox.

#include "ProfileSteps.h"
#include "accounts/auth/LoginManager.h"
#include "platform/text/Localisation.h"
#include "ui/popups/OverlayManager.h"

#include <QElapsedTimer>

namespace account {

struct Person {
    QString name = QStringLiteral("Marta Vidal");
    QString email = QStringLiteral("marta.vidal@example.com");
    QString password = QStringLiteral("Front-Sight-7");
};

template <typename T>
std::optional<T> Answer(Journey& j, QFuture<T> future, const QString& what)
{
    if (!j.WaitUntil([&] { return future.isFinished(); }, what) || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

// An account with a finished profile, signed out again: the user comes to it by signing in.
inline bool MakeAccount(Journey& j, const Person& who)
{
    if (!j.WaitUntil([] { return LoginManager::Instance()->IsReady(); }, "the sign-in service"))
        return false;
    Backend::Auth* auth = LoginManager::Instance()->auth();
    const auto made = auth ? Answer(j, auth->CreateUser(who.email, who.password), "the account") : std::nullopt;
    if (!made || !made->IsOk()) {
        ADD_FAILURE() << "no account: " << (made ? made->message.toStdString() : std::string("no answer"));
        return false;
    }
    DataManager* hub = DataManager::Instance();
    hub->SetUserID(made->user.uid);
    if (!j.WaitUntil([&] { return hub->UserData->FetchFinished(); }, "the new profile"))
        return false;
    const auto profile = hub->UserData->Value();
    profile->name = who.name;
    profile->emailAddress = who.email;
    profile->doneWithSetup = true;
    profile->userType = Constants::UserTypeValue::Registered;
    const auto written = Answer(j, hub->UserData->WriteChanges(), "the profile on disk");
    LoginManager::Instance()->SignOut(true);
    return written.value_or(false);
}

// Typing adds to a field: this empties it first, as selecting all and typing over it would.
inline void Retype(Journey& j, const QString& field, const QString& text)
{
    if (QQuickItem* item = j.Find(field))
        item->setProperty("text", QString());
    j.Type(field, text);
}

// From the landing screen's ways in, or from the sign-in screen itself.
inline bool SignIn(Journey& j, const Person& who, const QString& password)
{
    if (!j.WaitUntil([&] { return j.IsShown("loginEmail") || j.IsShown("signIn"); }, "a way to sign in"))
        return false;
    if (!j.IsShown("loginEmail"))
        j.Tap("signIn");
    if (!j.WaitForScreen("MenuInterface_Login"))
        return false;
    Retype(j, "loginEmail", who.email);
    Retype(j, "loginPassword", password);
    j.Tap("loginButton");
    if (!j.WaitUntil([&] { return !j.IsShown("loginButton"); }, "the sign-in"))
        return false;
    if (j.WaitUntil(
            [&] { return j.IsShown("firstLoginStart") || j.ActiveScreen() == "MenuInterface_TrainingTemplates"; },
            "the first screen") &&
        j.IsShown("firstLoginStart"))
        j.Tap("firstLoginStart");
    return j.WaitForScreen("MenuInterface_TrainingTemplates");
}

inline bool OpenSettings(Journey& j)
{
    if (!profile::OpenProfile(j))
        return false;
    j.Tap("settingsPage");
    return j.WaitUntil([&] { return j.IsShown("logoutButton"); }, "the settings");
}

inline bool SignOut(Journey& j)
{
    if (!OpenSettings(j))
        return false;
    j.Tap("logoutButton");
    return j.WaitForScreen("MenuInterface_Login");
}

// The text of the newest outbox notice with this object inside, read and dismissed.
inline QString TakeFromOutbox(Journey& j, const QString& part)
{
    QString text;
    EXPECT_TRUE(j.WaitUntil(
        [&] {
            QQuickItem* item = j.Find(part);
            text = item ? item->property("text").toString() : QString();
            return !text.isEmpty();
        },
        "the outbox notice"));
    return text;
}

inline void DismissOutbox(Journey& j)
{
    while (j.IsShown("outboxDismiss"))
        j.Tap("outboxDismiss");
}

// The code of the last SMS the outbox kept; its notice stays shown.
inline QString ShownCode(Journey& j)
{
    return TakeFromOutbox(j, "outboxCode");
}

// The same, and the notices dismissed.
inline QString SentCode(Journey& j)
{
    const QString code = ShownCode(j);
    DismissOutbox(j);
    return code;
}

inline QString WrongCode(const QString& code)
{
    return code == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
}

inline bool OverlayGone(Journey& j)
{
    return j.WaitUntil([] { return !OverlayManager::Instance()->IsLoadingOverlayShown(); }, "the overlay to go");
}

inline void Next(Journey& j)
{
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("wizardNext") && j.Find("wizardNext")->isEnabled(); }, "next"));
    j.Tap("wizardNext");
}

// The account-details wizard after a sign-up, the short way: one kit, one firearm, no picture,
// no tutorial; with `snapshots` a picture of each step.
inline void PassAccountDetails(Journey& j, const QString& firearm, bool snapshots)
{
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess_AccountDetails"));
    ASSERT_TRUE(OverlayGone(j));
    if (snapshots)
        j.Snapshot("kits");
    EXPECT_FALSE(j.Find("wizardNext")->isEnabled());
    j.Tap("detailsKitSingle");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsFirearmName"); }, "the firearm step"));
    EXPECT_FALSE(j.Find("wizardNext")->isEnabled());
    j.Type("detailsFirearmName", firearm);
    j.Tap("detailsAddFirearm");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("firearmRow_0"); }, "the firearm's row"));
    if (snapshots)
        j.Snapshot("firearms");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("pictureChooseButton"); }, "the picture step"));
    if (snapshots)
        j.Snapshot("picture");
    j.Tap("detailsSkip");
    // In the app's language.
    const QString tutorial = Localisation::Text("DETAILS.TUTORIAL_TITLE");
    if (j.WaitUntil([&] { return j.IsShown("detailsSuggestions") || j.ShowsText(tutorial); }, "the next step") &&
        j.IsShown("detailsSuggestions")) {
        if (snapshots)
            j.Snapshot("suggestions");
        Next(j);
    }
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText(tutorial); }, "the tutorial offer"));
    if (snapshots)
        j.Snapshot("tutorial");
    j.Tap("detailsSkip");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
}

} // namespace account
