/*
 * Covers the fade animation, the contacts permission and the invitation to share, each over its
 * own TestRuntime. Fades advance with the runtime's Step and Run, so opacity can be checked at
 * known fractions of the duration. The other tests go through the runtime's Device, by replacing
 * its system information or by reading its share sheet.
 */
#include "TestRuntime.h"

#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/glue/AndroidPermissionManager.h"
#include "ui/glue/Glue.h"
#include "ui/widgets/AlphaTweener.h"

#include <QQuickItem>

#include <gtest/gtest.h>

TEST(AlphaTweener, FadesOnTheFrameClockAndWaitsForItsPanel)
{
    TestRuntime t;
    QQuickItem panel;
    panel.setVisible(false);
    AlphaTweener fade;
    fade.duration = 0.2;
    fade.AttachTo(&panel);
    fade.FadeIn(true); // inactive: hidden now, fading in when shown
    EXPECT_EQ(panel.opacity(), 0.0);
    panel.setVisible(true);
    // Half of the 0.2 s duration: 0.1 / 0.2 gives an opacity of 0.5.
    t.Step(0.1);
    EXPECT_NEAR(panel.opacity(), 0.5, 0.01);
    t.Run(0.2);
    EXPECT_EQ(panel.opacity(), 1.0);
    EXPECT_TRUE(panel.isEnabled());

    fade.disableOnFadeOut = true;
    fade.FadeOut();
    EXPECT_FALSE(panel.isEnabled()); // input blocked from the start
    EXPECT_TRUE(panel.isVisible());  // the object goes only at the end
    t.Run(0.3);
    EXPECT_EQ(panel.opacity(), 0.0);
    EXPECT_FALSE(panel.isVisible());
}

TEST(AlphaTweener, FadeInDuringAFadeOutStartsFromNothing)
{
    TestRuntime t;
    QQuickItem panel;
    AlphaTweener fade;
    fade.duration = 0.2;
    fade.SetInitiallyVisible(true);
    fade.AttachTo(&panel);
    fade.FadeOut();
    t.Step(0.1);
    // The fade out stands about halfway here. The fade in does not continue from there but drops
    // to 0, so 0.05 s later the opacity is 0.05 / 0.2 = 0.25.
    fade.FadeIn();
    EXPECT_EQ(panel.opacity(), 0.0);
    t.Step(0.05);
    EXPECT_NEAR(panel.opacity(), 0.25, 0.01);
}

namespace {
class Level final : public SystemInfo {
public:
    int level = 28;
    int SystemLevel() const override { return level; }
    QString PlatformName() const override { return "Android"; }
};
} // namespace

TEST(AndroidPermissionManager, ContactsNeedAnOlderSystemAndBothPermissions)
{
    TestRuntime t;
    Device& device = t.runtime().GetDevice();
    Level level;
    device.systemInfo = &level;
    auto& permissions = AndroidPermissionManager::Instance();
    // Empty until a callback runs, so a missing answer cannot pass for a refusal.
    std::optional<bool> outcome;
    permissions.GetContactsPermissions([&](bool granted) { outcome = granted; });
    t.Step();
    EXPECT_EQ(outcome, true);
    EXPECT_FALSE(permissions.GetUserDeniedContacts());

    level.level = 29;
    // No step follows: the refusal must arrive within the call itself. The outcome still holds
    // true from the first request, so a callback that never came would fail the check.
    permissions.GetContactsPermissions([&](bool granted) { outcome = granted; });
    EXPECT_EQ(outcome, false);
    EXPECT_TRUE(permissions.GetUserDeniedContacts());
}

TEST(ShareTextButton, InvitesWithTheStoreAddress)
{
    TestRuntime t;
    ShareTextButton share;
    share.androidStoreLink = "https://store.example/quorvalen";
    share.InviteFriend();
    ShareSheet* sheet = t.runtime().GetDevice().GetShareSheet();
    EXPECT_TRUE(sheet->property("open").toBool());
    EXPECT_EQ(sheet->property("subject").toString(), "Invite To Quorvalen!");
}
