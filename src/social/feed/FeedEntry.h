#pragma once

#include "platform/runtime/Component.h"
#include "social/common/FeedPostHandle.h"

#include <QImage>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

struct UserProfile;
template <typename T>
class CachedValue;

// One post card: the poster, the run's title, details, date, distance, average score and shot
// time, its picture at its aspect ratio, the comment count and share. It fills from the entry at
// once (the picture's size included, so the card keeps its height), then from the post and the
// poster as they arrive. A post or poster that cannot be found still ends the loading: the card
// shows what it has and says the rest is unavailable.
class FeedEntry : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariant post READ Post WRITE SetPost NOTIFY postChanged)
    Q_PROPERTY(QString posterID READ PosterID NOTIFY postChanged)
    Q_PROPERTY(QString userName READ UserName NOTIFY posterChanged)
    Q_PROPERTY(bool posterMissing READ PosterMissing NOTIFY posterChanged)
    Q_PROPERTY(bool postMissing READ PostMissing NOTIFY contentChanged)
    Q_PROPERTY(QString sessionName READ SessionName NOTIFY contentChanged)
    Q_PROPERTY(QString details READ Details NOTIFY contentChanged)
    Q_PROPERTY(QString date READ Date NOTIFY contentChanged)
    Q_PROPERTY(QString distance READ Distance NOTIFY contentChanged)
    Q_PROPERTY(QString distanceUnit READ DistanceUnit NOTIFY contentChanged)
    Q_PROPERTY(QString score READ Score NOTIFY contentChanged)
    Q_PROPERTY(QString shotTime READ ShotTime NOTIFY contentChanged)
    Q_PROPERTY(QString commentCount READ CommentCount NOTIFY contentChanged)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY contentChanged)
    Q_PROPERTY(QVariant picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY pictureChanged)
    Q_PROPERTY(double aspectRatio READ AspectRatio NOTIFY sizeChanged)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY loadedChanged)
    QML_ELEMENT

public:
    using Component::Component;

    QVariant Post() const { return FeedPostHandles::Wrap(postRef_); }
    void SetPost(const QVariant& post);
    void Configure(const FeedPostHandle& postRef);

    // Taken only when both values are set and both differ from the current ones.
    void SetDesiredSize(int width, int height);
    Q_INVOKABLE void OpenComments() { emit openComments(Post()); }
    Q_INVOKABLE void OpenProfile();
    Q_INVOKABLE void Share();

    QString PosterID() const;
    QString UserName() const { return userName_; }
    bool PosterMissing() const { return posterMissing_; }
    bool PostMissing() const { return postMissing_; }
    QString SessionName() const { return sessionName_; }
    QString Details() const { return details_; }
    // The card's detail lines: the firearm and the drill, then the game mode, leaving out what
    // the post does not name.
    static QString DetailsText(const QString& firearm, const QString& drill, const QString& gameMode);
    QString Date() const { return date_; }
    QString Distance() const { return distance_; }
    QString DistanceUnit() const { return distanceUnit_; }
    QString Score() const { return score_; }
    QString ShotTime() const { return shotTime_; }
    QString CommentCount() const { return commentCount_; }
    QString ImageUrl() const { return imageUrl_; }
    QVariant Picture() const { return QVariant::fromValue(picture_); }
    bool HasPicture() const { return !picture_.isNull(); }
    double AspectRatio() const { return desiredHeight_ > 0 ? double(desiredWidth_) / desiredHeight_ : 0; }
    bool Loaded() const { return loadedUser_ && loadedPost_; }
    QSize DesiredSize() const { return {desiredWidth_, desiredHeight_}; }

signals:
    void postChanged();
    void posterChanged();
    void contentChanged();
    void pictureChanged();
    void sizeChanged();
    void loadedChanged();
    void openComments(const QVariant& post);
    void openProfile(const QString& userID);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Unlisten();
    void HandlePostChange(const std::shared_ptr<FeedPost>& post);
    void HandlePoster(const std::shared_ptr<UserProfile>& profile);
    void SetLoaded(bool& flag);

    FeedPostHandle postRef_;
    std::shared_ptr<FeedPost> post_;
    int postListener_ = 0;
    int posterListener_ = 0;
    std::shared_ptr<CachedValue<UserProfile>> posterCache_;
    QString userName_, sessionName_, details_, date_, distance_, distanceUnit_, score_, shotTime_, commentCount_,
        imageUrl_;
    QImage picture_;
    bool posterMissing_ = false;
    bool postMissing_ = false;
    bool loadedUser_ = false;
    bool loadedPost_ = false;
    int desiredWidth_ = 0;
    int desiredHeight_ = 0;
    int pictureRequest_ = 0;
};

// A number as the cards show it: one decimal at most ("7", "7.5").
QString SocialNumber(double value);
