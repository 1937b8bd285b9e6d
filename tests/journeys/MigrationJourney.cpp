#include "AccountSteps.h"
#include "LegacySeed.h"
#include "backend/embedded/EmbeddedClient.h"

#include <QCoreApplication>

using namespace account;

namespace {

// The backend starts with the legacy account in its root tables, as the older app left them;
// nobody but the backend itself writes there.
bool SeedLegacyTables(Journey& j, const LegacySeed& legacy)
{
    Backend::EmbeddedOptions options{j.DataDir()};
    options.seeds = legacy.Nodes();
    auto client = Backend::MakeEmbeddedClient(options);
    auto check = client->CheckDependencies();
    QElapsedTimer cap;
    cap.start();
    while (!check.isFinished() && cap.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return check.isFinished() && check.result().IsAvailable();
}

// The signed-in account's templates, runs and results, as stored.
bool AccountFetched(Journey& j, DataManager* hub)
{
    return j.WaitUntil(
        [&] {
            return hub->Templates->FetchFinished() && hub->Sessions->FetchFinished() &&
                   hub->SessionDetails->FetchFinished();
        },
        "the account's data");
}

int TrainingTemplates()
{
    const auto library = DataManager::Instance()->Templates->Value();
    return library ? int(library->GetTrainingTemplates()->templates.size()) : 0;
}

// From the settings to the code page, for this number (after "+1", the first country code).
void SendCodeTo(Journey& j, const QString& number)
{
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("phoneNumber"); }, "the phone page"));
    Retype(j, "phoneNumber", number);
    j.Tap("phoneNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("codeEntry"); }, "the code page"));
}

void OpenMigration(Journey& j)
{
    ASSERT_TRUE(OpenSettings(j));
    j.Tap("migrateAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Migration"));
}

// A code for the legacy number, and what was found.
void ReachConfirmation(Journey& j, const LegacySeed& legacy)
{
    j.Tap("migrationStart");
    SendCodeTo(j, legacy.codePhoneNumber.mid(2));
    j.Type("codeField", SentCode(j));
    j.Tap("codeNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("confirmationPage"); }, "what was found"));
    ASSERT_TRUE(
        j.WaitUntil([&] { return j.Find("templateCount")->property("text").toString() == "7"; }, "the template count"));
    EXPECT_EQ(j.Find("sessionCount")->property("text").toString(), "2");
}

void MigrateAndSignInAgain(Journey& j, const Person& who)
{
    j.Tap("migrationConfirm");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("All done"); }, "the migration's end"));
    EXPECT_TRUE(OverlayGone(j));
    j.Snapshot("done");
    j.Tap("popupConfirm");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
    EXPECT_FALSE(LoginManager::Instance()->UserId().has_value());
    EXPECT_TRUE(OverlayGone(j));
    ASSERT_TRUE(SignIn(j, who, who.password));
}

} // namespace

// A shooter of the older app brings its templates, runs and results into the account through a
// code sent to the old number: an unknown number and a wrong or expired code are told, the one
// template that cannot be read stays behind, the counts are shown, and afterwards the account
// holds the rest once, also after a second migration. Every way out after the start ends on the
// sign-in screen.
TEST(Journey, Migration)
{
    Journey j;
    const LegacySeed legacy;
    ASSERT_TRUE(SeedLegacyTables(j, legacy));
    j.ExpectLog(QStringLiteral("Cannot convert the legacy template"));
    j.ExpectLog(QStringLiteral("Failed to verify"));
    // The access rules do not cover the social tables yet.
    j.ExpectLog(QStringLiteral("PermissionDenied: not allowed: read v2/"));
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    const Person who;
    ASSERT_TRUE(MakeAccount(j, who));
    j.Tap("languageContinue");
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    ASSERT_TRUE(SignIn(j, who, who.password));
    const int before = TrainingTemplates();

    // Closed before the start: back to the settings, still signed in.
    OpenMigration(j);
    j.Snapshot("warning");
    j.Tap("migrationNotNow");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    EXPECT_TRUE(LoginManager::Instance()->UserId().has_value());
    j.Snapshot("settings");

    // A number the older app never had.
    j.Tap("settingsPage");
    j.Tap("migrateAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Migration"));
    j.Tap("migrationStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("phoneNumber"); }, "the phone page"));
    EXPECT_FALSE(j.Find("phoneNext")->isEnabled());
    j.Snapshot("phone");
    SendCodeTo(j, "5550009999");
    j.Type("codeField", SentCode(j));
    j.Tap("codeNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("No account found"); }, "the unknown number"));
    EXPECT_TRUE(OverlayGone(j));
    j.Snapshot("not-found");

    // The right number: a wrong code, then one that expired, then a new one.
    j.Tap("codePrevious");
    SendCodeTo(j, legacy.codePhoneNumber.mid(2));
    const QString code = SentCode(j);
    j.Type("codeField", WrongCode(code));
    j.Tap("codeNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Invalid code"); }, "the wrong code"));
    EXPECT_TRUE(OverlayGone(j));
    j.Snapshot("code-wrong");
    j.Wait(61);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("codeExpired"); }, "the code to expire"));
    j.Type("codeField", code);
    EXPECT_FALSE(j.Find("codeNext")->isEnabled());
    j.Snapshot("code-expired");
    j.Tap("codeResend");
    j.Type("codeField", SentCode(j));
    j.Tap("codeNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("confirmationPage"); }, "what was found"));
    ASSERT_TRUE(
        j.WaitUntil([&] { return j.Find("templateCount")->property("text").toString() == "7"; }, "the template count"));
    EXPECT_EQ(j.Find("sessionCount")->property("text").toString(), "2");
    j.Snapshot("found");

    // Leaving now asks first; staying keeps the page.
    j.Tap("migrationClose");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupNo"); }, "the question"));
    j.Snapshot("cancel");
    j.Tap("popupNo");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("popupNo"); }, "the question to close"));
    EXPECT_TRUE(j.IsShown("confirmationPage"));
    MigrateAndSignInAgain(j, who);

    // Everything but the template that cannot be read, and the migration is no longer offered.
    DataManager* hub = DataManager::Instance();
    ASSERT_TRUE(AccountFetched(j, hub));
    EXPECT_EQ(TrainingTemplates(), before + 6);
    EXPECT_TRUE(profile::ShowsTextContaining(j, "Garage Forty"));
    EXPECT_FALSE(profile::ShowsTextContaining(j, "Broken"));
    EXPECT_EQ(hub->Sessions_Value().size(), 2u);
    EXPECT_EQ(hub->SessionDetails_Value().size(), 2u);
    j.Snapshot("templates");
    ASSERT_TRUE(OpenSettings(j));
    EXPECT_TRUE(hub->UserData->Value()->hasMigrated);
    EXPECT_FALSE(j.IsShown("migrateAccount"));

    // Should the flag be lost, a second migration adds nothing; and leaving it midway signs out.
    hub->UserData->Value()->hasMigrated = false;
    hub->UserData->WriteChanges();
    ASSERT_TRUE(OpenSettings(j));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("migrateAccount"); }, "the migration row"));
    j.Tap("migrateAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Migration"));
    j.Tap("migrationStart");
    j.Tap("migrationClose");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the question"));
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
    EXPECT_TRUE(OverlayGone(j));
    ASSERT_TRUE(SignIn(j, who, who.password));
    OpenMigration(j);
    ReachConfirmation(j, legacy);
    MigrateAndSignInAgain(j, who);
    hub = DataManager::Instance();
    ASSERT_TRUE(AccountFetched(j, hub));
    EXPECT_EQ(TrainingTemplates(), before + 6);
    EXPECT_EQ(hub->Sessions_Value().size(), 2u);
    EXPECT_EQ(hub->SessionDetails_Value().size(), 2u);
}
