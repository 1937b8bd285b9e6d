/*
 * Small components that pass a screen's requests on to the device, or show and hide their own item
 * by build, platform or permission. Those that hide an item while it is being shown go through
 * HideSoon.
 */
#include "ui/glue/Glue.h"

#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

#include <QQuickItem>
#include <QTimer>

namespace {
Device& TheDevice()
{
    return Runtime::Current().GetDevice();
}

// The item is also the timer's context, so the call is dropped if the item is destroyed first.
void HideSoon(QQuickItem* item)
{
    // Hiding an item from inside its own showing is left to the next turn of the event loop.
    if (item)
        QTimer::singleShot(0, item, [item] { item->setVisible(false); });
}
} // namespace

void ShareTextButton::ShareText(const QString& text, const QString& subject)
{
    TheDevice().GetShareSheet()->Share({subject, text, {}, {}, QStringLiteral("text/plain")});
}

void ShareTextButton::InviteFriend()
{
    ShareText(QStringLiteral("Your friends would like to see you on Quorvalen!\n Join Here: ") + androidStoreLink,
              QStringLiteral("Invite To Quorvalen!"));
}

void CopyToClipboard::Copy(const QString& message)
{
    TheDevice().GetClipboard().SetText(message);
}

void TimeoutController::OnEnable()
{
    TheDevice().GetSleepTimeout().Set(SleepTimeout::NeverSleep);
}

// Goes back to the system's setting, not to a value that was in force before OnEnable.
void TimeoutController::OnDisable()
{
    TheDevice().GetSleepTimeout().Set(SleepTimeout::SystemSetting);
}

void DevelopmentBuildConditional::OnEnable()
{
    if (Runtime::Current().IsDeveloperBuild())
        emit developmentBuild();
    else
        emit releaseBuild();
}

void DisableOnCreate::AllowActive()
{
    // Set before the item is shown, so that an OnEnable caused by that showing finds permission
    // given.
    allowActive = true;
    if (Item())
        Item()->setVisible(true);
}

void DisableOnCreate::ForbidActive()
{
    allowActive = false;
    if (Item())
        Item()->setVisible(false);
}

void DisableOnCreate::OnEnable()
{
    if (!allowActive)
        HideSoon(Item());
}

void ExclusivePlatformOption::Start()
{
    // An empty list matches no platform, so the item is then hidden everywhere.
    if (!runtimePlatformOptions.contains(TheDevice().GetSystemInfo().PlatformName()))
        HideSoon(Item());
}
