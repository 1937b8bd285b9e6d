/*
 * Plays a video file into a sink whose frames go to the base class's queue. The signals are
 * connected before the source is set, so that a problem found while loading is reported.
 */
#include "vision/camera/FileSource.h"

#include <QFileInfo>
#include <QUrl>

FileSource::FileSource(const QString& path, QObject* parent) : CameraSource(parent)
{
    player_.setVideoSink(&sink_);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { Deliver(frame); });
    connect(&player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        if (error == QMediaPlayer::NoError)
            return;
        qWarning().noquote() << "Video file failed:" << text;
        SetProblem("CAMERA.NOT_A_VIDEO");
    });
    // A sound file can load without an error, so the video track is checked once loading is done.
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            SetProblem("CAMERA.FILE_ENDED");
        else if (status == QMediaPlayer::InvalidMedia)
            SetProblem("CAMERA.NOT_A_VIDEO");
        else if (status == QMediaPlayer::LoadedMedia && !player_.hasVideo())
            SetProblem("CAMERA.NOT_A_VIDEO");
    });
    if (!QFileInfo(path).isReadable())
        SetProblem("CAMERA.NOT_A_VIDEO");
    else
        player_.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void FileSource::Start()
{
    // A problem term already set, the end of the file included, keeps the player from starting.
    if (Problem())
        return;
    player_.play();
    SetStarted(true);
}

void FileSource::Stop()
{
    player_.stop();
    SetStarted(false);
}
