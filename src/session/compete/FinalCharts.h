#pragma once

#include "data/records/Compete.h"
#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RankingsDisplayController;
class TournamentMultiSessionManager;
Q_MOC_INCLUDE("session/compete/RankingsDisplayController.h")
Q_MOC_INCLUDE("session/compete/TournamentMultiSessionManager.h")

// The wins table of a tournament: the player with more wins first, the tournament's first player
// on a tie.
class TournamentResultsChartController : public Component {
    Q_OBJECT
    Q_PROPERTY(QString chartTitleText READ ChartTitle NOTIFY shown)
    // Two rows of name, wins and player (the place in the match).
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY shown)
    QML_ELEMENT

public:
    using Component::Component;
    void ShowChart(const Compete::Tournament& tournament, const Json::List<Compete::PlayerData>& players,
                   const QString& chartTitle);
    QString ChartTitle() const { return title; }
    QVariantList Rows() const { return rows; }

signals:
    void shown();

private:
    QString title;
    QVariantList rows;
};

// The closing screen of a board tournament: one standings card per match, then the wins table.
class MultiFinalChartController : public Component {
    Q_OBJECT
    // Per match: title and the card's rows, as a RankingsDisplayController shows them.
    Q_PROPERTY(QVariantList charts READ Charts NOTIFY shown)
    Q_PROPERTY(TournamentResultsChartController* tournamentResultsChart MEMBER tournamentResultsChart NOTIFY shown)
    QML_ELEMENT

public:
    using Component::Component;
    TournamentResultsChartController* tournamentResultsChart = nullptr;

    void ShowMatches(const Compete::Tournament& tournament, const Json::List<Compete::PlayerData>& playerData);
    QVariantList Charts() const { return charts; }

signals:
    void shown();

private:
    QVariantList charts;
};

// The live standings of a board match: the match's name and a standings card that follows every
// shot; in rapid fire and free for all the badges are named in words, and the fastest shot is
// shown only with the shot timer.
class CompeteMultiSessionStats : public Component {
    Q_OBJECT
    Q_PROPERTY(TournamentMultiSessionManager* engine READ Engine WRITE SetEngine NOTIFY engineChanged)
    Q_PROPERTY(RankingsDisplayController* rankingsDisplayController MEMBER ranks NOTIFY engineChanged)
    Q_PROPERTY(QString sessionMatchName READ MatchName NOTIFY changed)
    Q_PROPERTY(bool fastestShotTimeShown READ FastestShown NOTIFY changed)
    Q_PROPERTY(bool separateBadgesShown READ SeparateShown NOTIFY changed)
    QML_ELEMENT

public:
    using Component::Component;
    RankingsDisplayController* ranks = nullptr;

    void SetupInitial(const TemplatePointer& session, const Json::List<Compete::PlayerData>& players);
    void SetMode(Constants::GameModeType mode, const TemplatePointer& session);
    void SetUsingShotTimer(bool shotTimerOn);
    void UpdateUI(const std::shared_ptr<Compete::Match>& match);

    TournamentMultiSessionManager* Engine() const;
    void SetEngine(TournamentMultiSessionManager* value);
    QString MatchName() const { return matchName; }
    bool FastestShown() const { return fastestShown; }
    bool SeparateShown() const { return separateShown; }

signals:
    void engineChanged();
    void changed();

private:
    QPointer<TournamentMultiSessionManager> engine;
    QList<QMetaObject::Connection> connections;
    QString matchName;
    bool fastestShown = false;
    bool separateShown = false;
};
