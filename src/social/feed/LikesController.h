#pragma once

#include "platform/runtime/Component.h"
#include "social/common/FeedPostHandle.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

template <typename T>
class CachedValue;

// The like control of a post: whether the signed-in user likes it, the count, and the pictures of
// up to `maxIcons` likers, the user's own first. While a like is being stored the button cannot
// be pressed again; a like that fails shows the flag as it was.
class LikesController : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariant post READ Post WRITE SetPost NOTIFY postChanged)
    Q_PROPERTY(QString labelText MEMBER labelText)
    Q_PROPERTY(int maxIcons MEMBER maxIcons)
    Q_PROPERTY(bool liked READ Liked NOTIFY likesChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY likesChanged)
    Q_PROPERTY(QString countText READ CountText NOTIFY likesChanged)
    Q_PROPERTY(QStringList likers READ Likers NOTIFY likersChanged)
    QML_ELEMENT

public:
    using Component::Component;
    ~LikesController() override;

    // A format term with the count as {0}.
    QString labelText = QStringLiteral("FEED.LIKE_COUNT");
    int maxIcons = 8;

    QVariant Post() const { return FeedPostHandles::Wrap(postRef_); }
    void SetPost(const QVariant& post) { Configure(FeedPostHandles::Unwrap(post)); }
    void Configure(const FeedPostHandle& postRef);
    void HandleMetaUpdate(const std::shared_ptr<FeedPostLikesMetadata>& meta);
    Q_INVOKABLE void HandleClick();
    void UpdateOwnLike(bool liked);
    void HandleNewLiker(const QString& userID);

    bool Liked() const { return liked_; }
    bool Interactable() const { return interactable_; }
    QString CountText() const { return countText_; }
    // The user ids whose pictures the row shows, in order.
    QStringList Likers() const;

signals:
    void postChanged();
    void likesChanged();
    void likersChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Unlisten();
    void ListenToMeta();
    void SetInteractable(bool on);
    QString OwnID() const;
    Routine Refresh(std::shared_ptr<FeedPostLikesMetadata> meta);
    Routine Toggle(std::shared_ptr<FeedPostLikesMetadata> meta);

    FeedPostHandle postRef_;
    std::shared_ptr<CachedValue<FeedPostLikesMetadata>> metaCache_;
    int metaListener_ = 0;
    int firstValueListener_ = 0;
    std::weak_ptr<FeedPostLikesMetadata> likerSource_;
    int likerListener_ = 0;
    bool ownShown_ = false;
    QStringList others_;
    bool liked_ = false;
    bool interactable_ = false;
    QString countText_;
    RoutineHandle refresh_, toggle_;
};
