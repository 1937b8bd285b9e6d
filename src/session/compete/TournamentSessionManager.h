#pragma once

#include "data/records/Compete.h"
#include "session/compete/CompeteRun.h"
#include "session/engine/ShootingCore.h"
#include "vision/drivers/RenderCamera.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class PlayerOrder;
class RankingsDisplayController;
class SingleTargetCompeteCountdown;
Q_MOC_INCLUDE("session/compete/PlayerOrder.h")
Q_MOC_INCLUDE("session/compete/RankingsDisplayController.h")
Q_MOC_INCLUDE("session/compete/CompeteCountdownTexts.h")

// The engine of a match or tournament on one ringed paper target: two players share the phone
// and take turns. In each match the first player shoots every sub-session, then the second; then
// the winner is shown and the standings charted. Each shot earns its score, plus a time bonus when
// the shot timer runs. The run is stored from the results screen; a stop stores nothing.
class TournamentSessionManager : public ShootingCore {
    Q_OBJECT
    Q_PROPERTY(RenderCamera* renderCamera READ GetRenderCamera WRITE SetRenderCamera NOTIFY partsChanged)
    Q_PROPERTY(SingleTargetCompeteCountdown* matchCountdown MEMBER matchCountdown NOTIFY partsChanged)
    Q_PROPERTY(SingleTargetCompeteCountdown* matchWithStatsCountdown MEMBER matchWithStats NOTIFY partsChanged)
    Q_PROPERTY(SingleTargetCompeteCountdown* tournamentCountdown MEMBER tournamentCountdown NOTIFY partsChanged)
    Q_PROPERTY(
        SingleTargetCompeteCountdown* tournamentWithStatsCountdown MEMBER tournamentWithStats NOTIFY partsChanged)
    Q_PROPERTY(PlayerOrder* playerOrder MEMBER playerOrder NOTIFY partsChanged)
    Q_PROPERTY(RankingsDisplayController* finalChart MEMBER finalChart NOTIFY partsChanged)
    Q_PROPERTY(int maxShotTimerBonusPoints MEMBER maxShotTimerBonusPoints NOTIFY settingsChanged)
    Q_PROPERTY(double victoryTransitionDelay MEMBER victoryTransitionDelay NOTIFY settingsChanged)
    Q_PROPERTY(QString victoryFormat MEMBER victoryFormat NOTIFY settingsChanged)
    Q_PROPERTY(QString resultsFormat MEMBER resultsFormat NOTIFY settingsChanged)
    Q_PROPERTY(QString leaveScene MEMBER leaveScene NOTIFY settingsChanged)
    Q_PROPERTY(bool calibrationUI READ CalibrationUI NOTIFY stateChanged)
    Q_PROPERTY(bool targetVisible READ TargetVisible NOTIFY stateChanged)
    Q_PROPERTY(bool victoryUI READ VictoryUI NOTIFY stateChanged)
    Q_PROPERTY(bool resultsUI READ ResultsUI NOTIFY stateChanged)
    Q_PROPERTY(bool runMissing READ RunMissing NOTIFY stateChanged)
    Q_PROPERTY(bool lastMatch READ LastMatch NOTIFY stateChanged)
    Q_PROPERTY(QString victoryText READ VictoryText NOTIFY stateChanged)
    Q_PROPERTY(QString victoryMatchLabel READ VictoryMatchLabel NOTIFY stateChanged)
    Q_PROPERTY(int winner READ Winner NOTIFY stateChanged)
    Q_PROPERTY(int currentPlayer READ CurrentPlayer NOTIFY stateChanged)
    Q_PROPERTY(int currentMatch READ CurrentMatch NOTIFY stateChanged)
    Q_PROPERTY(int matchCount READ MatchCount NOTIFY stateChanged)
    Q_PROPERTY(QString matchName READ MatchName NOTIFY stateChanged)
    Q_PROPERTY(QStringList playerNames READ PlayerNames NOTIFY stateChanged)
    Q_PROPERTY(QObject* activeCountdown READ ActiveCountdown NOTIFY stateChanged)
    QML_ELEMENT

public:
    explicit TournamentSessionManager(QObject* parent = nullptr);
    ~TournamentSessionManager() override;

    // Stored with the screen.
    SingleTargetCompeteCountdown* matchCountdown = nullptr;
    SingleTargetCompeteCountdown* matchWithStats = nullptr;
    SingleTargetCompeteCountdown* tournamentCountdown = nullptr;
    SingleTargetCompeteCountdown* tournamentWithStats = nullptr;
    PlayerOrder* playerOrder = nullptr;
    RankingsDisplayController* finalChart = nullptr;
    int maxShotTimerBonusPoints = 5;
    double victoryTransitionDelay = 6;
    QString victoryFormat = QStringLiteral("COMPETE.VICTORY_FORMAT");
    QString resultsFormat = QStringLiteral("COMPETE.RESULTS_FORMAT");
    QString leaveScene = QStringLiteral("MenuInterface_Compete");

    // The target and the order are confirmed: the first countdown starts.
    Q_INVOKABLE void EndCalibration();
    // Leaves without storing anything.
    Q_INVOKABLE void StopTraining();
    // The results screen's buttons: the next match (or, after the last, store and leave), or store
    // what was played and leave.
    Q_INVOKABLE void FinalResultContinue();
    Q_INVOKABLE void FinalResultsStop();
    // The victory of the current match at once.
    Q_INVOKABLE void NextMatch();

    RenderCamera* GetRenderCamera() const { return renderCamera; }
    void SetRenderCamera(RenderCamera* camera);
    std::shared_ptr<Compete::Tournament> tournament() const;
    std::shared_ptr<Compete::Match> CurrentMatchRecord() const;
    const Json::List<Compete::PlayerData>& Players() const { return run.players; }
    Json::List<Compete::MatchPlayer> CurrentMatchPlayers() const;

    bool CalibrationUI() const { return calibrationUI; }
    bool TargetVisible() const { return calibrationUI; }
    bool VictoryUI() const { return victoryUI; }
    bool ResultsUI() const { return resultsUI; }
    bool RunMissing() const { return runMissing; }
    bool LastMatch() const { return run.IsLastMatch(currentMatch); }
    QString VictoryText() const { return victoryText; }
    QString VictoryMatchLabel() const { return victoryMatchLabel; }
    int Winner() const { return winner; }
    int CurrentPlayer() const { return currentPlayer; }
    int CurrentMatch() const { return currentMatch; }
    int MatchCount() const { return int(run.templates.size()); }
    QString MatchName() const;
    QStringList PlayerNames() const;
    QObject* ActiveCountdown() const;

signals:
    void stateChanged();
    // The template, the players and the index of the player whose turn comes.
    void setupTraining(const TemplatePointer& session, const Json::List<Compete::PlayerData>& players, int player);
    // The current match's players, whenever their results change.
    void updateUI(const Json::List<Compete::MatchPlayer>& players);
    // False while the target is located, true once it is confirmed.
    void cameraLock(bool locked);

protected:
    void Start() override;
    void Update(double deltaTime) override;

    bool CanTrack() const override { return bool(CurrentDetails()); }
    void RecordShot(const std::shared_ptr<HitInfo>& hit) override;
    int ShotsThisSession() const override;
    void Announce(const HitInfo& hit, bool timed, bool untimed) override;
    void OnSessionStarted() override;
    void NextSession() override;

private:
    void BeginMatch(int index);
    void StartCountdown(bool withStats, int seconds);
    void NextPlayer();
    Routine ShowVictory();
    void Leave(bool store);
    std::shared_ptr<Compete::MatchPlayerDetails> CurrentDetails() const;
    void SetActiveCountdown(SingleTargetCompeteCountdown* value);

    QPointer<RenderCamera> renderCamera;
    QMetaObject::Connection hitConnection;
    CompeteRun run;
    QPointer<SingleTargetCompeteCountdown> activeCountdown;
    int currentMatch = 0;
    int currentPlayer = 0;
    int winner = -1;
    bool calibrationUI = false;
    bool victoryUI = false;
    bool resultsUI = false;
    bool runMissing = false;
    bool left = false;
    QString victoryText;
    QString victoryMatchLabel;
};
