#pragma once

#include "platform/runtime/Component.h"

#include <QImage>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

template <typename V>
class Cache;
struct UserProfile;

namespace UI {

// One user's picture, found by user id or by address; without one the screen shows its
// placeholder. `loadActiveUser` shows the signed-in user's each time it is shown.
class ProfilePictureDisplay : public Component {
    Q_OBJECT
    Q_PROPERTY(bool loadActiveUser MEMBER loadActiveUser)
    Q_PROPERTY(QVariant picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool isReady READ IsReady NOTIFY pictureChanged)
    QML_ELEMENT

public:
    using Component::Component;

    bool loadActiveUser = false;

    Q_INVOKABLE void ConfigureWithID(const QString& userID);
    Q_INVOKABLE void ConfigureWithURL(const QString& pictureURL);
    // Shows a picture that is already in memory (one just picked).
    void Show(const QImage& picture);

    QVariant Picture() const { return QVariant::fromValue(picture_); }
    bool HasPicture() const { return !picture_.isNull(); }
    bool IsReady() const { return isReady; }

signals:
    void pictureChanged();

protected:
    void OnEnable() override;

private:
    void Hide();

    QImage picture_;
    bool isReady = false;
    // The profile being waited for: its answer is taken only while it is the last asked.
    std::shared_ptr<Cache<UserProfile>> profile_;
    int request_ = 0;
};

} // namespace UI

// The signed-in user's own picture: picked from the gallery, cut to a centred square over black,
// shown at once and uploaded as "Profile/<uid>.jpg" with a progress bar; its address then goes
// into the profile and the account. A failed upload says so and brings the earlier picture back.
class ProfilePictureUploadButton : public Component {
    Q_OBJECT
    Q_PROPERTY(int maxPixelCount MEMBER maxPixelCount)
    Q_PROPERTY(bool autoUpdateProfile MEMBER autoUpdateProfile)
    Q_PROPERTY(double initDuration MEMBER initDuration)
    Q_PROPERTY(double initTarget MEMBER initTarget)
    Q_PROPERTY(double doneDuration MEMBER doneDuration)
    Q_PROPERTY(QVariant picture READ Picture NOTIFY stateChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY stateChanged)
    Q_PROPERTY(bool isUploading READ IsUploading NOTIFY stateChanged)
    Q_PROPERTY(bool isDone READ IsDone NOTIFY stateChanged)
    Q_PROPERTY(bool isDoneWithVisuals READ IsDoneWithVisuals NOTIFY stateChanged)
    Q_PROPERTY(bool progressShown READ ProgressShown NOTIFY stateChanged)
    Q_PROPERTY(bool doneShown READ DoneShown NOTIFY stateChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY stateChanged)
    Q_PROPERTY(QString PictureURL READ PictureURL NOTIFY stateChanged)
    QML_ELEMENT

public:
    explicit ProfilePictureUploadButton(QObject* parent = nullptr);

    // The picked photo is read with at most this many pixels.
    int maxPixelCount = 90000;
    bool autoUpdateProfile = true;
    double initDuration = 10;
    double initTarget = 0.9;
    double doneDuration = 0.5;

    Q_INVOKABLE void ButtonClickHandler();
    void LoadImage(const std::optional<QString>& path);
    // The answer of the upload: the address, or none when it failed.
    void HandleUrl(const std::optional<QString>& url);
    void SetdisplayedPFP(const QImage& picture);

    QVariant Picture() const { return QVariant::fromValue(displayedPFP); }
    bool HasPicture() const { return !displayedPFP.isNull(); }
    bool IsUploading() const { return isUploading; }
    bool IsDone() const { return isDone; }
    bool IsDoneWithVisuals() const { return isDoneWithVisuals; }
    bool ProgressShown() const { return progressShown_; }
    bool DoneShown() const { return doneShown_; }
    double Progress() const { return progress_; }
    QString ErrorText() const { return errorText_; }
    QString PictureURL() const { return pictureURL_; }

signals:
    void stateChanged();
    void progressChanged();
    void uploadStart();
    void uploadFinish();
    void guestClick();
    void finish();

protected:
    void Awake() override;

private:
    Routine Pick();
    Routine ShowProgress();
    void SetProgress(double value);

    QImage displayedPFP;
    QImage earlierPicture_;
    QString pictureURL_;
    QString errorText_;
    bool isUploading = false;
    bool isDone = false;
    bool isDoneWithVisuals = false;
    bool uploadFailed_ = false;
    bool progressShown_ = false;
    bool doneShown_ = false;
    double progress_ = 0;
};
