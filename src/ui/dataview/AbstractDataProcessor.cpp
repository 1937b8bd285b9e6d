#include "ui/dataview/AbstractDataProcessor.h"

#include "data/hub/DataManager.h"

void AbstractDataProcessor::OnEnable()
{
    // Reaching the hub makes it when there is none yet.
    DataManager* hub = DataManager::Instance();
    QObject::disconnect(changeWatch_);
    changeWatch_ = connect(hub, &DataManager::onPersistentDataChanged, this, [this] { Refresh(); });
    Refresh();
}

void AbstractDataProcessor::OnDisable()
{
    QObject::disconnect(changeWatch_);
}

void AbstractDataProcessor::Refresh()
{
    activeRefreshRoutine_.Stop();
    activeRefreshRoutine_ = StartRoutine(RefreshRoutine());
}

Routine AbstractDataProcessor::RefreshRoutine()
{
    emit onLoadStart();
    WaitUntil ready = DataManager::Instance()->UntilPersistentDataReady();
    // The result comes a frame later at the soonest, so that filters set one after the other
    // end in one result.
    co_await NextFrame{};
    co_await std::move(ready);
    if (TryOperation())
        emit onLoadSuccess();
    else
        emit onLoadFailure();
}
