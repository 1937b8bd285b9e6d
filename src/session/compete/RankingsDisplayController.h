#pragma once

#include "data/records/Compete.h"
#include "platform/runtime/Component.h"
#include "session/compete/CompeteStatParser.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The two-player standings card: each row a player in the order of the standings, with name,
// average score, average shot time, total points and two badges (fastest shot, longest run of
// tens), or only names, points and badges when compact. Each row carries its player's place in
// the match, so that the screen draws it in that player's colour.
class RankingsDisplayController : public Component {
    Q_OBJECT
    Q_PROPERTY(bool compact MEMBER compact NOTIFY settingsChanged)
    Q_PROPERTY(bool separateBadges MEMBER separateBadges NOTIFY settingsChanged)
    Q_PROPERTY(QString nameFormat MEMBER nameFormat NOTIFY settingsChanged)
    Q_PROPERTY(QString avgShotTimeLargeFormat MEMBER avgShotTimeLargeFormat NOTIFY settingsChanged)
    Q_PROPERTY(QString totalScoreLargeFormat MEMBER totalScoreLargeFormat NOTIFY settingsChanged)
    Q_PROPERTY(QString totalScoreSmallFormat MEMBER totalScoreSmallFormat NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY shown)
    Q_PROPERTY(QString chartTitle READ ChartTitle NOTIFY shown)
    Q_PROPERTY(QString fastestShotTimeUser READ FastestShotTimeUser NOTIFY shown)
    Q_PROPERTY(QString consecutiveBullseyesUser READ ConsecutiveBullseyesUser NOTIFY shown)
    QML_ELEMENT

public:
    using Component::Component;

    bool compact = false;
    bool separateBadges = false;
    QString nameFormat = QStringLiteral("{1}"); // {0}: the place, {1}: the name
    QString avgShotTimeLargeFormat = QStringLiteral("COMPETE.STATS.AVG_SHOT_TIME_FORMAT_LARGE");
    QString totalScoreLargeFormat = QStringLiteral("COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE");
    QString totalScoreSmallFormat = QStringLiteral("COMPETE.STATS.TOTAL_POINTS_FORMAT_SMALL");

    // The names in player order, before any figures.
    void Setup(const Json::List<Compete::PlayerData>& players);
    void Setup(const Json::List<Compete::PlayerData>& players, const QString& title);
    // Two statistics in the order of the standings.
    void ShowStats(const std::vector<PlayerStats>& stats);
    void ShowSeparateBadges(const std::vector<PlayerStats>& stats);

    QVariantList Rows() const { return rows; }
    QString ChartTitle() const { return chartTitle; }
    QString FastestShotTimeUser() const { return fastestUser; }
    QString ConsecutiveBullseyesUser() const { return bullseyesUser; }

signals:
    void settingsChanged();
    void shown();

private:
    QString NameLine(int place, const QString& name) const;

    QVariantList rows;
    QString chartTitle;
    QString fastestUser;
    QString bullseyesUser;
};
