/*
 * Shows the comments of one feed post as an ordered, paged list and sends new ones. While enabled,
 * the list controller listens to the post's comment table and turns reported comments into rows,
 * and a row follows its writer's profile for the header. The text field tracks whether its text
 * can be sent and emits it trimmed, and the screen controller writes a message to the location
 * given by the same post's table.
 */
#include "social/feed/CommentControllers.h"

#include "data/cache/CachedTable.h"
#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"
#include "data/records/UserProfile.h"
#include "platform/async/Then.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Dates.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QLocale>

CommentListEntry::~CommentListEntry()
{
    // The listener captures this row, so it has to go before the row does.
    if (profile_)
        profile_->RemoveListener(profileListener_);
}

QString CommentListEntry::CommentID() const
{
    return comment_ ? comment_->ID() : QString();
}

QString CommentListEntry::CommenterID() const
{
    return comment_ ? comment_->commenterID.value_or(QString()) : QString();
}

void CommentListEntry::Configure(const std::shared_ptr<FeedPostComment>& comment)
{
    // Compared before comment_ is replaced; the same writer keeps the profile listener already in
    // place.
    const bool sameWriter = comment_ && comment && comment_->commenterID == comment->commenterID;
    comment_ = comment;
    // A megabyte comment would hold the list up: a row lays out a readable length.
    QString text = comment ? comment->comment.value_or(QString()) : QString();
    // A text of exactly MaxShownLength stays whole; a longer one is cut to at most that length,
    // outer blanks dropped, plus one ellipsis character.
    if (text.size() > MaxShownLength)
        text = text.left(MaxShownLength).trimmed() + QChar(0x2026);
    message_ = text;
    loadedComment_ = true;
    if (!sameWriter) {
        if (profile_)
            profile_->RemoveListener(profileListener_);
        loadedHeader_ = false;
        profile_ = DataManager::Instance()->GetOtherUserProfile(CommenterID());
        if (profile_)
            profileListener_ = profile_->AddListener(
                this, [this](const std::shared_ptr<UserProfile>& profile) { HandleProfile(profile); });
        else
            HandleProfile(nullptr);
    } else if (comment_) {
        // No profile lookup runs here, so the name is taken back from the header: "Anna - 3 May"
        // gives "Anna", joined again with the new comment's time.
        SetHeader(header_.section(QStringLiteral(" - "), 0, 0), comment_->CreatedAt());
    }
    emit changed();
}

void CommentListEntry::HandleProfile(const std::shared_ptr<UserProfile>& profile)
{
    SetHeader(profile ? profile->name : Localisation::Text("FEED.UNAVAILABLE_USER"),
              comment_ ? comment_->CreatedAt() : QDateTime());
}

void CommentListEntry::SetHeader(const QString& userName, const QDateTime& postTime)
{
    const QLocale locale(Runtime::Current().Text().Language());
    header_ = Localisation::Format(QStringLiteral("{0} - {1}"), {userName, Dates::Long(postTime.date(), locale)});
    loadedHeader_ = true;
    emit changed();
}

namespace {

bool NewerComment(QObject* a, QObject* b)
{
    // Rows are ordered by the comments' own operator<. Both rows need a comment, which
    // HandleNewComment ensures by configuring an entry before inserting it.
    return *static_cast<CommentListEntry*>(a)->Comment() < *static_cast<CommentListEntry*>(b)->Comment();
}

} // namespace

CommentListController::CommentListController(QObject* parent) : Component(parent), model_(new ObjectListModel(this)) {}

CommentListController::~CommentListController()
{
    if (table_)
        table_->RemoveListeners(this);
}

void CommentListController::SetPost(const QVariant& post)
{
    const FeedPostHandle postRef = FeedPostHandles::Unwrap(post);
    if (postRef == postRef_)
        return;
    // The old table has to be released while table_ still points to it, and OnEnable then starts
    // on the new post. An inactive list only stores the post.
    const bool wasActive = IsActive();
    if (wasActive)
        OnDisable();
    postRef_ = postRef;
    emit postChanged();
    if (wasActive)
        OnEnable();
}

void CommentListController::OnEnable()
{
    if (!postRef_ || table_)
        return;
    table_ = postRef_->GetComments();
    // Both listeners are in place before the first page is requested, so that its comments find
    // them.
    table_->AddAddedListener(this, [this](const auto& comment) { HandleNewComment(comment); });
    table_->AddChangedListener(this, [this](const auto& comment) { HandleChangedComment(comment); });
    table_->GetInitValues(initCommentCount);
}

void CommentListController::OnDisable()
{
    model_->Clear();
    if (!table_)
        return;
    // Listeners go first, so that nothing reaches the emptied list while the table shuts down.
    table_->RemoveListeners(this);
    // The next showing starts again from the first page.
    table_->Disable();
    table_.reset();
}

void CommentListController::HandleNewComment(const std::shared_ptr<FeedPostComment>& comment)
{
    if (!comment)
        return;
    // A comment reported again under an id already listed adds no second row.
    for (QObject* row : model_->Rows())
        if (static_cast<CommentListEntry*>(row)->CommentID() == comment->ID())
            return;
    auto* entry = new CommentListEntry;
    entry->Configure(comment);
    model_->InsertOrdered(entry, NewerComment);
}

void CommentListController::HandleChangedComment(const std::shared_ptr<FeedPostComment>& comment)
{
    if (!comment)
        return;
    for (QObject* row : model_->Rows()) {
        auto* entry = static_cast<CommentListEntry*>(row);
        if (entry->CommentID() == comment->ID()) {
            // The row is refreshed in place and not sorted again.
            entry->Configure(comment);
            return;
        }
    }
    qCritical().noquote() << QStringLiteral("Could not find comment ") + comment->ID();
}

void CommentListController::HandleScrollAreaChanged(int lastVisibleIndex)
{
    const int count = model_->Count();
    // With 20 rows, the next page is requested from index 19 on, and the last row's comment is
    // passed as the point to continue from.
    if (!IsActive() || !table_ || count == 0 || lastVisibleIndex < count - 1)
        return;
    table_->GetMoreValues(loadMoreCount, static_cast<CommentListEntry*>(model_->At(count - 1))->Comment());
}

QList<std::shared_ptr<FeedPostComment>> CommentListController::Shown() const
{
    QList<std::shared_ptr<FeedPostComment>> shown;
    for (QObject* row : model_->Rows())
        shown << static_cast<CommentListEntry*>(row)->Comment();
    return shown;
}

void CommentScreenController::SetPost(const QVariant& post)
{
    postRef_ = FeedPostHandles::Unwrap(post);
    emit postChanged();
}

void CommentScreenController::MakeComment(const QString& commentMessage)
{
    Then(WriteComment(commentMessage), this, [this](bool stored) {
        if (!stored)
            emit commentFailed();
    });
}

QFuture<bool> CommentScreenController::WriteComment(const QString& commentMessage)
{
    DataManager* hub = DataManager::Instance();
    const QString me = hub ? hub->UserID().value_or(QString()) : QString();
    const QString text = commentMessage.trimmed();
    if (!postRef_ || me.isEmpty() || text.isEmpty())
        return Answer(false);
    const auto table = postRef_->GetComments();
    const auto location = table->GetFirebaseReference();
    if (!location)
        return Answer(false);
    const auto comment = FeedPostComment::New(me, text);
    // Copied out now because the continuation runs later, when postRef_ may already be another
    // post.
    const QString postID = postRef_->ID();
    const QString poster = PosterID();
    // Shown when the table's query reports it; the author hears of it only once it is stored.
    return FeedPostComment::Write(postID, poster, comment, location->Child(comment->ID()))
        .then(this, [me, poster, postID](bool stored) {
            // Nobody is notified of a comment on their own post.
            if (stored && poster != me)
                Notification::New(me, NotificationType::Comment_Recieved, postID)->Send(poster);
            return stored;
        });
}

void CommentFieldController::OnEnable()
{
    emit clear();
    ValidateComment(QString());
}

void CommentFieldController::ValidateComment(const QString& comment)
{
    // Stored before the early return: typing on leaves canSend_ true, yet HandleSubmit needs the
    // latest text.
    text_ = comment;
    const bool can = !comment.trimmed().isEmpty();
    if (can == canSend_)
        return;
    canSend_ = can;
    emit canSendChanged();
}

void CommentFieldController::HandleSubmit()
{
    if (!canSend_)
        return;
    // Sent before the reset below, which empties text_ and withdraws canSend_ so that a second
    // submit does nothing.
    emit submit(text_.trimmed());
    emit clear();
    ValidateComment(QString());
}
