/*
 * Declares a component whose settings QML writes as plain members without a change signal, while
 * visible_ holds the target state and so can differ from what is on screen during a fade.
 */
#pragma once

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// Fades its panel in and out, and blocks input while the panel is hidden. A fade asked for while
// the panel is inactive waits for its next showing.
class AlphaTweener : public Component {
    Q_OBJECT
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(bool visible READ IsVisible NOTIFY visibleChanged)
    Q_PROPERTY(ScheduledFade forceStateWhenShown MEMBER forceStateWhenShown)
    Q_PROPERTY(bool fadeInWhenShown MEMBER fadeInWhenShown)
    Q_PROPERTY(bool disableOnFadeOut MEMBER disableOnFadeOut)
    Q_PROPERTY(bool initiallyVisible WRITE SetInitiallyVisible READ IsVisible)
    QML_ELEMENT

public:
    enum ScheduledFade { None = 0, In = 1, Out = 2 };
    Q_ENUM(ScheduledFade)

    using Component::Component;

    // In the unit of Frames().Now(); zero or less goes straight to the end value.
    double duration = 0.1;
    ScheduledFade forceStateWhenShown = None;
    bool fadeInWhenShown = false;
    bool disableOnFadeOut = false;
    // Written by Fade while inactive, then taken and reset by OnEnable.
    ScheduledFade scheduledFade = None;

    bool IsVisible() const { return visible_; }
    // Stores the state without a signal; Awake is what applies it to the item.
    void SetInitiallyVisible(bool visible) { visible_ = visible; }
    Q_INVOKABLE void FadeIn(bool scheduleIfInactive = false);
    Q_INVOKABLE void FadeOut(bool scheduleIfInactive = false);
    Q_INVOKABLE void SetVisible(bool visible);

signals:
    void visibleChanged();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Fade(bool in, bool scheduleIfInactive);
    Routine Run(double from, double to);
    void SetOpacity(double opacity);
    void SetInput(bool on);
    void SetTarget(bool visible);

    bool visible_ = false;
    RoutineHandle fade_;
};
