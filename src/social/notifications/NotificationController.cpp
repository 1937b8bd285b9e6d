/*
 * Turns the signed-in user's cached notification list into rows and, separately, into an unread
 * badge. Enabling the screen adds a listener to the list; each list it delivers goes to Rebuild,
 * which reuses entries by notification id, configures them and hands the resulting order to the
 * row model. An entry has its date at once but gets its message and button only when the sender's
 * profile arrives. Answers that come late are dropped by checks on a guarded pointer, the active
 * flag or a request number. Leaving the screen removes the listener and the rows first, and only
 * then marks as read what was shown.
 */
#include "social/notifications/NotificationController.h"

#include "data/cache/CachedTable.h"
#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"
#include "data/records/UserProfile.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Dates.h"
#include "platform/text/Localisation.h"
#include "social/common/FeedPostHandle.h"

#include <QDebug>

#include <algorithm>

namespace UI::Social {

// ---- NotificationEntry ----

NotificationEntry::NotificationEntry(const QString& id, QObject* parent) : QObject(parent), id_(id) {}

NotificationEntry::~NotificationEntry()
{
    Deactivate();
}

QString NotificationEntry::SenderID() const
{
    return notification_ ? notification_->senderID.value_or(QString()) : QString();
}

// Both times are turned to local time before their days are compared, so "today" is the device's
// day: 23:30 UTC on March 3 is 01:30 on March 4 for a device at UTC+2.
QString NotificationEntry::DateText(const QDateTime& at, const QDateTime& now, const QLocale& locale)
{
    const QDateTime local = at.toLocalTime();
    const QString day = local.date() == now.toLocalTime().date() ? Localisation::Text("NOTIFICATIONS.TODAY")
                                                                 : Dates::Long(local.date(), locale);
    return Localisation::Format(Localisation::Text("NOTIFICATIONS.DATE_AT"),
                                {day, locale.toString(local.time(), QStringLiteral("h:mm Ap"))});
}

// Record, callbacks and date are replaced on every accepted call, so a reused row reads the record
// of the newest list. Message and button are left alone, since they come from OnProfileLoad.
bool NotificationEntry::Configure(const std::shared_ptr<Notification>& n, OpenProfile openProfile, OpenPost openPost,
                                  const QDateTime& now)
{
    openProfile_ = std::move(openProfile);
    openPost_ = std::move(openPost);
    notification_ = n;
    if (!n || n->type == NotificationType::Unknown || !IsKnown(n->type)) {
        qWarning().noquote() << QStringLiteral("Message had an unknown type; aborting!");
        return false;
    }
    date_ = DateText(n->CreatedAt(), now);
    // Both flags are set before the listener is added, so an answer delivered during AddListener
    // would end with loading_ false instead of being overwritten.
    if (!configured_) {
        configured_ = true;
        loading_ = true;
        senderProfileContainer_ = DataManager::Instance()->GetOtherUserProfile(n->senderID);
        if (senderProfileContainer_) {
            QPointer<NotificationEntry> self(this);
            profileListener_ =
                senderProfileContainer_->AddListener(this, [self](const std::shared_ptr<UserProfile>& sender) {
                    if (self && self->active_)
                        self->OnProfileLoad(sender);
                });
        }
    }
    emit changed();
    return true;
}

// Runs for each profile the container delivers while the row is active. Without a sender, or
// without a message for this type, the text is empty, but the row still stops loading.
void NotificationEntry::OnProfileLoad(const std::shared_ptr<UserProfile>& sender)
{
    const std::optional<QString> message = sender ? notification_->GetMessage(*sender) : std::nullopt;
    message_ = message.value_or(QString());
    // The ellipsis counts towards the limit: a text of 300 units keeps its first 279 and ends at
    // exactly 280.
    if (message_.size() > kMaxMessageLength)
        message_ = message_.left(kMaxMessageLength - 1) + QChar(0x2026);
    buttonEnabled_ = true;
    switch (notification_->type) {
    case NotificationType::Comment_Recieved:
        buttonShown_ = true;
        buttonText_ = Localisation::Text("NOTIFICATIONS.GO_TO_POST");
        break;
    case NotificationType::FollowRequest_Sent:
        buttonShown_ = true;
        buttonText_ = Localisation::Text("NOTIFICATIONS.ACCEPT");
        break;
    default:
        buttonShown_ = false;
        buttonText_.clear();
        break;
    }
    // The picture is the view's, by the sender's id; the row is ready once it can be read.
    accepted_ = false;
    loading_ = false;
    emit changed();
}

void NotificationEntry::ShowProfile()
{
    if (active_ && openProfile_)
        openProfile_();
}

// buttonShown_ stays false until OnProfileLoad has run, so a press on a row that is still loading
// does nothing. For a comment the payload is handed on as the post's id, or an empty string when
// there is none.
void NotificationEntry::Click()
{
    if (!active_ || !buttonShown_ || !buttonEnabled_ || !notification_)
        return;
    if (notification_->type == NotificationType::Comment_Recieved) {
        if (openPost_)
            openPost_(notification_->payload.value_or(QString()));
    } else if (notification_->type == NotificationType::FollowRequest_Sent) {
        AcceptFollowRequest();
    }
}

void NotificationEntry::AcceptFollowRequest()
{
    if (!active_)
        return;
    // The routine is started with this row as its owner, which is how StopRoutines in Deactivate
    // finds and ends it.
    Runtime::Current().Frames().StartRoutine(this, Accept());
}

Routine NotificationEntry::Accept()
{
    // Disabled before the first wait, so Click refuses further presses while the fetch and the
    // write are under way.
    buttonEnabled_ = false;
    emit changed();
    DataManager* hub = DataManager::Instance();
    const QString sender = SenderID();
    const std::optional<QString> me = hub->UserID();
    const auto follow = hub->GetOurFollowData(sender);
    if (!follow || !me)
        co_return;
    co_await follow->UntilFetch();
    const auto record = follow->Value();
    // Only a request still waiting is accepted: a second press, or one on a request that was
    // accepted meanwhile, changes nothing and sends nothing.
    if (!record || record->followedBy != FollowData::State::Pending)
        co_return;
    // The record's write sends the changed direction alone, with the sender's mirror: our own
    // request to them, if any, stays as it is. A refused write is told to the user by the data
    // layer; the button stays disabled and claims nothing.
    record->followedBy = FollowData::State::Yes;
    if (!co_await YieldTask{follow->WriteChanges()})
        co_return;
    // Reached only once the write has succeeded: the sender must not be told of an acceptance, or
    // given posts, for a follow that was not stored.
    Notification::New(*me, NotificationType::FollowRequest_Accepted, std::nullopt)->Send(sender);
    hub->GiveInitFeedPosts(sender);
    buttonText_ = Localisation::Text("NOTIFICATIONS.ACCEPTED");
    accepted_ = true;
    emit changed();
}

// Can run more than once for a row, as the destructor calls it again after the controller has.
// Zeroing the listener id makes the second call skip the removal.
void NotificationEntry::Deactivate()
{
    active_ = false;
    if (senderProfileContainer_ && profileListener_)
        senderProfileContainer_->RemoveListener(profileListener_);
    profileListener_ = 0;
    // The destructor also comes through here, and the runtime may have ended before the row does.
    if (Runtime::Exists())
        Runtime::Current().Frames().StopRoutines(this);
}

// ---- NotificationRows ----

int NotificationRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant NotificationRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || role != Qt::UserRole)
        return {};
    return QVariant::fromValue(static_cast<QObject*>(rows_.at(index.row())));
}

QHash<int, QByteArray> NotificationRows::roleNames() const
{
    return {{Qt::UserRole, "entry"}};
}

// Edits the model in two passes. With C, B, A shown and D, C, B as `next`, A is removed, D is
// inserted at 0, and C and B then match where they stand. Nothing here moves a row, so those that
// stay must have the same relative order in `next`, and `next` must hold no row twice.
void NotificationRows::Show(const QList<NotificationEntry*>& next)
{
    const QSet<NotificationEntry*> kept(next.begin(), next.end());
    // Walks backwards so that a removal does not shift the indexes still to be visited.
    for (qsizetype i = rows_.size() - 1; i >= 0; --i)
        if (!kept.contains(rows_.at(i))) {
            beginRemoveRows({}, int(i), int(i));
            rows_.removeAt(i);
            endRemoveRows();
        }
    // What is left is in the order of `next`; each new row goes in where it stands there.
    for (qsizetype i = 0; i < next.size(); ++i)
        if (i >= rows_.size() || rows_.at(i) != next.at(i)) {
            beginInsertRows({}, int(i), int(i));
            rows_.insert(i, next.at(i));
            endInsertRows();
        }
}

// ---- NotificationController ----

NotificationController::NotificationController(QObject* parent) : Component(parent) {}

NotificationController::~NotificationController()
{
    if (listened_ && listener_)
        listened_->RemoveListener(listener_);
    // The rows are children of the controller, so those whose deferred deletion has not run by
    // then are deleted along with it.
    DestroyRows();
}

// Starts from nothing, so that shown_ covers this visit alone and ready_ stays false until the
// first list has been built.
void NotificationController::OnEnable()
{
    DestroyRows();
    shown_.clear();
    ready_ = false;
    emit rowsChanged();
    listened_ = DataManager::Instance()->Notifications;
    if (!listened_)
        return;
    QPointer<NotificationController> self(this);
    listener_ = listened_->AddListener(this, [self](const std::shared_ptr<Json::List<Notification>>& list) {
        if (self && self->IsActive())
            self->Rebuild(list);
    });
}

void NotificationController::OnDisable()
{
    // The listener goes first, so the InvokeListeners call inside MarkShownRead has nothing of
    // this screen to rebuild.
    if (listened_ && listener_)
        listened_->RemoveListener(listener_);
    listener_ = 0;
    DestroyRows();
    SetLoadingPost(false);
    // Makes the answer to a post request still under way stale, so it cannot open a post after the
    // screen was left.
    ++postRequest_;
    if (listened_ && !shown_.isEmpty())
        MarkShownRead(*listened_, shown_);
    shown_.clear();
}

// The list is walked from its end and each row is prepended, so the rows come out in the list's
// own order: a, b, c is visited as c, b, a and ends as a, b, c. When an id occurs twice, the later
// occurrence is met first and wins.
void NotificationController::Rebuild(const std::shared_ptr<Json::List<Notification>>& list)
{
    // The previous entries are swapped out and those still listed are taken back one by one; what
    // remains in `old` at the end has left the list.
    std::map<QString, QPointer<NotificationEntry>> old;
    old.swap(entries_);
    QList<NotificationEntry*> order;
    const QDateTime at = now();
    QPointer<NotificationController> self(this);
    if (list)
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            const std::shared_ptr<Notification>& n = *it;
            if (!n || n->ID().isEmpty() || entries_.count(n->ID()))
                continue;
            NotificationEntry* row = nullptr;
            if (auto found = old.find(n->ID()); found != old.end()) {
                row = found->second.data();
                old.erase(found);
            }
            const bool made = !row;
            if (made)
                row = new NotificationEntry(n->ID(), this);
            // Holds the record by value, so it stays alive for as long as the row keeps the
            // callback.
            const auto open = [self, n] {
                if (self)
                    self->ShowProfile(*n);
            };
            const auto post = [self](const QString& postID) {
                if (self)
                    self->ShowPost(postID);
            };
            // A refused row may be a reused one that the model still holds. deleteLater keeps it
            // alive until control returns to the event loop, by which time Show has taken it out.
            if (!row->Configure(n, open, post, at)) {
                row->Deactivate();
                row->deleteLater();
                continue;
            }
            entries_[n->ID()] = row;
            // Ids are only added during a visit, so one whose notification leaves the list stays
            // here; MarkShownRead passes over it because it looks only at listed records.
            shown_.insert(n->ID());
            order.prepend(row);
        }
    // Rows of notifications no longer listed.
    QList<NotificationEntry*> gone;
    for (auto& [id, row] : old)
        if (row)
            gone.append(row.data());
    // The model lets go of the departed rows before they are deactivated and scheduled for
    // deletion, so the view does not keep delegates for them.
    rows_.Show(order);
    for (NotificationEntry* row : gone) {
        row->Deactivate();
        row->deleteLater();
    }
    ready_ = true;
    emit rowsChanged();
}

void NotificationController::DestroyRows()
{
    // A copy, because the next call empties the model's own list. Entries that are tracked but not
    // in the model are added below, so that they are destroyed too.
    QList<NotificationEntry*> rows = rows_.Rows();
    rows_.Show({});
    for (auto& [id, row] : entries_)
        if (row && !rows.contains(row.data()))
            rows.append(row.data());
    entries_.clear();
    for (NotificationEntry* row : rows) {
        row->Deactivate();
        row->deleteLater();
    }
}

void NotificationController::ShowProfile(const Notification& n)
{
    if (IsActive() && n.senderID && !n.senderID->isEmpty())
        emit openProfile(*n.senderID);
}

// Each call takes a new number and only the answer to the latest counts: with request 2 started
// while 1 is pending, the answer to 1 is ignored and the loading flag stays on until 2 answers.
void NotificationController::ShowPost(const QString& postID)
{
    DataManager* hub = DataManager::Instance();
    if (!IsActive() || !hub->UserPosts)
        return;
    SetLoadingPost(true);
    const int request = ++postRequest_;
    QPointer<NotificationController> self(this);
    hub->UserPosts->Get(postID, this, [self, request](const std::shared_ptr<FeedPostReference>& post) {
        if (!self || request != self->postRequest_)
            return;
        // Cleared for a missing post as well, since otherwise the screen would go on showing that
        // it loads.
        self->SetLoadingPost(false);
        if (post && self->IsActive())
            emit self->openPost(FeedPostHandles::Wrap(post));
    });
}

void NotificationController::SetLoadingPost(bool loading)
{
    if (loadingPost_ == loading)
        return;
    loadingPost_ = loading;
    emit loadingPostChanged();
}

// Changes the cached records at once and gathers one path per record, such as "abc/unread" set to
// false for the id "abc", so a single update carries them all. The future is already true when
// nothing needs writing; otherwise it carries the result of the write.
QFuture<bool> MarkShownRead(CachedList<Notification>& notifications, const QSet<QString>& shown)
{
    const auto list = notifications.PeekValue();
    Backend::Updates updates;
    // An id becomes part of a database path here, so one that IsSoundID refuses is left out and
    // its record stays unread.
    if (list)
        for (const auto& n : *list)
            if (n && n->unread && shown.contains(n->ID()) && CachedList<Notification>::IsSoundID(n->ID())) {
                n->unread = false;
                updates.append({n->ID() + QStringLiteral("/unread"), false});
            }
    if (updates.isEmpty())
        return Answer(true);
    const auto location = notifications.GetFirebaseReference();
    Backend::Database* db = notifications.GetDatabase();
    if (!location || !db)
        return notifications.WriteChanges(); // the guest copy, which only this phone keeps
    QFuture<bool> stored = Acknowledge(db->Update(*location, updates), notifications._name());
    // Called without waiting for the write to be acknowledged, so a listening badge recounts from
    // the records just changed.
    notifications.InvokeListeners();
    return stored;
}

// ---- NotificationCounter ----

namespace {
// An unread notification of a kind the screen shows: one it drops could never be read, and would
// hold the badge up for good.
bool Counts(const std::shared_ptr<Notification>& n)
{
    return n && n->unread && IsKnown(n->type) && n->type != NotificationType::Unknown;
}
} // namespace

NotificationCounter::~NotificationCounter()
{
    if (listened_ && listener_)
        listened_->RemoveListener(listener_);
}

QString NotificationCounter::Text() const
{
    // 99 still reads "99"; 100 is the first count to read "+99".
    return count_ > 99 ? QStringLiteral("+99") : QString::number(count_);
}

void NotificationCounter::OnEnable()
{
    // Drops the count of an earlier activation, which would otherwise show until the list is
    // delivered.
    SetCount(0);
    listened_ = DataManager::Instance()->Notifications;
    if (!listened_)
        return;
    QPointer<NotificationCounter> self(this);
    listener_ = listened_->AddListener(this, [self](const std::shared_ptr<Json::List<Notification>>& list) {
        if (!self || !self->IsActive())
            return;
        // An absent list counts as no unread notifications, which hides the badge.
        const auto unread = list ? std::count_if(list->begin(), list->end(),
                                                 [](const std::shared_ptr<Notification>& n) { return Counts(n); })
                                 : 0;
        self->SetCount(int(unread));
    });
}

// count_ keeps its last value here; OnEnable is what resets it.
void NotificationCounter::OnDisable()
{
    if (listened_ && listener_)
        listened_->RemoveListener(listener_);
    listener_ = 0;
}

void NotificationCounter::SetCount(int count)
{
    if (count_ == count)
        return;
    count_ = count;
    emit countChanged();
}

} // namespace UI::Social
