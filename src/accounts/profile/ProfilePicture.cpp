/*
 * Loads profile pictures for display, and lets the signed-in user pick and upload a new one. The
 * display goes from user id to profile to address to image, and a shared request number lets only
 * the latest asked-for answer through. The upload button goes from Pick to LoadImage, which shows
 * the picture, starts the ShowProgress routine and hands the image to storage; HandleUrl takes the
 * result. The two run side by side and meet in isUploading: clearing it ends the routine's waiting
 * loop.
 */
#include "accounts/profile/ProfilePicture.h"

#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"
#include "data/storage/StorageManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace UI {

void ProfilePictureDisplay::OnEnable()
{
    if (!loadActiveUser)
        return;
    DataManager* hub = DataManager::Instance();
    if (hub->IsGuest()) {
        qWarning().noquote() << QStringLiteral("No guest picture yet!");
        return;
    }
    ConfigureWithID(hub->UserID().value_or(QString()));
}

// Clears the picture but leaves request_ alone, so callers that start a new load raise the number
// themselves.
void ProfilePictureDisplay::Hide()
{
    isReady = false;
    picture_ = QImage();
    emit pictureChanged();
}

void ProfilePictureDisplay::ConfigureWithID(const QString& userID)
{
    Hide();
    DataManager* hub = DataManager::Instance();
    // The signed-in user's own profile is the hub's; another user's is read through its own cache.
    std::shared_ptr<Cache<UserProfile>> other;
    Cache<UserProfile>* profile = nullptr;
    if (hub->UserID() == userID)
        profile = hub->UserData;
    else if ((other = hub->GetOtherUserProfile(userID)))
        profile = other.get();
    if (!profile)
        return;
    // Keeps another user's cache alive while its answer is awaited, since the local pointer ends
    // with this call. For the user's own profile it is null, which lets go of the cache held
    // before.
    profile_ = other;
    // Starting from 0, the profile request takes 1, the address request 2 and Show 3, so a late
    // answer to 1 or 2 no longer matches and is dropped.
    const int request = ++request_;
    QPointer<ProfilePictureDisplay> self(this);
    profile->AddOneTimeListener(this, [self, request](const std::shared_ptr<UserProfile>& value) {
        if (!self || !self->IsActive() || request != self->request_)
            return;
        self->ConfigureWithURL(value && value->imageUrl ? *value->imageUrl : QString());
    });
}

void ProfilePictureDisplay::ConfigureWithURL(const QString& pictureURL)
{
    Hide();
    const int request = ++request_;
    QPointer<ProfilePictureDisplay> self(this);
    StorageManager::Instance()->GetPicture(pictureURL, this, [self, request](const QImage& picture) {
        if (!self || !self->IsActive() || request != self->request_)
            return;
        self->Show(picture);
    });
}

void ProfilePictureDisplay::Show(const QImage& picture)
{
    // Outdates loads still under way, so that they can't replace a picture handed over directly.
    ++request_;
    picture_ = picture;
    // True even for a null picture: isReady means an answer came, while HasPicture tells whether
    // there is an image.
    isReady = true;
    emit pictureChanged();
}

} // namespace UI

ProfilePictureUploadButton::ProfilePictureUploadButton(QObject* parent) : Component(parent) {}

void ProfilePictureUploadButton::Awake()
{
    DataManager* hub = DataManager::Instance();
    if (hub->IsGuest())
        return;
    QPointer<ProfilePictureUploadButton> self(this);
    hub->UserData->AddOneTimeListener(this, [self](const std::shared_ptr<UserProfile>& profile) {
        if (!self || !profile || !profile->imageUrl)
            return;
        self->pictureURL_ = *profile->imageUrl;
        StorageManager::Instance()->GetPicture(self->pictureURL_, self, [self](const QImage& picture) {
            // A pick made meanwhile is newer than the stored picture.
            if (!self || self->isUploading || !self->displayedPFP.isNull())
                return;
            self->isDone = !picture.isNull();
            self->isDoneWithVisuals = self->isDone;
            self->SetdisplayedPFP(picture);
        });
    });
}

void ProfilePictureUploadButton::SetdisplayedPFP(const QImage& picture)
{
    displayedPFP = picture;
    emit stateChanged();
}

void ProfilePictureUploadButton::ButtonClickHandler()
{
    if (LoginManager::Instance()->IsSignedInAsGuest() || DataManager::Instance()->IsGuest()) {
        emit guestClick();
        return;
    }
    // One upload at a time, because the earlier picture and the state flags have room for just
    // one.
    if (isUploading)
        return;
    StartRoutine(Pick());
}

Routine ProfilePictureUploadButton::Pick()
{
    Gallery* gallery = Runtime::Current().GetDevice().GetGallery();
    if (!gallery)
        co_return;
    const std::optional<QString> path = co_await YieldTask{gallery->PickImage(QStringLiteral("image/*"), QString())};
    LoadImage(path);
}

void ProfilePictureUploadButton::LoadImage(const std::optional<QString>& path)
{
    qInfo().noquote() << QStringLiteral("Picked ") + path.value_or(QString());
    if (!path || path->isEmpty())
        return;
    // The pixel limit becomes the side of a square: 90000 gives 300. The lower bound of 1 keeps
    // zero or negative limits out of the square root.
    const int maxSide = int(std::sqrt(double(std::max(maxPixelCount, 1))));
    const ImageExtensions::LoadedPicture loaded = ImageExtensions::LoadSquarePicture(*path, maxSide);
    if (loaded.picture.isNull()) {
        errorText_ = Localisation::Text(loaded.error);
        emit stateChanged();
        return;
    }
    const QString uid = LoginManager::Instance()->UserId().value_or(QString());
    errorText_.clear();
    // Saved before SetdisplayedPFP overwrites it, as HandleUrl puts it back when the upload fails.
    earlierPicture_ = displayedPFP;
    // Must be set before ShowProgress starts, whose first loop would otherwise end at once and run
    // the bar to its finish.
    isUploading = true;
    isDone = false;
    uploadFailed_ = false;
    emit uploadStart();
    SetdisplayedPFP(loaded.picture);
    StartRoutine(ShowProgress());
    QPointer<ProfilePictureUploadButton> self(this);
    StorageManager::Instance()->StorePicture(loaded.picture, uid, StorageManager::PictureType::Profile, this,
                                             [self](const std::optional<QString>& url) {
                                                 if (self)
                                                     self->HandleUrl(url);
                                             });
}

void ProfilePictureUploadButton::HandleUrl(const std::optional<QString>& url)
{
    if (url) {
        qInfo().noquote() << QStringLiteral("Uploaded image to ") + *url;
        pictureURL_ = *url;
        if (autoUpdateProfile) {
            LoginManager* login = LoginManager::Instance();
            login->UpdateProfile(login->DisplayName(), QUrl(*url));
            DataManager* hub = DataManager::Instance();
            // The address is written both to the sign-in account above and to the stored profile
            // here.
            hub->UserData->Value()->imageUrl = *url;
            hub->UserData->WriteChanges();
        }
        isDone = true;
    } else {
        qCritical().noquote() << QStringLiteral("Encountered error uploading!");
        uploadFailed_ = true;
        errorText_ = Localisation::Text("PROFILE.PICTURE_UPLOAD_FAILED");
        // The earlier picture is still the stored one.
        displayedPFP = earlierPicture_;
        // After a failure, "done" again means that a picture was there before the attempt.
        isDone = !earlierPicture_.isNull();
    }
    // Cleared after the result fields are set, so that listeners to the two signals below find the
    // outcome complete.
    isUploading = false;
    emit stateChanged();
    emit uploadFinish();
}

void ProfilePictureUploadButton::SetProgress(double value)
{
    progress_ = std::clamp(value, 0.0, 1.0);
    emit progressChanged();
}

Routine ProfilePictureUploadButton::ShowProgress()
{
    FrameLoop& frames = Runtime::Current().Frames();
    isDoneWithVisuals = false;
    progressShown_ = true;
    doneShown_ = false;
    emit stateChanged();
    SetProgress(0);
    double start = frames.Now();
    while (isUploading) {
        // The upload reports no progress, so the bar follows time alone. With the defaults it
        // reads 0.45 after 5 seconds and waits at 0.9 from 10 seconds on.
        SetProgress(initTarget * std::clamp((frames.Now() - start) / initDuration, 0.0, 1.0));
        co_await NextFrame{};
    }
    start = frames.Now();
    const double from = progress_;
    // Fills the rest from wherever the bar stood: from 0.45, halfway through doneDuration gives
    // 0.45 + 0.55 * 0.5 = 0.725. A failed upload skips this, and a duration of zero or less takes
    // t as 1 without dividing.
    while (!uploadFailed_ && progress_ < 1) {
        const double t = doneDuration > 0 ? std::clamp((frames.Now() - start) / doneDuration, 0.0, 1.0) : 1.0;
        SetProgress(from + (1 - from) * t);
        co_await NextFrame{};
    }
    progressShown_ = false;
    // No "done" for an upload that failed.
    doneShown_ = !uploadFailed_;
    isDoneWithVisuals = true;
    emit stateChanged();
    emit finish();
}
