/*
 * Carries a feed post handle through QVariant, giving a null handle for foreign values.
 */
#include "social/common/FeedPostHandle.h"

QVariant FeedPostHandles::Wrap(const FeedPostHandle& post)
{
    return QVariant::fromValue(post);
}

FeedPostHandle FeedPostHandles::Unwrap(const QVariant& value)
{
    return value.canConvert<FeedPostHandle>() ? value.value<FeedPostHandle>() : FeedPostHandle();
}
