#pragma once

#include "data/records/Compete.h"
#include "data/records/RecordPointers.h"
#include "session/compete/FinalCharts.h"
#include "session/compete/RankingsDisplayController.h"
#include "session/engine/CountdownTransition.h"

#include <QPointer>

// What the countdowns between turns and matches show of the coming match, over the one countdown
// of every session screen: match and tournament names, drill, shot timer, distance, whose turn it
// is, and the standings so far on `ranks` (a countdown screen without standings leaves it unset).
class CompeteCountdownTexts : public CountdownTransition {
    Q_OBJECT
    Q_PROPERTY(RankingsDisplayController* ranks READ Ranks WRITE SetRanks NOTIFY partsChanged)
    Q_PROPERTY(QString tournamentNameFormat MEMBER tournamentNameFormat NOTIFY partsChanged)
    Q_PROPERTY(QString matchNameFormat MEMBER matchNameFormat NOTIFY partsChanged)
    Q_PROPERTY(QString tournamentRangeFormat MEMBER tournamentRangeFormat NOTIFY partsChanged)
    Q_PROPERTY(QString tournamentTimerFormat MEMBER tournamentTimerFormat NOTIFY partsChanged)
    Q_PROPERTY(QString tournamentNoTimer MEMBER tournamentNoTimer NOTIFY partsChanged)
    Q_PROPERTY(QString tournamentNameText READ TournamentNameText NOTIFY textsChanged)
    Q_PROPERTY(QString matchNameText READ MatchNameText NOTIFY textsChanged)
    Q_PROPERTY(QString drillText READ DrillText NOTIFY textsChanged)
    Q_PROPERTY(QString rangeText READ RangeText NOTIFY textsChanged)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY textsChanged)
    Q_PROPERTY(QString usernameText READ UsernameText NOTIFY textsChanged)
    Q_PROPERTY(int playerIndex READ PlayerIndex NOTIFY textsChanged)
    QML_ANONYMOUS

public:
    explicit CompeteCountdownTexts(QObject* parent = nullptr);

    QString tournamentNameFormat = QStringLiteral("{0}");
    QString matchNameFormat = QStringLiteral("COMPETE.COUNTDOWN.MATCH_FORMAT");
    QString tournamentRangeFormat = QStringLiteral("COMPETE.COUNTDOWN.RANGE_FORMAT");
    QString tournamentTimerFormat = QStringLiteral("COMPETE.COUNTDOWN.TIMER_FORMAT");
    QString tournamentNoTimer = QStringLiteral("COMPETE.COUNTDOWN.NO_TIMER");

    // The coming match; `playerIndex` -1 names both players.
    void SetupUI(const TemplatePointer& matchTemplate, const Json::List<Compete::PlayerData>& players,
                 int playerIndex = -1, const QString& tournamentName = {});
    void ShowStats(const Compete::Match& match);
    void ShowStats(const Compete::Match& match, int session);
    void ShowStats(const Compete::Tournament& tournament);
    virtual void UpdateMatchName();

    RankingsDisplayController* Ranks() const { return ranks; }
    void SetRanks(RankingsDisplayController* value);
    QString TournamentNameText() const { return tournamentNameText; }
    QString MatchNameText() const { return matchNameText; }
    QString DrillText() const { return drillText; }
    QString RangeText() const { return rangeText; }
    QString TimerText() const { return timerText; }
    QString UsernameText() const { return usernameText; }
    int PlayerIndex() const { return playerIndex; }

signals:
    void partsChanged();
    void textsChanged();

protected:
    void Start() override;

    QString matchName;
    QString tournamentName;
    QString matchNameText;

private:
    QPointer<RankingsDisplayController> ranks;
    QString tournamentNameText;
    QString drillText;
    QString rangeText;
    QString timerText;
    QString usernameText;
    int playerIndex = -1;
};

// One countdown screen of the single-target match: before the first turn, between sub-sessions and
// turns, and between matches; with or without the standings. It leaves what is queued alone, so the
// gunshot of a turn's last shot is heard out.
class SingleTargetCompeteCountdown : public CompeteCountdownTexts {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SingleTargetCompeteCountdown(QObject* parent = nullptr) : CompeteCountdownTexts(parent)
    {
        silencesAudio = false;
    }
};

// The one countdown and break screen of a board match: with or without the standings, the round
// of the match, the lighting, and in a tournament its header and wins so far.
class CompeteCountdown : public CompeteCountdownTexts {
    Q_OBJECT
    Q_PROPERTY(QString tournamentMatchFormat MEMBER tournamentMatchFormat NOTIFY partsChanged)
    Q_PROPERTY(QString tournamentMatchRoundFormat MEMBER tournamentMatchRoundFormat NOTIFY partsChanged)
    Q_PROPERTY(TournamentResultsChartController* trcc MEMBER trcc NOTIFY partsChanged)
    Q_PROPERTY(bool showingStats READ ShowingStats NOTIFY textsChanged)
    Q_PROPERTY(bool isTournament READ IsTournament NOTIFY textsChanged)
    Q_PROPERTY(QString lightingText READ LightingText NOTIFY textsChanged)
    QML_ELEMENT

public:
    using CompeteCountdownTexts::CompeteCountdownTexts;

    QString tournamentMatchFormat = QStringLiteral("COMPETE.COUNTDOWN.MATCH_FORMAT");
    QString tournamentMatchRoundFormat = QStringLiteral("COMPETE.COUNTDOWN.MATCH_ROUND_FORMAT");
    QString tournamentRankings = QStringLiteral("COMPETE.TOURNAMENT_RANKINGS");
    TournamentResultsChartController* trcc = nullptr;

    void isATournament(bool isTourney, const QString& name);
    void SetupBoard(const TemplatePointer& matchTemplate, const Json::List<Compete::PlayerData>& players);
    // The standings of the match so far, and its round: one more than the first player's results.
    void ShowMatchStats(const Compete::Match& match);
    // The tournament's wins so far, on its wins chart.
    void ShowStats(const Compete::Tournament& tournament, const Json::List<Compete::PlayerData>& players);
    using CompeteCountdownTexts::ShowStats;
    void SetTimer(int seconds, bool withStats);
    void ShowStatsPanel(bool flag);
    void UpdateMatchName() override;

    bool ShowingStats() const { return showingStats; }
    bool IsTournament() const { return isTournament; }
    QString LightingText() const { return lightingText; }

private:
    bool showingStats = false;
    bool isTournament = false;
    QString boardTournamentName;
    QString lightingText;
    int roundNumber = 1;
};
