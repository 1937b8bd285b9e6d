/*
 * Declares a component that holds two live subscriptions, to a profile and to a follow list, and
 * reduces them to a name, two counts and one loading state. The button and the picture are child
 * objects that live as long as the summary.
 */
#pragma once

#include "accounts/profile/ProfilePicture.h"
#include "data/records/UserProfile.h"
#include "social/people/FollowButton.h"

#include <QtQml/qqmlregistration.h>

// A forward declaration is enough here, since the header only holds a pointer to the list.
template <typename T>
class CachedList;

// The head of another user's profile: name, picture, how many follow them and how many they
// follow, and the follow button. Covered while any of the three is still on its way.
class ProfileSummary : public Component {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(int followers READ Followers NOTIFY changed)
    Q_PROPERTY(int following READ Following NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(FollowButton* followButton READ GetFollowButton CONSTANT)
    Q_PROPERTY(UI::ProfilePictureDisplay* picture READ Picture CONSTANT)
    QML_ELEMENT

public:
    explicit ProfileSummary(QObject* parent = nullptr);
    ~ProfileSummary() override;

    // May be called again for another user or for the same one; null just ends the current
    // subscriptions and leaves the summary loading.
    void Configure(std::shared_ptr<CachedValue<UserProfile>> userCache);

    QString Name() const { return name_; }
    int Followers() const { return followers_; }
    int Following() const { return following_; }
    bool Loading() const { return !(loadedProfile_ && loadedImage_ && loadedFollowers_); }
    FollowButton* GetFollowButton() const { return followButton_; }
    UI::ProfilePictureDisplay* Picture() const { return picture_; }

signals:
    void changed();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StopListening();
    void RequestPicture(const QString& url);

    FollowButton* followButton_;
    UI::ProfilePictureDisplay* picture_;
    std::shared_ptr<CachedValue<UserProfile>> userCache_;
    // Not owned: the summary only adds and removes its listener and does not delete the list.
    CachedList<FollowData>* followData_ = nullptr;
    // Zero means no listener is registered, for both numbers.
    int profileListener_ = 0;
    int followListener_ = 0;
    // Unset until a profile has arrived since the last Configure, which differs from an empty
    // address, used for a user without a picture.
    std::optional<QString> pictureURL_;
    QString name_;
    int followers_ = 0;
    int following_ = 0;
    bool loadedProfile_ = false;
    bool loadedImage_ = false;
    bool loadedFollowers_ = false;
};
