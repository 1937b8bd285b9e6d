/*
 * Forwards a listener handle's calls to its owner through a weak pointer, so a handle that
 * outlives the owner does nothing and reads as inactive.
 */
#include "backend/db/Database.h"

namespace Backend {

void Subscription::Stop() const
{
    if (auto owner = owner_.lock())
        owner->Stop(id_);
}

bool Subscription::IsActive() const
{
    auto owner = owner_.lock();
    return owner && owner->IsActive(id_);
}

} // namespace Backend
