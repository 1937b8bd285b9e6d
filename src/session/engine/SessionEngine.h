#pragma once

#include "data/records/HitInfo.h"
#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"
#include "session/engine/CountdownCore.h"
#include "session/engine/HitZones.h"
#include "session/engine/ShotTimerCircleControl.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QVariantList>
#include <QVector3D>

#include <memory>
#include <vector>

class SessionSounds;
class SubSessionPictureSource;

// What every session engine shares: the countdown before each sub-session, shooting on the frame
// clock with the shot timer, scoring by the first zone that holds a hit, the shot and time limits,
// the miss after the longest wait for a shot, and the end of a sub-session with its stamped picture.
// An engine of a screen adds how a run starts and what happens after each sub-session.
//
// The camera driver's hits come in through OnShotDetected (the world position) or TakeHit; the
// zones are plain data that the screen binds from its target overlay.
class SessionEngine : public Component {
    Q_OBJECT
    Q_PROPERTY(CountdownCore* countdown MEMBER countdown NOTIFY partsChanged)
    Q_PROPERTY(ShotTimerCircleControl* shotTimer MEMBER shotTimer NOTIFY partsChanged)
    Q_PROPERTY(QObject* pictures READ Pictures WRITE SetPictures NOTIFY partsChanged)
    Q_PROPERTY(QVariantList disabledDuringScreenshots MEMBER disabledDuringScreenshots NOTIFY partsChanged)
    Q_PROPERTY(double maxShotTime MEMBER maxShotTime NOTIFY settingsChanged)
    Q_PROPERTY(int startTimer MEMBER startTimer NOTIFY settingsChanged)
    Q_PROPERTY(QString shotTexture READ ShotTexturePath WRITE SetShotTexturePath NOTIFY settingsChanged)
    Q_PROPERTY(double markerDepth MEMBER markerDepth NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList zones READ ZoneList WRITE SetZoneList NOTIFY zonesChanged)
    Q_PROPERTY(QPointF zoneCenter READ ZoneCenter WRITE SetZoneCenter NOTIFY zonesChanged)
    Q_PROPERTY(double zoneScale MEMBER zoneScale NOTIFY zonesChanged)
    Q_PROPERTY(bool countdownUI READ CountdownUI NOTIFY panelsChanged)
    Q_PROPERTY(bool trainingUI READ TrainingUI NOTIFY panelsChanged)
    Q_PROPERTY(bool infoPane READ InfoPane NOTIFY panelsChanged)
    Q_PROPERTY(bool shotVisible READ ShotVisible NOTIFY panelsChanged)
    Q_PROPERTY(bool inSession READ InSession NOTIFY panelsChanged)
    Q_PROPERTY(bool ending READ IsEnding NOTIFY panelsChanged)
    Q_PROPERTY(int currentSession READ CurrentSessionIndex NOTIFY panelsChanged)
    Q_PROPERTY(int totalSessions READ TotalSessions NOTIFY panelsChanged)
    QML_ANONYMOUS

public:
    explicit SessionEngine(QObject* parent = nullptr);
    ~SessionEngine() override;

    // Stored with the screen.
    CountdownCore* countdown = nullptr;
    ShotTimerCircleControl* shotTimer = nullptr;
    QVariantList disabledDuringScreenshots;
    double maxShotTime = 10;
    int startTimer = 10;
    double markerDepth = 0;
    double zoneScale = 1;

    // A hit at this world point, as the camera driver raises it.
    Q_INVOKABLE void OnShotDetected(QVector3D world);
    void TakeHit(const std::shared_ptr<HitInfo>& hit);
    Q_INVOKABLE void OnEndCountdownForStart();
    Q_INVOKABLE void OnEndCountdown();

    void SetZones(std::vector<HitZone> value);
    const std::vector<HitZone>& Zones() const { return zones; }
    void SetPictureSource(SubSessionPictureSource* source) { pictureSource = source; }
    void SetShotTexture(const QImage& image) { shotImage = image; }
    void SetSounds(SessionSounds* value) { sounds = value; }
    SessionSounds* Sounds() const { return sounds; }

    const std::vector<ResultPointer>& Results() const { return sessions; }
    ResultPointer CurrentResult() const;
    TemplatePointer WorkingCopy() const { return userSession; }
    bool InSession() const { return inSession; }
    bool IsEnding() const { return ending; }
    double CurrentTime() const { return currentTime; }
    int CurrentSessionIndex() const { return currentSession; }
    int TotalSessions() const { return totalSessions; }
    bool CountdownUI() const { return countdownUI; }
    bool TrainingUI() const { return trainingUI; }
    bool InfoPane() const { return infoPane; }
    bool ShotVisible() const { return shotVisible; }

    // Whole seconds from frame time, halves to the even second.
    static int RoundHalfEven(double seconds);

signals:
    void partsChanged();
    void settingsChanged();
    void zonesChanged();
    void panelsChanged();
    // The run's template is known: the screen can name it before the first countdown ends.
    void runPrepared(const TemplatePointer& session);
    void setupTraining(const TemplatePointer& session);
    void updateUI(const ResultPointer& result);
    void endSession();

protected:
    // A run of this template: one result per sub-session; the shot timer is set up.
    void PrepareRun(const TemplatePointer& session, Constants::DistanceType unit);
    void BeginCountdown();
    void StartSession();
    void TrackShot(const std::shared_ptr<HitInfo>& hit);
    bool HitSessionShotLimit() const;
    // Ends the current sub-session once, whatever the state; the picture step follows.
    void BeginEndSession();
    Routine EndSession();
    // The current result's time, average and score counts, as its sub-session ends.
    void FinishResult();
    Routine TakeHiddenScreenshot();
    void HideObjectsBeforeScreenshot();
    void RestoreHiddenObjects();
    // After the picture: the next sub-session, or the end of the run.
    virtual void NextSession() = 0;

    // The READY/FIRE cycle, the shot timer's unless an engine runs its own.
    virtual bool Timed() const;
    virtual bool WaitingForFire() const;
    virtual void StartFireCycle(bool useReadyDelay);
    virtual void CancelFireCycle();
    virtual float TimeSinceFire() const;
    virtual int ShotsPerFire() const;
    // The seconds since FIRE, or -1 when the shot is not timed: it then counts as a miss.
    virtual float TimeShot(HitInfo& hit);

    void Update(double deltaTime) override;
    void SetPanels(bool countdownPanel, bool trainingPanel, bool info, bool shot);
    void SetShotVisible(bool shot);
    double Now() const;

    SessionSounds* sounds = nullptr;
    TemplatePointer userSession;
    std::vector<ResultPointer> sessions;
    int currentSession = 0;
    int totalSessions = 1;
    bool inSession = false;
    bool endEarly = false;
    bool ending = false;
    double currentTime = 0;
    double sessionDuration = 0;
    double lastShotTime = 0;
    int shotsSinceShotTimer = 0;

private:
    QObject* Pictures() const { return picturesObject; }
    void SetPictures(QObject* object);
    QString ShotTexturePath() const { return shotTexturePath; }
    void SetShotTexturePath(const QString& path);
    QVariantList ZoneList() const { return zoneList; }
    void SetZoneList(const QVariantList& list);
    QPointF ZoneCenter() const { return zoneCenter; }
    void SetZoneCenter(QPointF center);
    void TrackMiss();

    QPointer<QObject> picturesObject;
    SubSessionPictureSource* pictureSource = nullptr;
    QString shotTexturePath;
    QImage shotImage;
    QVariantList zoneList;
    QPointF zoneCenter;
    std::vector<HitZone> zones;
    std::vector<bool> objectStatesBeforeScreenshot;
    QMetaObject::Connection countdownEnd;
    bool countdownUI = false;
    bool trainingUI = false;
    bool infoPane = false;
    bool shotVisible = false;
};
