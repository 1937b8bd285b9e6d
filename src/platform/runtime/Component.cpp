/*
 * Turns enabled state and item visibility into one active state, and drives the hooks, routines
 * and frame updates from it. Each change goes through Refresh, which acts only when the result
 * differs. Nothing becomes active before AttachTo has set complete_, so Awake precedes OnEnable.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/Runtime.h"

#include <QQuickItem>

Component::Component(QObject* parent) : QObject(parent) {}

Component::~Component()
{
    if (subscribed_ && Runtime::Exists())
        Frames().Unsubscribe(this);
}

FrameLoop& Component::Frames() const
{
    return Runtime::Current().Frames();
}

void Component::SetItem(QQuickItem* item)
{
    // Remembered even for a null item, so that componentComplete does not then pick a parent.
    itemNamed_ = true;
    if (complete_)
        AttachTo(item);
    else
        item_ = item;
    emit itemChanged();
}

void Component::componentComplete()
{
    QQuickItem* item = item_;
    for (QObject* p = parent(); p && !item && !itemNamed_; p = p->parent())
        item = qobject_cast<QQuickItem*>(p);
    item_ = item; // Awake may already act on its item
    Awake();
    AttachTo(item);
}

void Component::AttachTo(QQuickItem* item)
{
    complete_ = true;
    disconnect(visibleWatch_);
    item_ = item;
    if (item_)
        visibleWatch_ = connect(item_, &QQuickItem::visibleChanged, this, &Component::Refresh);
    Refresh();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    emit enabledChanged();
    Refresh();
}

void Component::Refresh()
{
    const bool active = complete_ && enabled_ && item_ && item_->isVisible();
    if (active == active_)
        return;
    // Set before the hook, because StartRoutine refuses while this is false and OnEnable may call
    // it.
    active_ = active;
    if (active_) {
        OnEnable();
        if (!started_) {
            Frames().Post(this, [this] {
                // Going inactive and active again before the next frame posts this twice; started_
                // lets only one call through.
                if (active_ && !started_) {
                    started_ = true;
                    Start();
                }
            });
        }
    } else {
        StopAllRoutines();
        OnDisable();
    }
    SetReceivesUpdates(wantsUpdates_);
    emit activeChanged();
}

void Component::SetReceivesUpdates(bool receives)
{
    // The wish is kept while inactive, and Refresh applies it on the next change.
    wantsUpdates_ = receives;
    const bool subscribe = wantsUpdates_ && active_;
    if (subscribe == subscribed_)
        return;
    subscribed_ = subscribe;
    if (subscribe)
        Frames().Subscribe(this);
    else
        Frames().Unsubscribe(this);
}

void Component::FrameStep(double deltaTime)
{
    // A component activated during the listeners' pass can be stepped in that same frame, before
    // its posted Start has run.
    if (active_ && started_)
        Update(deltaTime);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!active_) {
        qWarning().noquote() << metaObject()->className() << "cannot start a routine while inactive";
        return {};
    }
    return Frames().StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (Runtime::Exists())
        Frames().StopRoutines(this);
}
