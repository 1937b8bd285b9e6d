#pragma once

#include "data/records/HitInfo.h"
#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"
#include "session/engine/CountdownCore.h"
#include "session/engine/HitZones.h"
#include "session/engine/ShotTimerCircleControl.h"

#include <QPointF>
#include <QVariantList>
#include <QVector3D>

#include <memory>
#include <vector>

class SessionSounds;

// What every engine of a shooting screen shares, a training's or a match's: the countdown before
// each sub-session, shooting on the frame clock with the READY/FIRE cycle, scoring by the first
// zone that holds a hit, the shot and time limits, the miss after the longest wait for a shot, and
// the one end of a sub-session. An engine adds where a shot is recorded, what it sounds like, and
// what happens once a sub-session has ended.
class ShootingCore : public Component {
    Q_OBJECT
    Q_PROPERTY(CountdownCore* countdown MEMBER countdown NOTIFY partsChanged)
    Q_PROPERTY(ShotTimerCircleControl* shotTimer MEMBER shotTimer NOTIFY partsChanged)
    Q_PROPERTY(double maxShotTime MEMBER maxShotTime NOTIFY settingsChanged)
    Q_PROPERTY(int startTimer MEMBER startTimer NOTIFY settingsChanged)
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
    explicit ShootingCore(QObject* parent = nullptr);
    ~ShootingCore() override;

    // Stored with the screen.
    CountdownCore* countdown = nullptr;
    ShotTimerCircleControl* shotTimer = nullptr;
    double maxShotTime = 10;
    int startTimer = 10;
    double zoneScale = 1;

    // A hit at this world point, as the camera driver raises it.
    Q_INVOKABLE void OnShotDetected(QVector3D world);
    // A hit from the camera driver: dropped outside shooting and while READY waits for FIRE,
    // otherwise sounded, scored (ScoreShot) and tracked.
    void TakeHit(const std::shared_ptr<HitInfo>& hit);
    Q_INVOKABLE void OnEndCountdownForStart();
    Q_INVOKABLE void OnEndCountdown();

    void SetZones(std::vector<HitZone> value);
    const std::vector<HitZone>& Zones() const { return zones; }
    void SetSounds(SessionSounds* value) { sounds = value; }
    SessionSounds* Sounds() const { return sounds; }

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

protected:
    // The start countdown of `startTimer` seconds on `countdown`, or the given one.
    void BeginCountdown();
    void BeginCountdown(CountdownCore* which, int seconds);
    void StartSession();
    void TrackShot(const std::shared_ptr<HitInfo>& hit);
    bool HitSessionShotLimit() const;
    // Ends the current sub-session once, whatever the state; NextSession follows.
    void BeginEndSession();

    // The score of a hit that is taken: by default the first of the zones that holds it.
    virtual void ScoreShot(HitInfo& hit);
    // Whether a dropped hit hides the marker; a board's marker stays until the next hit taken.
    bool hideShotOnDroppedHit = true;

    // Where a run keeps its shots. A shot is tracked only while there is a place for it.
    virtual bool CanTrack() const = 0;
    virtual void RecordShot(const std::shared_ptr<HitInfo>& hit) = 0;
    virtual int ShotsThisSession() const = 0;
    // What a tracked shot sounds like: `timed` is false for a shot timed from the previous one,
    // `untimed` true for a shot that the cycle did not time, which counts as a miss.
    virtual void Announce(const HitInfo& hit, bool timed, bool untimed) = 0;
    // When the previous shot was tracked (or the sub-session began), for a shot without the timer.
    virtual double& LastShot() { return lastShotTime; }
    // The shot just tracked ends the sub-session.
    virtual bool SessionOver() const { return HitSessionShotLimit(); }
    // After a shot that did not end the sub-session: the next READY once this FIRE's shots are used.
    virtual void AfterShot(bool timed);
    // Shooting has begun: the panels learn of it.
    virtual void OnSessionStarted() {}
    // Between the end of shooting and NextSession: a training takes its picture here.
    virtual Routine SessionEnded();
    // The next sub-session, or the end of the run.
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
    // The miss of a FIRE that no shot answered in time.
    void TrackMiss();

    // A screen left in mid-run falls silent.
    void OnDisable() override;
    void Update(double deltaTime) override;
    // Counts the frame's time; true when it ended the sub-session on its time limit.
    bool CountTime(double deltaTime);
    void SetPanels(bool countdownPanel, bool trainingPanel, bool info, bool shot);
    void SetShotVisible(bool shot);
    double Now() const;

    SessionSounds* sounds = nullptr;
    // The template being shot.
    TemplatePointer userSession;
    int currentSession = 0;
    int totalSessions = 1;
    bool inSession = false;
    bool ending = false;
    double currentTime = 0;
    double sessionDuration = 0;
    double lastShotTime = 0;
    int shotsSinceShotTimer = 0;

private:
    QVariantList ZoneList() const { return zoneList; }
    void SetZoneList(const QVariantList& list);
    QPointF ZoneCenter() const { return zoneCenter; }
    void SetZoneCenter(QPointF center);
    Routine EndSession();

    QVariantList zoneList;
    QPointF zoneCenter;
    std::vector<HitZone> zones;
    QMetaObject::Connection countdownEnd;
    bool countdownUI = false;
    bool trainingUI = false;
    bool infoPane = false;
    bool shotVisible = false;
};
