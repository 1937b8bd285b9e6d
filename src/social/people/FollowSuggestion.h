#pragma once

#include "accounts/profile/ProfilePicture.h"
#include "data/records/UserProfile.h"
#include "social/people/FollowButton.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

// One found user as a row: name, picture and follow button; a tap opens their profile. A user
// who turns their profile private leaves the list and does not come back to it.
class FollowSuggestion : public Component {
    Q_OBJECT
    Q_PROPERTY(QString userID READ UserID CONSTANT)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(FollowButton* followButton READ GetFollowButton CONSTANT)
    Q_PROPERTY(UI::ProfilePictureDisplay* picture READ Picture CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the find-friends list")

public:
    FollowSuggestion(std::shared_ptr<CachedValue<UserProfile>> profile, std::function<void()> openProfileCallback,
                     QObject* parent);
    ~FollowSuggestion() override;

    // Shows and follows the profile while the row is active on `item`.
    void Configure(QQuickItem* item);
    Q_INVOKABLE void ShowProfile();
    bool CanRequestFollow() const;
    bool TryRequestFollow();
    bool IsReady() const { return profileReady_ && pictureReady_; }
    // Whether the row is listed: false once its user turned private.
    bool IsListed() const { return !hidden_; }

    QString UserID() const;
    QString Name() const { return name_; }
    bool Loading() const { return !IsReady(); }
    FollowButton* GetFollowButton() const { return followButton_; }
    UI::ProfilePictureDisplay* Picture() const { return picture_; }

signals:
    void changed();
    // The user turned private: the row is no longer shown.
    void hidden();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::shared_ptr<UserProfile>& profile);

    std::shared_ptr<CachedValue<UserProfile>> profile_;
    std::function<void()> openProfileCallback_;
    FollowButton* followButton_;
    UI::ProfilePictureDisplay* picture_;
    int listener_ = 0;
    QString name_;
    bool profileReady_ = false;
    bool pictureReady_ = false;
    bool hidden_ = false;
};
