#include "ui/widgets/TriggerOnDelay.h"

void TriggerOnDelay::OnEnable()
{
    // Its routines end when it goes inactive, so a hidden item's wait raises nothing.
    StartRoutine(Wait());
}

Routine TriggerOnDelay::Wait()
{
    co_await WaitForSeconds{delay};
    emit delayEnd();
}
