#pragma once

#include "platform/runtime/Component.h"
#include "social/common/FeedPostHandle.h"
#include "social/feed/ObjectListModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

struct UserProfile;
template <typename T>
class CachedValue;

// One comment: its writer's name and the day it was written, and its text, cut to what a row
// can sensibly lay out.
class CommentListEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString commentID READ CommentID CONSTANT)
    Q_PROPERTY(QString commenterID READ CommenterID CONSTANT)
    Q_PROPERTY(QString header READ Header NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the comment list")

public:
    static constexpr int MaxShownLength = 2000;
    using QObject::QObject;
    ~CommentListEntry() override;

    void Configure(const std::shared_ptr<FeedPostComment>& comment);
    void SetHeader(const QString& userName, const QDateTime& postTime);
    const std::shared_ptr<FeedPostComment>& Comment() const { return comment_; }

    QString CommentID() const;
    QString CommenterID() const;
    QString Header() const { return header_; }
    QString Message() const { return message_; }
    bool Loaded() const { return loadedHeader_ && loadedComment_; }

signals:
    void changed();

private:
    void HandleProfile(const std::shared_ptr<UserProfile>& profile);

    std::shared_ptr<FeedPostComment> comment_;
    std::shared_ptr<CachedValue<UserProfile>> profile_;
    int profileListener_ = 0;
    QString header_, message_;
    bool loadedHeader_ = false;
    bool loadedComment_ = false;
};

// A post's comments, newest first, in pages: the first `initCommentCount`, then `loadMoreCount`
// more once the last row is in view. A comment written meanwhile stands where its time puts it.
class CommentListController : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariant post READ Post WRITE SetPost NOTIFY postChanged)
    Q_PROPERTY(int initCommentCount MEMBER initCommentCount)
    Q_PROPERTY(int loadMoreCount MEMBER loadMoreCount)
    Q_PROPERTY(ObjectListModel* model READ Model CONSTANT)
    QML_ELEMENT

public:
    explicit CommentListController(QObject* parent = nullptr);
    ~CommentListController() override;

    int initCommentCount = 10;
    int loadMoreCount = 10;

    QVariant Post() const { return FeedPostHandles::Wrap(postRef_); }
    void SetPost(const QVariant& post);
    void HandleNewComment(const std::shared_ptr<FeedPostComment>& comment);
    void HandleChangedComment(const std::shared_ptr<FeedPostComment>& comment);
    Q_INVOKABLE void HandleScrollAreaChanged(int lastVisibleIndex);
    ObjectListModel* Model() const { return model_; }
    QList<std::shared_ptr<FeedPostComment>> Shown() const;

signals:
    void postChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FeedPostHandle postRef_;
    std::shared_ptr<CachedTable<FeedPostComment>> table_;
    ObjectListModel* model_;
};

// The comment screen's logic: writes a comment on its post, and tells the post's author once the
// comment is stored (nobody is told of their own comment).
class CommentScreenController : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariant post READ Post WRITE SetPost NOTIFY postChanged)
    Q_PROPERTY(QString posterID READ PosterID NOTIFY postChanged)
    QML_ELEMENT

public:
    using Component::Component;

    QVariant Post() const { return FeedPostHandles::Wrap(postRef_); }
    void SetPost(const QVariant& post);
    QString PosterID() const { return postRef_ ? postRef_->posterID.value_or(QString()) : QString(); }
    // True once stored; false, with `commentFailed`, when it could not be.
    Q_INVOKABLE void MakeComment(const QString& commentMessage);
    QFuture<bool> WriteComment(const QString& commentMessage);

signals:
    void postChanged();
    void commentFailed();

private:
    FeedPostHandle postRef_;
};

// The comment field's send button: pressable only with some text, which goes out trimmed.
class CommentFieldController : public Component {
    Q_OBJECT
    Q_PROPERTY(bool canSend READ CanSend NOTIFY canSendChanged)
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void ValidateComment(const QString& comment);
    Q_INVOKABLE void HandleSubmit();
    bool CanSend() const { return canSend_; }

signals:
    void canSendChanged();
    void submit(const QString& comment);
    // The field empties.
    void clear();

protected:
    void OnEnable() override;

private:
    QString text_;
    bool canSend_ = false;
};
