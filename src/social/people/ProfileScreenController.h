#pragma once

#include "data/records/UserProfile.h"
#include "data/social/SocialRecords.h"
#include "platform/runtime/Component.h"
#include "social/feed/FeedController.h"
#include "social/people/ProfileSummary.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

// Another user's profile as an overlay: the summary, and their posts if their profile visibility
// lets us see them, else a prompt saying it does not. The gate is decided once both the profile
// and our follow record have arrived, anew each time the screen becomes active.
class ProfileScreenController : public Component {
    Q_OBJECT
    Q_PROPERTY(QString userID READ UserID WRITE Activate NOTIFY userIDChanged)
    Q_PROPERTY(ProfileSummary* summary MEMBER summary_ NOTIFY summaryChanged)
    Q_PROPERTY(FeedController* feed MEMBER feed_ NOTIFY feedChanged)
    Q_PROPERTY(Shown shown READ GetShown NOTIFY shownChanged)
    QML_ELEMENT

public:
    enum Shown { Nothing, Waiting, Posts, AccessDenied };
    Q_ENUM(Shown)

    explicit ProfileScreenController(QObject* parent = nullptr);
    ~ProfileScreenController() override;

    Q_INVOKABLE void Activate(const QString& userID);
    void Activate(std::shared_ptr<CachedValue<UserProfile>> userProfile);

    QString UserID() const { return userID_; }
    Shown GetShown() const { return shown_; }
    // The table of posts shown; none unless the posts are shown.
    CachedTable<FeedPostReference>* PostTable() const { return posts_; }

signals:
    void userIDChanged();
    void summaryChanged();
    void feedChanged();
    void shownChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddListeners();
    void RemoveListeners();
    void TryShowFeed();
    void SetShown(Shown shown);
    void DropPosts();

    QString userID_;
    QPointer<ProfileSummary> summary_;
    QPointer<FeedController> feed_;
    std::shared_ptr<CachedValue<UserProfile>> userProfile_;
    std::shared_ptr<CachedValue<FollowData>> followData_;
    // Another user's table belongs to `postsOwner_`, which goes with it; one's own is the hub's.
    CachedTable<FeedPostReference>* posts_ = nullptr;
    std::unique_ptr<QObject> postsOwner_;
    int profileListener_ = 0;
    int followListener_ = 0;
    bool loadedProfile_ = false;
    bool loadedFollowData_ = false;
    bool postsOfFriend_ = false;
    Shown shown_ = Nothing;
};
