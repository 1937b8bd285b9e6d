/*
 * Fills an ordered card model from one feed table and keeps it in step while the component is
 * active. Activation picks the table from the source, listens to it and requests the first page;
 * entries then reach the model through the listeners, and deactivation undoes all of this.
 * Changing the source or table while active is therefore a full stop and start. The table listened
 * to is remembered apart from the source, so listeners come off the table they were put on.
 */
#include "social/feed/FeedController.h"

#include "data/cache/CachedTable.h"
#include "data/hub/DataManager.h"
#include "platform/async/Then.h"

#include <QDebug>

namespace {

// The cast is unchecked, so every row of the model has to be a FeedPostItem. The order is the
// entries' own operator<.
bool Newer(QObject* a, QObject* b)
{
    return *static_cast<FeedPostItem*>(a)->Entry() < *static_cast<FeedPostItem*>(b)->Entry();
}

} // namespace

FeedController::FeedController(QObject* parent) : Component(parent), model_(new ObjectListModel(this)) {}

// The listeners capture this controller and must not outlive it. A table destroyed earlier has
// already turned the pointer null.
FeedController::~FeedController()
{
    if (listened_)
        listened_->RemoveListeners(this);
}

// Setting the same source again does not reload the list. Otherwise the restart comes after the
// assignment, because OnEnable reads the source to find its table.
void FeedController::SetSource(FeedSource source)
{
    if (source_ == source)
        return;
    const bool wasActive = IsActive();
    if (wasActive)
        OnDisable();
    source_ = source;
    emit sourceChanged();
    if (wasActive)
        OnEnable();
}

// Unlike SetSource, this restarts an active feed even when the table is the one already shown.
void FeedController::Configure(CachedTable<FeedPostReference>* postTable)
{
    const bool wasActive = IsActive();
    if (wasActive)
        OnDisable();
    postTable_ = postTable;
    source_ = Managed;
    emit sourceChanged();
    if (wasActive)
        OnEnable();
}

// An object of another type casts to null, and the feed then reports that it has no table.
void FeedController::Configure(QObject* postTable)
{
    Configure(dynamic_cast<CachedTable<FeedPostReference>*>(postTable));
}

CachedTable<FeedPostReference>* FeedController::GetFeedTable() const
{
    DataManager* hub = DataManager::Instance();
    switch (source_) {
    case Following: return hub ? hub->FeedTable : nullptr;
    case Personal: return hub ? hub->UserPosts : nullptr;
    case Managed: return postTable_;
    }
    return nullptr;
}

// The first call emits even if the value stays false, since `checked` shares this signal and turns
// true here.
void FeedController::SetHasTable(bool has)
{
    if (hasTable_ == has && checked_)
        return;
    hasTable_ = has;
    checked_ = true;
    emit hasTableChanged();
}

void FeedController::OnEnable()
{
    ++generation_;
    CachedTable<FeedPostReference>* table = GetFeedTable();
    // A guest has no feed: the screen shows why to sign up instead.
    if (!table || !table->GetFirebaseReference()) {
        SetHasTable(false);
        return;
    }
    SetHasTable(true);
    listened_ = table;
    // Both listeners are in place before the first page is requested, so none of its entries is
    // missed.
    table->AddAddedListener(this, [this](const FeedPostHandle& entry) { HandlePostAdded(entry); });
    table->AddDeletedListener(this, [this](const FeedPostHandle& entry) { HandlePostRemoved(entry); });
    table->GetInitValues(initPostCount);
    CancelEmptyPrompt();
    ShowEmptyPromptDelayed();
}

void FeedController::OnDisable()
{
    // Makes removal checks still under way stale, so a late answer cannot touch the list of the
    // next activation.
    ++generation_;
    if (listened_)
        listened_->RemoveListeners(this);
    listened_ = nullptr;
    model_->Clear();
    CancelEmptyPrompt();
    prompt_.Stop();
}

int FeedController::IndexOf(const QString& postID) const
{
    const auto& rows = model_->Rows();
    for (int i = 0; i < rows.size(); ++i)
        if (static_cast<FeedPostItem*>(rows[i])->PostID() == postID)
            return i;
    return -1;
}

void FeedController::HandlePostAdded(const FeedPostHandle& entry)
{
    if (!entry)
        return;
    qWarning().noquote() << QStringLiteral("Getting post ") + entry->ID();
    // Done before the duplicate test: an entry already shown also proves that the feed is not
    // empty.
    CancelEmptyPrompt();
    // An entry that came back into a page's window is already shown.
    if (IndexOf(entry->ID()) >= 0)
        return;
    model_->InsertOrdered(new FeedPostItem(entry), Newer);
}

void FeedController::HandlePostRemoved(const FeedPostHandle& entry)
{
    if (!entry || !listened_)
        return;
    // The table also reports an entry that a newer one pushed out of a full page; only one that is
    // gone from the feed loses its card.
    const auto location = listened_->GetFirebaseReference();
    Backend::Database* db = listened_->GetDatabase();
    if (!location || !db)
        return;
    const int generation = generation_;
    const QString id = entry->ID();
    // The card goes only if the read succeeds and finds nothing; a failed read keeps it. The row
    // is looked up when the answer arrives, as insertions may have moved it meanwhile.
    Then(db->Read(location->Child(id)), this, [this, generation, id](const Backend::ReadResult& read) {
        if (generation != generation_ || !read.status.IsOk() || read.snapshot.Exists())
            return;
        model_->Remove(IndexOf(id));
    });
}

// With 10 cards, index 8 does nothing and index 9 asks for more, starting from the last and so
// oldest entry shown.
void FeedController::HandleScrollAreaChanged(int lastVisibleIndex)
{
    const int count = model_->Count();
    if (!IsActive() || !listened_ || count == 0 || lastVisibleIndex < count - 1)
        return;
    listened_->GetMoreValues(loadMoreCount, static_cast<FeedPostItem*>(model_->At(count - 1))->Entry());
}

// Hides a visible prompt but leaves a running delay alone; that one checks the row count when it
// ends.
void FeedController::CancelEmptyPrompt()
{
    if (!emptyPromptShown_)
        return;
    emptyPromptShown_ = false;
    emit emptyPromptChanged();
}

void FeedController::ShowEmptyPromptDelayed()
{
    prompt_.Stop();
    prompt_ = StartRoutine(PromptAfterDelay());
}

Routine FeedController::PromptAfterDelay()
{
    co_await WaitForSeconds{emptyPromptDelay};
    if (model_->Count() == 0 && !emptyPromptShown_) {
        emptyPromptShown_ = true;
        emit emptyPromptChanged();
    }
}

QList<FeedPostHandle> FeedController::Shown() const
{
    QList<FeedPostHandle> shown;
    for (QObject* row : model_->Rows())
        shown << static_cast<FeedPostItem*>(row)->Entry();
    return shown;
}
