/*
 * Small screen components that act when they are enabled or disabled: they set the frame rate,
 * switch landscape on and off, and show or hide items by a feature switch.
 */
#include "vision/paper/ScreenHelpers.h"

#include "data/hub/DataManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QScreen>

#include <cmath>

void FramerateController::SetFrameRate(FrameRateTarget target)
{
    int rate = lowFramerate;
    if (target == FrameRateTarget::High) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Rounds to the nearest whole rate, so 59.94 becomes 60; with no screen or no usable rate
        // it falls back to 60.
        rate = screen && screen->refreshRate() > 0 ? int(std::lround(screen->refreshRate())) : 60;
    }
    FrameLoop& frames = Runtime::Current().Frames();
    frames.SetTargetFrameRate(rate);
    qInfo().noquote() << QStringLiteral("Frame rate is now %1FPS (%2)")
                             .arg(frames.TargetFrameRate())
                             .arg(QString::fromLatin1(QMetaEnum::fromType<FrameRateTarget>().valueToKey(int(target))));
}

void LandscapeController::OnEnable()
{
    Runtime::Current().GetDevice().GetOrientation()->SetLandscape(true);
}

// Switches landscape off outright; the state before OnEnable is not remembered.
void LandscapeController::OnDisable()
{
    Runtime::Current().GetDevice().GetOrientation()->SetLandscape(false);
}

// The switch is read only here, so a later change shows at the next enabling. Null entries are
// skipped.
void MultitargetSystemEnabledCheck::OnEnable()
{
    const bool enabled = DataManager::Instance()->IsMultitargetEnabled();
    emit getState(enabled);
    for (QQuickItem* item : setTargets) {
        if (item)
            item->setVisible(enabled);
    }
}
