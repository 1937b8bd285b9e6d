/*
 * Holds the state of a video panel and tells the screen what to do through signals; the playing
 * itself happens in whoever receives play and stop. Open shows the panel with its thumbnail,
 * ManualPlay starts the clip, and ResetVideoContent closes the panel. Updates run only to count
 * down the time the controls stay visible, and hiding the item while a video is open closes it as
 * well.
 */
#include "ui/widgets/VideoContent.h"

#include "platform/device/Device.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/runtime/Runtime.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

void VideoContent::Open(const QString& title, const QUrl& video, const QUrl& thumbnail)
{
    SetTitle(title);
    SetVideoURL(video);
    SetThumbnail(thumbnail);
    failed_ = false;
    thumbnailShown_ = true;
    shown_ = true;
    emit shownChanged();
    emit stateChanged();
}

void VideoContent::SetTitle(const QString& title)
{
    title_ = title;
    emit configuredChanged();
}

void VideoContent::SetVideoURL(const QUrl& url)
{
    videoURL_ = url;
    configured_ = true;
    emit configuredChanged();
}

void VideoContent::SetThumbnail(const QUrl& url)
{
    thumbnailURL_ = url;
    emit configuredChanged();
}

QUrl VideoContent::PlayableURL(const QUrl& url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return url;
    // The media backends read files; a bundled clip is copied out once.
    const QString resource = QStringLiteral(":") + url.path();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/clips");
    const QString path = folder + QStringLiteral("/") + QFileInfo(resource).fileName();
    const QFileInfo copy(path);
    // A copy of the same size is used again; a missing or different one is written anew. The old
    // file goes first because QFile::copy does not overwrite.
    if (!copy.exists() || copy.size() != QFileInfo(resource).size()) {
        QDir().mkpath(folder);
        QFile::remove(path);
        if (!QFile::copy(resource, path)) {
            qWarning().noquote() << QStringLiteral("The clip %1 cannot be opened").arg(url.toString());
            return {};
        }
    }
    return QUrl::fromLocalFile(path);
}

void VideoContent::ManualPlay()
{
    const QUrl source = PlayableURL(videoURL_);
    // Empty when no address was set or the bundled clip could not be copied; the thumbnail then
    // stays as it was and play is not raised.
    if (source.isEmpty()) {
        ReportFailure(QStringLiteral("video"));
        return;
    }
    thumbnailShown_ = false;
    failed_ = false;
    emit stateChanged();
    SetReceivesUpdates(true);
    emit play(source);
}

void VideoContent::ToggleControlsPanel()
{
    // Acts as a switch: time left means the controls are showing and go away at once, otherwise
    // the full time starts.
    showControlsTimeLeft_ = showControlsTimeLeft_ > 0 ? 0 : showControlsTime;
    SetReceivesUpdates(true);
    emit stateChanged();
}

void VideoContent::ToggleFullScreen()
{
    if (fullScreen_)
        ChangeToPortrait();
    else
        ChangeToLandscape();
}

void VideoContent::ChangeToLandscape()
{
    fullScreen_ = true;
    // A device without orientation control still changes the full-screen state.
    if (ScreenOrientation* orientation = Runtime::Current().GetDevice().GetOrientation())
        orientation->SetLandscape(true);
    emit stateChanged();
}

void VideoContent::ChangeToPortrait()
{
    fullScreen_ = false;
    if (ScreenOrientation* orientation = Runtime::Current().GetDevice().GetOrientation())
        orientation->SetLandscape(false);
    emit stateChanged();
}

void VideoContent::FullScreenBack()
{
    // Has to come first: the reset clears fullScreen_ but does not turn the device back.
    ChangeToPortrait();
    ResetVideoContent();
}

void VideoContent::RestartVideo()
{
    thumbnailShown_ = true;
    emit stateChanged();
}

void VideoContent::ResetVideoContent()
{
    // While stop is raised shown_ is still true, so this flag is what keeps an OnDisable caused by
    // a handler from starting a second reset.
    resetting_ = true;
    emit stop();
    thumbnailShown_ = true;
    showControlsTimeLeft_ = 0;
    fullScreen_ = false;
    shown_ = false;
    emit shownChanged();
    emit stateChanged();
    resetting_ = false;
}

void VideoContent::ReportFailure(const QString& what)
{
    qWarning().noquote() << QStringLiteral("The tutorial's %1 cannot be loaded").arg(what);
    failed_ = true;
    emit stateChanged();
}

void VideoContent::Update(double deltaTime)
{
    // Updates end here, one frame after the time ran out.
    if (showControlsTimeLeft_ <= 0) {
        SetReceivesUpdates(false);
        return;
    }
    showControlsTimeLeft_ -= deltaTime;
    // Raised once, on crossing zero: 0.02 s left and a frame of 0.03 s give -0.01.
    if (showControlsTimeLeft_ <= 0)
        emit stateChanged();
}

void VideoContent::OnDisable()
{
    // Nothing is done for a panel that is not open, so hiding it leaves the device's orientation
    // alone.
    if (configured_ && !resetting_ && shown_) {
        ChangeToPortrait();
        ResetVideoContent();
    }
}
