/*
 * Drives the app through a guest becoming a registered user, checking both what the screens show
 * and what the data hub and preference store hold. The helpers in the unnamed namespace carry the
 * steps that are repeated or that need the backend directly, and the one test runs them in order
 * on a single app instance. Each block starts from the screen the one before it left, so blocks
 * cannot be moved freely. The other shooter's account is made before the first launch is passed,
 * and the guest's data after it. What the seeding returns is kept to the end, where the account's
 * runs, template and picture are compared with it.
 */
#include "AccountSteps.h"
#include "ProfileSteps.h"
#include "ProgressSeed.h"
#include "data/hub/FirebaseManager.h"
#include "data/storage/StorageManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/popups/OverlayManager.h"

#include <QJsonObject>
#include <QTest>

using namespace profile;

namespace {

const QString kEmail = QStringLiteral("ana.ruiz@example.com");
// Used for both accounts. The mismatch step types the same word with a small t, so changing this
// means changing that literal too.
const QString kPassword = QStringLiteral("Trigger-9mm");

// True only while all three keys are present, so the checks after an abandoned or refused sign-up
// fail if even one copy is gone.
bool GuestCopiesStay(Journey& j)
{
    auto& prefs = j.App().GetRuntime().Preferences();
    return prefs.HasKey(QStringLiteral("v2/UserSessions")) && prefs.HasKey(QStringLiteral("v2/UserSessionDetails")) &&
           prefs.HasKey(QStringLiteral("v2/UserTemplates"));
}

// Types over what the field holds.
void Retype(Journey& j, const QString& field, const QString& text)
{
    // The tap gives the field the focus; the key events below go to the window, which hands them
    // to the focused item.
    j.Tap(field);
    QQuickItem* item = j.Find(field);
    const int length = item ? item->property("text").toString().size() : 0;
    // Backspace removes only what is before the cursor, and the tap may have put the cursor in the
    // middle of the text.
    QTest::keyClick(j.App().Window(), Qt::Key_End);
    for (int i = 0; i < length; ++i)
        QTest::keyClick(j.App().Window(), Qt::Key_Backspace);
    j.Type(field, text);
}

// From the Profile tab's settings into the sign-up, keeping the guest's data.
void StartUpgrade(Journey& j, bool keepGuestData)
{
    ASSERT_TRUE(OpenProfile(j));
    j.Tap("settingsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("guestUpgrade"); }, "the upgrade row"));
    j.Snapshot("guest-settings");
    j.Tap("guestUpgrade");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Create an account?"); }, "the upgrade question"));
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Keep your guest data?"); }, "the guest-data question"));
    j.Snapshot("guest-data");
    j.Tap(keepGuestData ? "popupYes" : "popupNo");
    // Waiting here keeps the caller's next taps and typing from meeting the question instead of
    // the wizard.
    ASSERT_TRUE(j.WaitUntil([&] { return !j.ShowsText("Keep your guest data?"); }, "the question to close"));
}

// Another shooter already has an account with this address.
void SeedTakenAddress(Journey& j)
{
    Backend::Auth& auth = FirebaseManager::Instance()->App().Accounts();
    QFuture<Backend::AuthResult> made = auth.CreateUser(QStringLiteral("taken@example.com"), kPassword);
    // QFuture::result() blocks until there is a result, so it is read only after this wait.
    ASSERT_TRUE(j.WaitUntil([&] { return made.isFinished(); }, "the other account"));
    // The profile is stored under this uid, so an empty one ends the helper before the write.
    const QString uid = made.result().user.uid;
    ASSERT_FALSE(uid.isEmpty());
    QFuture<Backend::WriteResult> written = FirebaseManager::Instance()->Db().Set(
        Backend::Path(QStringLiteral("v2/UserData")).Child(uid),
        QJsonObject{{QStringLiteral("name"), QStringLiteral("Taken")},
                    {QStringLiteral("emailAddress"), QStringLiteral("taken@example.com")},
                    {QStringLiteral("doneWithSetup"), true}});
    ASSERT_TRUE(j.WaitUntil([&] { return written.isFinished(); }, "the other profile"));
    // Comes after the finished write, so the first launch that follows starts with nobody signed
    // in.
    auth.SignOut();
}

} // namespace

// A guest with runs, a result's picture and templates creates an account from the profile's
// settings: the wizard refuses an address already taken and a wrong code, then both wizards run
// through, and everything of the guest is in the account. Signed out and in again, it is still there.
TEST(Journey, SignUp)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitUntil([] { return FirebaseManager::Instance()->IsReady(); }, "the backend"));
    SeedTakenAddress(j);
    ASSERT_TRUE(j.PassFirstLaunch());
    const progress::Seeded seeded = progress::Seed(j);
    // Without this the later check that the copies are gone could pass because they were never
    // there.
    ASSERT_TRUE(GuestCopiesStay(j));
    // A first try is left halfway: nothing of the guest is lost, and nothing is left over the screen.
    StartUpgrade(j, true);
    j.Type("signUpName", "Ana Ruiz");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpEmail"); }, "the e-mail step"));
    // Two steps back: from the e-mail to the name, then out of the wizard.
    j.Tap("headerBack");
    j.Tap("headerBack");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    EXPECT_FALSE(OverlayManager::Instance()->IsLoadingOverlayShown());
    EXPECT_TRUE(GuestCopiesStay(j));
    j.ContinueAsGuest();
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));

    StartUpgrade(j, true);
    j.Snapshot("name");
    j.Type("signUpName", "Ana Ruiz");
    account::Next(j);

    j.Type("signUpEmail", "taken@example.com");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("This address has an account"); }, "the taken address"));
    j.Snapshot("email-taken");
    // Declining stays on the e-mail step with the taken address still in the field, which is why
    // the next line retypes it.
    j.Tap("popupNo");
    ASSERT_TRUE(j.IsShown("signUpEmail"));
    Retype(j, "signUpEmail", kEmail);
    j.Snapshot("email");
    account::Next(j);

    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPassword"); }, "the password step"));
    j.Type("signUpPassword", kPassword);
    // Differs from the password only in the case of its first letter, so the comparison has to be
    // case-sensitive.
    j.Type("signUpConfirmPassword", "trigger-9mm");
    EXPECT_TRUE(j.ShowsText("The passwords do not match"));
    EXPECT_FALSE(j.Find("wizardNext")->isEnabled());
    j.Snapshot("password-differs");
    Retype(j, "signUpConfirmPassword", kPassword);
    account::Next(j);

    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPhone"); }, "the phone step"));
    j.Type("signUpPhone", "612345678");
    EXPECT_FALSE(j.Find("wizardNext")->isEnabled()) << "nine digits";
    // Type adds to what the field holds: nine digits and this one make 6123456789, stored below as
    // +16123456789.
    j.Type("signUpPhone", "9");
    j.Snapshot("phone");
    account::Next(j);

    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpCode"); }, "the code step"));
    // Taken while the message with the code is still shown; the next steps close it.
    const QString code = account::ShownCode(j);
    j.Snapshot("code");
    account::DismissOutbox(j);
    // Must differ from the real code whatever that is: a shown 000000 gives 111111, and anything
    // else gives 000000.
    const QString wrong = code == "000000" ? QStringLiteral("111111") : QStringLiteral("000000");
    j.Type("codeField", wrong);
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpError"); }, "the wrong code's message"));
    EXPECT_FALSE(OverlayManager::Instance()->IsLoadingOverlayShown());
    // A refused code must not have started moving the guest's data.
    EXPECT_TRUE(GuestCopiesStay(j));
    j.Snapshot("code-wrong");
    Retype(j, "codeField", code);
    account::Next(j);

    // The account details.
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess_AccountDetails"));
    ASSERT_TRUE(account::OverlayGone(j));
    const QString uid = DataManager::Instance()->UserID().value_or(QString());
    ASSERT_FALSE(uid.isEmpty());
    EXPECT_FALSE(GuestCopiesStay(j)) << "the guest copies went into the account";
    account::PassAccountDetails(j, "Carry 9mm", true);
    // A fatal assertion inside a helper returns from that helper only, so the test has to ask
    // before it goes on to read the profile.
    if (HasFatalFailure())
        return;

    // All of the guest's is the account's.
    DataManager* hub = DataManager::Instance();
    const auto profile = hub->UserData->Value();
    EXPECT_EQ(profile->name, "Ana Ruiz");
    EXPECT_EQ(profile->id, uid);
    EXPECT_EQ(profile->userType, Constants::UserTypeValue::Registered);
    EXPECT_TRUE(profile->doneWithSetup);
    EXPECT_EQ(profile->emailAddress, kEmail);
    EXPECT_EQ(profile->codePhoneNumber, "+16123456789");
    EXPECT_EQ(hub->Sessions_Value().size(), seeded.runs.size());
    EXPECT_TRUE(hub->Templates->Value()->FindTemplate(seeded.bill->ID()));
    // The first seeded result is the one with a picture; its address must have come along with the
    // details.
    const auto withPicture = hub->SessionDetails->Get(seeded.results[0]->ID());
    ASSERT_TRUE(withPicture && withPicture->imageURL);
    progress::OpenProgress(j);
    ASSERT_TRUE(j.WaitUntil([&] { return ShowsTextContaining(j, "Bill drill basics"); }, "the guest's template"));
    j.Snapshot("account");

    // Signed out, the next user sees nothing of this one; signed in again, it is all there.
    ASSERT_TRUE(OpenProfile(j));
    EXPECT_EQ(j.Text("profileName"), "Ana Ruiz");
    j.Tap("settingsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("logoutButton"); }, "the sign-out"));
    EXPECT_FALSE(j.IsShown("guestUpgrade"));
    j.Tap("logoutButton");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
    EXPECT_TRUE(DataManager::Instance()->IsGuest());
    EXPECT_FALSE(ShowsTextContaining(j, "Ana Ruiz"));
    j.Type("loginEmail", kEmail);
    j.Type("loginPassword", kPassword);
    j.Tap("loginButton");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    // The same uid shows that this is the account made above and not a new one.
    EXPECT_EQ(DataManager::Instance()->UserID(), uid);
    // Waited for, not read at once, as the screen can be up before the account's runs have
    // arrived.
    ASSERT_TRUE(j.WaitUntil([&] { return DataManager::Instance()->Sessions_Value().size() == seeded.runs.size(); },
                            "the account's runs"));
    ASSERT_TRUE(OpenProfile(j));
    EXPECT_EQ(j.Text("profileName"), "Ana Ruiz");
    j.Snapshot("signed-in-again");
}
