#pragma once

#include "data/social/SocialRecords.h"
#include "platform/runtime/Component.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The signed-in user's follow relation with one other user, as one button: follow while there is
// none, then pending and following (both disabled, since nothing withdraws a request), or, for the
// signed-in user, the way to their own profile. A guest has no relation: the button is hidden.
class FollowButton : public Component {
    Q_OBJECT
    Q_PROPERTY(QString userID READ UserID WRITE Configure NOTIFY userIDChanged)
    Q_PROPERTY(QString profileScene MEMBER profileScene)
    Q_PROPERTY(Look look READ GetLook NOTIFY changed)
    Q_PROPERTY(bool clickable READ Clickable NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool followDataReady READ FollowDataReady NOTIFY changed)
    Q_PROPERTY(bool isProfileButton READ IsProfileButton NOTIFY changed)
    QML_NAMED_ELEMENT(FollowRelation)

public:
    enum Look { Hidden, Loading, Follow, Pending, Following, Profile };
    Q_ENUM(Look)

    using Component::Component;
    ~FollowButton() override;

    QString profileScene = QStringLiteral("MenuInterface_Profile");

    Q_INVOKABLE void Configure(const QString& userID);
    void Configure(std::shared_ptr<CachedValue<FollowData>> followData);
    // Sends a follow request when there is no relation yet; true when one was sent.
    Q_INVOKABLE bool TryRequestFollow();
    Q_INVOKABLE void Click();

    // The signed-in user's `followerOf` for the other user, once the record has arrived.
    std::optional<FollowData::State> followState() const { return followState_; }
    QString UserID() const { return userID_; }
    Look GetLook() const { return look_; }
    bool Clickable() const { return clickable_; }
    bool IsLoading() const { return look_ == Loading; }
    bool FollowDataReady() const { return followDataReady_; }
    bool IsProfileButton() const { return isProfileButton_; }

signals:
    void userIDChanged();
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BecomeProfileButton();
    void Show(const std::shared_ptr<FollowData>& record);
    void Listen();
    void StopListening();
    void Set(Look look, bool clickable);

    QString userID_;
    std::shared_ptr<CachedValue<FollowData>> followData_;
    int listener_ = 0;
    std::optional<FollowData::State> followState_;
    bool followDataReady_ = false;
    bool isProfileButton_ = false;
    Look look_ = Hidden;
    bool clickable_ = false;
};
