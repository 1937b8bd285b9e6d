/*
 * Drives one item's opacity and enabled flag from visible_, the state being shown or faded
 * towards. Fade requests meet in Fade, which starts the routine Run while active, or otherwise
 * sets the item at once and may leave a request for OnEnable. SetVisible stops a running fade and
 * jumps to the end state.
 */
#include "ui/widgets/AlphaTweener.h"

#include <QQuickItem>

#include <algorithm>

void AlphaTweener::Awake()
{
    SetOpacity(visible_ ? 1.0 : 0.0);
    SetInput(visible_);
}

void AlphaTweener::OnEnable()
{
    if (forceStateWhenShown == Out)
        SetVisible(false);
    else if (forceStateWhenShown == In)
        SetVisible(true);
    // Cleared before use, so one request gives one fade; after a forced state equal to it, Fade
    // finds nothing to do.
    const ScheduledFade scheduled = std::exchange(scheduledFade, None);
    if (scheduled == Out) {
        FadeOut(false);
    } else if (scheduled == In) {
        FadeIn(false);
    } else if (fadeInWhenShown) {
        // Hidden first, or Fade would return early for a panel already visible.
        SetVisible(false);
        FadeIn(false);
    }
}

void AlphaTweener::FadeIn(bool scheduleIfInactive)
{
    Fade(true, scheduleIfInactive);
}

void AlphaTweener::FadeOut(bool scheduleIfInactive)
{
    Fade(false, scheduleIfInactive);
}

void AlphaTweener::Fade(bool in, bool scheduleIfInactive)
{
    if (!IsActive()) {
        // Shown now in the state the fade starts from, or at once in the state it ends in.
        scheduledFade = scheduleIfInactive ? (in ? In : Out) : None;
        SetVisible(scheduleIfInactive ? !in : in);
        return;
    }
    // visible_ is the target from the start of a fade, so asking again for the same direction does
    // not restart it.
    if (visible_ == in)
        return;
    SetTarget(in);
    SetInput(in);
    fade_.Stop();
    fade_ = StartRoutine(Run(in ? 0.0 : 1.0, in ? 1.0 : 0.0));
}

Routine AlphaTweener::Run(double from, double to)
{
    const double start = Frames().Now();
    const double end = start + duration;
    SetOpacity(from);
    while (Frames().Now() < end) {
        co_await NextFrame{};
        const double t = duration > 0 ? (Frames().Now() - start) / duration : 1.0;
        // A late frame overshoots: fading out over 0.1 with 0.12 gone gives t = 1.2 and 1 - 1.2 =
        // -0.2, clamped to 0.
        SetOpacity(std::clamp(from + (to - from) * t, std::min(from, to), std::max(from, to)));
    }
    SetOpacity(to);
    if (!visible_ && disableOnFadeOut && Item())
        Item()->setVisible(false);
    SetInput(visible_);
}

void AlphaTweener::SetVisible(bool visible)
{
    fade_.Stop();
    SetTarget(visible);
    SetOpacity(visible ? 1.0 : 0.0);
    SetInput(visible);
}

void AlphaTweener::SetTarget(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit visibleChanged();
}

void AlphaTweener::SetOpacity(double opacity)
{
    if (Item())
        Item()->setOpacity(opacity);
}

void AlphaTweener::SetInput(bool on)
{
    if (Item())
        Item()->setEnabled(on);
}
