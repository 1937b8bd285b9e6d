/*
 * Works out the list's height from the frame clock in Apply, which runs on enabling, on updates
 * while the list opens and whenever the contents change height.
 */
#include "ui/widgets/DropdownTweener.h"

#include <algorithm>

void DropdownTweener::OnEnable()
{
    startTime = Frames().Now();
    if (contents)
        follow_ = connect(contents, &QQuickItem::heightChanged, this, &DropdownTweener::Apply);
    Apply();
    SetReceivesUpdates(true);
}

void DropdownTweener::OnDisable()
{
    disconnect(follow_);
}

void DropdownTweener::Update(double)
{
    Apply();
}

void DropdownTweener::Apply()
{
    if (!mainDropdown)
        return;
    const double target = std::min(contents ? contents->height() : 0.0, maxHeight);
    // Halfway through the duration, contents 800 high under a maxHeight of 600 give 300; a
    // duration of zero or less opens fully at once.
    const double t = duration > 0 ? std::clamp((Frames().Now() - startTime) / duration, 0.0, 1.0) : 1.0;
    mainDropdown->setHeight(target * t);
    // Once open, it follows its contents' height without needing frames.
    if (t >= 1.0)
        SetReceivesUpdates(false);
}
