#pragma once

#include "data/social/SocialRecords.h"

#include <QMetaType>
#include <QVariant>

#include <memory>

// A feed entry as the screens hand it on, from a card or a notification to the comment screen:
// opaque to QML, which only passes it along.
using FeedPostHandle = std::shared_ptr<FeedPostReference>;

namespace FeedPostHandles {
QVariant Wrap(const FeedPostHandle& post);
// None when the value holds no entry.
FeedPostHandle Unwrap(const QVariant& value);
} // namespace FeedPostHandles

Q_DECLARE_METATYPE(FeedPostHandle)
