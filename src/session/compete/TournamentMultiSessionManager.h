#pragma once

#include "session/compete/CompeteRun.h"
#include "session/engine/ShootingCore.h"
#include "vision/drivers/MultiTargetRender.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>

class CompeteCountdown;
class MultiFinalChartController;
class MultiTargetCompeteUpperPanelController;
class MultiTargetManipulator;
class PlayerOrder;
class TournamentGameModeManager;
Q_MOC_INCLUDE("session/compete/CompeteCountdownTexts.h")
Q_MOC_INCLUDE("session/compete/FinalCharts.h")
Q_MOC_INCLUDE("session/compete/MultiTargetCompeteUpperPanelController.h")
Q_MOC_INCLUDE("session/compete/PlayerOrder.h")
Q_MOC_INCLUDE("session/compete/TournamentGameModeManager.h")

// The engine of a match or tournament on a board: both players shoot at once, each at the targets
// of their own half (the first in order the left half). A hit belongs to the owner of the target
// that decides it, whoever fired; it earns its score, with the time bonus and the game mode's
// rules when the shot timer runs. A single match is stored after its victory, a tournament from
// its closing charts; a stop stores nothing.
class TournamentMultiSessionManager : public ShootingCore {
    Q_OBJECT
    Q_PROPERTY(bool circles MEMBER circles NOTIFY settingsChanged)
    Q_PROPERTY(
        MultiTargetRender* multiRenderCamera READ MultiRenderCamera WRITE SetMultiRenderCamera NOTIFY partsChanged)
    Q_PROPERTY(TournamentGameModeManager* tournamentGameModeManager MEMBER gameModes NOTIFY partsChanged)
    Q_PROPERTY(CompeteCountdown* competeCountdown MEMBER competeCountdown NOTIFY partsChanged)
    Q_PROPERTY(PlayerOrder* playerOrder MEMBER playerOrder NOTIFY partsChanged)
    Q_PROPERTY(MultiTargetCompeteUpperPanelController* upperPanel MEMBER upperPanel NOTIFY partsChanged)
    Q_PROPERTY(MultiFinalChartController* mfcc MEMBER mfcc NOTIFY partsChanged)
    Q_PROPERTY(int maxShotTimerBonusPoints MEMBER maxShotTimerBonusPoints NOTIFY settingsChanged)
    Q_PROPERTY(double victoryTransitionDelay MEMBER victoryTransitionDelay NOTIFY settingsChanged)
    Q_PROPERTY(QString victoryFormat MEMBER victoryFormat NOTIFY settingsChanged)
    Q_PROPERTY(QString leaveScene MEMBER leaveScene NOTIFY settingsChanged)
    Q_PROPERTY(bool calibrationUI READ CalibrationUI NOTIFY stateChanged)
    Q_PROPERTY(bool targetVisible READ TargetVisible NOTIFY stateChanged)
    Q_PROPERTY(bool victoryUI READ VictoryUI NOTIFY stateChanged)
    Q_PROPERTY(bool finalChartsUI READ FinalChartsUI NOTIFY stateChanged)
    Q_PROPERTY(bool runMissing READ RunMissing NOTIFY stateChanged)
    Q_PROPERTY(QString victoryText READ VictoryText NOTIFY stateChanged)
    Q_PROPERTY(int winner READ Winner NOTIFY stateChanged)
    Q_PROPERTY(int currentMatch READ CurrentMatch NOTIFY stateChanged)
    Q_PROPERTY(int matchCount READ MatchCount NOTIFY stateChanged)
    Q_PROPERTY(QString matchName READ MatchName NOTIFY stateChanged)
    Q_PROPERTY(QStringList playerNames READ PlayerNames NOTIFY stateChanged)
    // Each player's last score in this sub-session, empty before their first shot.
    Q_PROPERTY(QStringList lastScores READ LastScores NOTIFY shotTracked)
    QML_ELEMENT

public:
    explicit TournamentMultiSessionManager(QObject* parent = nullptr);
    ~TournamentMultiSessionManager() override;

    // Stored with the screen.
    bool circles = true;
    TournamentGameModeManager* gameModes = nullptr;
    CompeteCountdown* competeCountdown = nullptr;
    PlayerOrder* playerOrder = nullptr;
    MultiTargetCompeteUpperPanelController* upperPanel = nullptr;
    MultiFinalChartController* mfcc = nullptr;
    int maxShotTimerBonusPoints = 5;
    double victoryTransitionDelay = 6;
    QString victoryFormat = QStringLiteral("COMPETE.VICTORY_FORMAT");
    QString leaveScene = QStringLiteral("MenuInterface_Compete");

    // A hit from the board driver.
    void OnShotDetected(const HitPointer& hit);
    // The board and the order are confirmed: the first countdown starts.
    Q_INVOKABLE void EndCalibration();
    // The closing charts' button: stores the tournament and leaves.
    Q_INVOKABLE void EndTournament();
    // Leaves without storing anything.
    Q_INVOKABLE void StopTraining();
    // The victory of the current match at once.
    Q_INVOKABLE void NextMatch();

    MultiTargetRender* MultiRenderCamera() const { return multiRenderCamera; }
    void SetMultiRenderCamera(MultiTargetRender* camera);
    std::shared_ptr<Compete::Tournament> tournament() const { return run.tournament(); }
    std::shared_ptr<Compete::Match> CurrentMatchRecord() const { return run.Match(currentMatch); }
    const Json::List<Compete::PlayerData>& Players() const { return run.players; }
    // Which player owns the target of this name; -1 for none.
    int OwnerOf(const QString& targetName) const;

    bool CalibrationUI() const { return calibrationUI; }
    bool TargetVisible() const;
    bool VictoryUI() const { return victoryUI; }
    bool FinalChartsUI() const { return finalChartsUI; }
    bool RunMissing() const { return runMissing; }
    QString VictoryText() const { return victoryText; }
    int Winner() const { return winner; }
    int CurrentMatch() const { return currentMatch; }
    int MatchCount() const { return int(run.templates.size()); }
    QString MatchName() const { return userSession ? userSession->name : QString(); }
    QStringList PlayerNames() const { return run.Names(); }
    QStringList LastScores() const { return lastScores; }

signals:
    void stateChanged();
    void shotTracked();
    // The match template and the players, before each match's shooting.
    void setupTraining(const TemplatePointer& session, const Json::List<Compete::PlayerData>& players);
    // The current match, whenever its results change.
    void updateUI(const std::shared_ptr<Compete::Match>& match);

protected:
    void Start() override;
    void Update(double deltaTime) override;

    bool CanTrack() const override { return bool(CurrentDetails(trackingPlayer)); }
    void RecordShot(const std::shared_ptr<HitInfo>& hit) override;
    int ShotsThisSession() const override;
    void Announce(const HitInfo& hit, bool timed, bool untimed) override;
    double& LastShot() override { return lastShotByPlayer[size_t(trackingPlayer)]; }
    bool SessionOver() const override;
    void AfterShot(bool timed) override;
    void OnSessionStarted() override;
    Routine SessionEnded() override;
    void NextSession() override;

    bool Timed() const override;
    bool WaitingForFire() const override;
    void StartFireCycle(bool useReadyDelay) override;
    void CancelFireCycle() override;
    float TimeSinceFire() const override;
    int ShotsPerFire() const override;
    float TimeShot(HitInfo& hit) override;

private:
    void BeginMatch(int index);
    // The countdown of a match's start, its texts and the game modes set for its template.
    void SetupMatch();
    bool ReachedSessionShotLimit(int player) const;
    std::shared_ptr<Compete::MatchPlayerDetails> CurrentDetails(int player) const;
    MultiTargetManipulator* Targets() const;
    Routine ShowVictory();
    void Leave(bool store);

    QPointer<MultiTargetRender> multiRenderCamera;
    QMetaObject::Connection boardHits;
    CompeteRun run;
    std::array<double, 2> lastShotByPlayer{0, 0};
    std::array<int, 2> shotsSince{0, 0};
    int shotTimersShown = 0;
    int trackingPlayer = 0;
    int pendingPoints = 0;
    int currentMatch = 0;
    int winner = -1;
    bool calibrationUI = false;
    bool victoryUI = false;
    bool finalChartsUI = false;
    bool runMissing = false;
    bool left = false;
    QString victoryText;
    QStringList lastScores{QString(), QString()};
};
