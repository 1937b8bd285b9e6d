#include "AccountSteps.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

namespace {

Clipboard& TheClipboard()
{
    return Runtime::Current().GetDevice().GetClipboard();
}

QStringList FirearmNames()
{
    QStringList names;
    if (const auto list = DataManager::Instance()->Firearms->Value())
        for (const auto& f : *list)
            names << f->name;
    return names;
}

// The lines of the log while it is alive.
struct LogLines {
    LogLines() : id(Log::AddObserver([this](QtMsgType, const QString& line) { lines << line; })) {}
    ~LogLines() { Log::RemoveObserver(id); }
    QStringList Containing(const QString& part) const { return lines.filter(part); }
    QStringList lines;
    int id;
};

bool Imported(Journey& j)
{
    j.Tap("importData");
    if (!j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the import question"))
        return false;
    j.Tap("popupYes");
    j.Wait(0.5);
    return true;
}

} // namespace

// In a developer build the profile's settings lead to the tools: the data goes to the clipboard
// and comes back over a change, a broken text changes nothing, and each switch does its work.
TEST(Journey, DeveloperTools)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    ASSERT_TRUE(account::OpenSettings(j));
    j.Tap("debugScreen");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Settings"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("entry_4"); }, "the information list"));
    j.Snapshot();

    j.Tap("generateGuns");
    ASSERT_TRUE(j.WaitUntil([&] { return FirearmNames().endsWith("My Second Gun"); }, "the sample firearms"));
    const QStringList exported = FirearmNames();
    j.Tap("exportData");
    ASSERT_TRUE(j.WaitUntil([&] { return TheClipboard().Text().contains("My Second Gun"); }, "the export"));
    const QString document = TheClipboard().Text();

    // The data changes, then the export comes back over it.
    j.Tap("generateGuns");
    ASSERT_TRUE(j.WaitUntil([&] { return FirearmNames().size() == exported.size() + 2; }, "more firearms"));
    ASSERT_TRUE(Imported(j));
    EXPECT_EQ(FirearmNames(), exported);
    j.Snapshot("imported");

    // A text that is not an export changes nothing.
    j.ExpectLog("Import refused");
    j.ExpectLog("the stored text is not JSON");
    TheClipboard().SetText(document.left(document.size() / 2));
    ASSERT_TRUE(Imported(j));
    EXPECT_EQ(FirearmNames(), exported);

    DataManager* hub = DataManager::Instance();
    // Forced on, the board features are there whatever the configuration says.
    const bool multitarget = hub->forceEnableMultitarget;
    j.Tap("switch_forceMultitarget");
    EXPECT_EQ(hub->forceEnableMultitarget, !multitarget);
    if (!hub->forceEnableMultitarget)
        j.Tap("switch_forceMultitarget");
    EXPECT_TRUE(hub->IsMultitargetEnabled());
    j.Tap("switch_keepTargetsVisible");
    EXPECT_TRUE(hub->KeepTargetsVisible());
    const bool done = hub->UserData->Value()->doneWithSetup;
    j.Tap("switch_doneWithSetup");
    EXPECT_EQ(hub->UserData->Value()->doneWithSetup, !done);
    j.Tap("switch_hasMigrated");
    EXPECT_TRUE(hub->UserData->Value()->hasMigrated);
    j.Snapshot("switched");

    // The test components, for the guest: the stored profile, no account to create, a run
    // handed over, and the tracers in the log.
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("storedType") == "Guest"; }, "the stored profile"));
    j.Tap("tryMigration");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Nobody is signed in: a guest has no account to create."); },
                            "the refusal"));
    auto run = UserSession::New(std::nullopt);
    run->name = QStringLiteral("Evening drill");
    run->SetLastRun(QDateTime::currentDateTime());
    hub->Sessions->Push(run);
    j.Tap("postLatestSession");
    EXPECT_EQ(j.Text("postedSession"), "Received: " + run->ID());

    LogLines log;
    for (const char* moment : {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"})
        j.ExpectLog(QStringLiteral("%1: developerTools").arg(QLatin1String(moment)));
    j.Tap("switch_traceLife");
    j.Wait(0.1);
    j.Tap("olderPage");
    j.Tap("toolsPage");
    QStringList moments;
    for (const QString& line : log.Containing(": developerTools"))
        moments << line.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), -1);
    // Its end comes when the switched-off tracer is deleted, after this story's frames.
    EXPECT_EQ(moments, QStringList({"Awake", "OnEnable", "Start", "OnDisable", "OnEnable"}));
    j.Tap("switch_traceLife");
    j.Tap("switch_traceTimeout");
    j.Wait(0.1);
    j.Tap("switch_traceTimeout");
    const qsizetype timeouts = log.Containing("Sleep timeout: ").size();
    EXPECT_GE(timeouts, 2);
    j.Wait(0.1);
    EXPECT_EQ(log.Containing("Sleep timeout: ").size(), timeouts);
    j.Snapshot("components");

    j.Tap("language_es");
    j.Wait(0.3);
    j.Snapshot("es");
    j.Tap("language_en");
    j.PressBack();
    EXPECT_TRUE(j.WaitForScreen("MenuInterface_Profile"));

    // Signed in, the stored account is found and left alone; the next try forces the creation.
    const account::Person marta;
    ASSERT_TRUE(account::SignOut(j));
    ASSERT_TRUE(account::MakeAccount(j, marta));
    ASSERT_TRUE(account::SignIn(j, marta, marta.password));
    ASSERT_TRUE(account::OpenSettings(j));
    j.Tap("debugScreen");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Settings"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("storedName") == marta.name; }, "the account's profile"));
    EXPECT_EQ(j.Text("storedType"), "Registered");
    const QString uid = j.Text("storedUserID");
    j.ExpectLog("Old data FOUND");
    j.Tap("tryMigration");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.Text("migrationResult").isEmpty(); }, "the first try"));
    EXPECT_EQ(j.Text("migrationResult"), Localisation::Text("DATA.USER_EXISTS"));
    EXPECT_EQ(j.Text("tryMigration"), "Force the creation");
    j.Snapshot("forced");
    j.ExpectLog("No old data found");
    j.Tap("tryMigration");
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("migrationResult") == "Account created"; }, "the forced try"));
    // The forced creation wrote the sign-in service's name over the stored one.
    const QString signedInName = LoginManager::Instance()->user()->displayName;
    j.Tap("refreshStoredProfile");
    EXPECT_TRUE(j.WaitUntil(
        [&] { return j.Text("storedName") == (signedInName.isEmpty() ? QStringLiteral("–") : signedInName); },
        "the profile as created"));
    EXPECT_EQ(j.Text("storedUserID"), uid);
}
