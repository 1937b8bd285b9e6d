#pragma once

#include "session/engine/ShootingCore.h"

#include <QImage>
#include <QPointer>
#include <QVariantList>

#include <memory>
#include <vector>

class SubSessionPictureSource;

// The engine of a training on the shooting core: one result per sub-session, each shot spoken,
// and at the end of each sub-session the camera area captured with the hits stamped on it. An
// engine of a screen adds how a run starts and what happens after each sub-session.
//
// The camera driver's hits come in through OnShotDetected (the world position) or TakeHit; the
// zones are plain data that the screen binds from its target overlay.
class SessionEngine : public ShootingCore {
    Q_OBJECT
    Q_PROPERTY(QObject* pictures READ Pictures WRITE SetPictures NOTIFY partsChanged)
    Q_PROPERTY(QVariantList disabledDuringScreenshots MEMBER disabledDuringScreenshots NOTIFY partsChanged)
    Q_PROPERTY(QString shotTexture READ ShotTexturePath WRITE SetShotTexturePath NOTIFY settingsChanged)
    Q_PROPERTY(double markerDepth MEMBER markerDepth NOTIFY settingsChanged)
    QML_ANONYMOUS

public:
    explicit SessionEngine(QObject* parent = nullptr);
    ~SessionEngine() override;

    // Stored with the screen.
    QVariantList disabledDuringScreenshots;
    double markerDepth = 0;

    void SetPictureSource(SubSessionPictureSource* source) { pictureSource = source; }
    void SetShotTexture(const QImage& image) { shotImage = image; }

    const std::vector<ResultPointer>& Results() const { return sessions; }
    ResultPointer CurrentResult() const;
    TemplatePointer WorkingCopy() const { return userSession; }

signals:
    // The run's template is known: the screen can name it before the first countdown ends.
    void runPrepared(const TemplatePointer& session);
    void setupTraining(const TemplatePointer& session);
    void updateUI(const ResultPointer& result);
    void endSession();

protected:
    // A run of this template: one result per sub-session; the shot timer is set up.
    void PrepareRun(const TemplatePointer& session, Constants::DistanceType unit);
    // The current result's time, average and score counts, as its sub-session ends.
    void FinishResult();
    Routine TakeHiddenScreenshot();
    void HideObjectsBeforeScreenshot();
    void RestoreHiddenObjects();

    bool CanTrack() const override { return bool(CurrentResult()); }
    void RecordShot(const std::shared_ptr<HitInfo>& hit) override;
    int ShotsThisSession() const override;
    void Announce(const HitInfo& hit, bool timed, bool untimed) override;
    void OnSessionStarted() override;
    Routine SessionEnded() override;

    std::vector<ResultPointer> sessions;
    bool endEarly = false;

private:
    QObject* Pictures() const { return picturesObject; }
    void SetPictures(QObject* object);
    QString ShotTexturePath() const { return shotTexturePath; }
    void SetShotTexturePath(const QString& path);

    QPointer<QObject> picturesObject;
    SubSessionPictureSource* pictureSource = nullptr;
    QString shotTexturePath;
    QImage shotImage;
    std::vector<bool> objectStatesBeforeScreenshot;
};
