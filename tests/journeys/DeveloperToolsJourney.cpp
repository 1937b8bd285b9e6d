#include "AccountSteps.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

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

    j.Tap("language_es");
    j.Wait(0.3);
    j.Snapshot("es");
    j.Tap("language_en");
    j.PressBack();
    EXPECT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
}
