#pragma once

#include "platform/runtime/Component.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The tutorial video panel: its title and thumbnail, a tap on the thumbnail to play, the player's
// controls for a while after a tap on the picture, landscape while full screen, and a reset to
// the list on the back key. Playing itself is the screen's media player; this decides when.
class VideoContent : public Component {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ Title NOTIFY configuredChanged)
    Q_PROPERTY(QUrl videoURL READ VideoURL NOTIFY configuredChanged)
    Q_PROPERTY(QUrl thumbnailURL READ ThumbnailURL NOTIFY configuredChanged)
    Q_PROPERTY(bool configured READ Configured NOTIFY configuredChanged)
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
    Q_PROPERTY(bool thumbnailShown READ ThumbnailShown NOTIFY stateChanged)
    Q_PROPERTY(bool controlsShown READ ControlsShown NOTIFY stateChanged)
    Q_PROPERTY(bool fullScreen READ FullScreen NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ Failed NOTIFY stateChanged)
    Q_PROPERTY(double showControlsTime MEMBER showControlsTime)
    QML_ELEMENT

public:
    using Component::Component;

    double showControlsTime = 2.0;

    // A tutorial button: what to show, and the panel over the list.
    Q_INVOKABLE void Open(const QString& title, const QUrl& video, const QUrl& thumbnail);
    Q_INVOKABLE void SetTitle(const QString& title);
    Q_INVOKABLE void SetVideoURL(const QUrl& url);
    Q_INVOKABLE void SetThumbnail(const QUrl& url);
    Q_INVOKABLE void ManualPlay();
    Q_INVOKABLE void ToggleControlsPanel();
    Q_INVOKABLE void ToggleFullScreen();
    Q_INVOKABLE void FullScreenBack();
    Q_INVOKABLE void ChangeToLandscape();
    Q_INVOKABLE void ChangeToPortrait();
    Q_INVOKABLE void RestartVideo();
    Q_INVOKABLE void ResetVideoContent();
    // What the player or the picture could not load: the panel says so and keeps the way back.
    Q_INVOKABLE void ReportFailure(const QString& what);

    // A clip bundled with the app, as a file the media player can open.
    static QUrl PlayableURL(const QUrl& url);

    QString Title() const { return title_; }
    QUrl VideoURL() const { return videoURL_; }
    QUrl ThumbnailURL() const { return thumbnailURL_; }
    bool Configured() const { return configured_; }
    bool Shown() const { return shown_; }
    bool ThumbnailShown() const { return thumbnailShown_; }
    bool ControlsShown() const { return showControlsTimeLeft_ > 0; }
    bool FullScreen() const { return fullScreen_; }
    bool Failed() const { return failed_; }

signals:
    void configuredChanged();
    void shownChanged();
    void stateChanged();
    // The screen's player starts this address, or resumes it.
    void play(const QUrl& source);
    void stop();

protected:
    void Update(double deltaTime) override;
    void OnDisable() override;

private:
    QString title_;
    QUrl videoURL_, thumbnailURL_;
    double showControlsTimeLeft_ = 0;
    bool configured_ = false;
    bool shown_ = false;
    bool thumbnailShown_ = true;
    bool fullScreen_ = false;
    bool failed_ = false;
    bool resetting_ = false;
};
