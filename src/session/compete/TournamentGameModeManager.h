#pragma once

#include "data/records/Compete.h"
#include "data/records/HitInfo.h"
#include "session/board/GameModeCycle.h"
#include "session/board/TrainingGameModeManager.h"
#include "session/board/TrainingMultiTargetTimerDisplay.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>

// One player's panel of a board match: the call-out meant for that player, then each shot's score
// and time and, once the FIRE's shots are used, the cycle's points, good or a miss.
class TournamentMultiTargetTimer : public TrainingMultiTargetTimerDisplay {
    Q_OBJECT
    Q_PROPERTY(QString shooterName READ ShooterName NOTIFY changed)
    Q_PROPERTY(QString points READ Points NOTIFY changed)
    Q_PROPERTY(bool pointsShown READ PointsShown NOTIFY changed)
    Q_PROPERTY(bool missed READ Missed NOTIFY changed)
    QML_ELEMENT

public:
    using TrainingMultiTargetTimerDisplay::TrainingMultiTargetTimerDisplay;

    void Setup(const TemplatePointer& session, const Compete::PlayerData& player);
    void ShowPointsUI(int score, float shotTime, int points, bool doneShooting);

    QString ShooterName() const { return shooterName; }
    QString Points() const { return pointsText; }
    bool PointsShown() const { return pointsShown; }
    bool Missed() const { return missed; }

private:
    QString shooterName;
    QString pointsText;
    bool pointsShown = false;
    bool missed = false;
};

// A player's result bubble in free for all: the last shot's score and its time to a tenth.
class CompeteShotTimerControl : public Component {
    Q_OBJECT
    Q_PROPERTY(QString scoreText READ ScoreText NOTIFY onShot)
    Q_PROPERTY(QString timeText READ TimeText NOTIFY onShot)
    QML_ELEMENT

public:
    using Component::Component;
    void OnShot(int score, float time);
    void Clear();
    QString ScoreText() const { return scoreText; }
    QString TimeText() const { return timeText; }

signals:
    void onShot();

private:
    QString scoreText;
    QString timeText;
};

// The game modes of a board match: one READY/FIRE cycle for both players, each with a call-out of
// their own targets (target call-out, critical thinking, whose letter and number never come from
// the same target), the full-screen READY and FIRE of free for all, each shot judged against its
// player's call-out, and the points with the time bonus. It knows which targets are whose.
class TournamentGameModeManager : public GameModeCycle {
    Q_OBJECT
    Q_PROPERTY(TournamentMultiTargetTimer* timerOne READ TimerOne WRITE SetTimerOne NOTIFY partsChanged)
    Q_PROPERTY(TournamentMultiTargetTimer* timerTwo READ TimerTwo WRITE SetTimerTwo NOTIFY partsChanged)
    Q_PROPERTY(CompeteShotTimerControl* controlOne READ ControlOne WRITE SetControlOne NOTIFY partsChanged)
    Q_PROPERTY(CompeteShotTimerControl* controlTwo READ ControlTwo WRITE SetControlTwo NOTIFY partsChanged)
    Q_PROPERTY(bool whiteBackground READ WhiteBackground NOTIFY shownChanged)
    Q_PROPERTY(bool fullFireUI READ FullFireUI NOTIFY shownChanged)
    Q_PROPERTY(QString fireText READ FireText NOTIFY shownChanged)
    QML_ELEMENT

public:
    using TargetInfo = TrainingGameModeManager::TargetInfo;
    static constexpr int totalPlayers = 2;

    explicit TournamentGameModeManager(QObject* parent = nullptr);

    // A match begins: its template, its players in shooting order, each one's targets.
    void SetupGameMode(const TemplatePointer& session, SessionSounds* sounds,
                       const Json::List<Compete::PlayerData>& players, std::array<TargetInfo, 2> targets);
    // Judges the `shotCount`-th shot since FIRE of `player`: its points through `pointsEarned`,
    // the seconds since FIRE as the answer, or -1 for a shot that the mode does not time.
    float OnShot(HitInfo& hit, int player, int shotCount, float maxShotTime, int maxShotTimerBonusPoints,
                 int& pointsEarned);
    int ComputePoints(const HitInfo& info, float maxShotTime, int maxShotTimerBonusPoints, float timeElapsed) const;
    // The first player whose targets hold this name; -1 for none.
    int GetPlayerForTarget(const QString& targetName) const;
    QStringList GetTargetsByPlayer(int playerIndex) const;
    const QStringList& CurrentTargets(int player) const { return currentTargets[size_t(player)]; }

    TournamentMultiTargetTimer* TimerOne() const { return timers[0]; }
    TournamentMultiTargetTimer* TimerTwo() const { return timers[1]; }
    void SetTimerOne(TournamentMultiTargetTimer* value) { SetPart(timers[0], value); }
    void SetTimerTwo(TournamentMultiTargetTimer* value) { SetPart(timers[1], value); }
    CompeteShotTimerControl* ControlOne() const { return controls[0]; }
    CompeteShotTimerControl* ControlTwo() const { return controls[1]; }
    void SetControlOne(CompeteShotTimerControl* value) { SetPart(controls[0], value); }
    void SetControlTwo(CompeteShotTimerControl* value) { SetPart(controls[1], value); }
    bool WhiteBackground() const { return whiteBackground; }
    bool FullFireUI() const { return fullFireUI; }
    QString FireText() const { return fireText; }

signals:
    void shownChanged();

protected:
    bool WaitsForQuiet() const override { return false; }
    void ShowCalls() override;
    void OnBeforeWait() override;
    void ShowFire() override;

private:
    template <typename T>
    void SetPart(QPointer<T>& part, T* value)
    {
        part = value;
        emit partsChanged();
    }
    void DisplayTCO(int player);
    void DisplayCT(int player);
    // Free for all, and a timed template without a game mode, which is judged the same way.
    bool FreeForAllRules() const;

    std::array<QPointer<TournamentMultiTargetTimer>, 2> timers;
    std::array<QPointer<CompeteShotTimerControl>, 2> controls;
    std::array<TargetInfo, 2> targets;
    std::array<QStringList, 2> currentTargets;
    std::array<int, 2> totalPoints{0, 0};
    bool whiteBackground = false;
    bool fullFireUI = false;
    QString fireText;
};
