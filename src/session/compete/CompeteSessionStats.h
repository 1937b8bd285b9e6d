#pragma once

#include "data/records/Compete.h"
#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class TournamentSessionManager;
Q_MOC_INCLUDE("session/compete/TournamentSessionManager.h")

// The live figures of a single-target match: the match's name and, per player, name, average shot
// time, average score and points, updated after every shot. It follows its engine's events.
class CompeteSessionStats : public Component {
    Q_OBJECT
    Q_PROPERTY(TournamentSessionManager* engine READ Engine WRITE SetEngine NOTIFY engineChanged)
    Q_PROPERTY(QString matchNameFormat MEMBER matchNameFormat NOTIFY termsChanged)
    Q_PROPERTY(QString avgShotTimeFormat MEMBER avgShotTimeFormat NOTIFY termsChanged)
    Q_PROPERTY(QString totalScoreFormat MEMBER totalScoreFormat NOTIFY termsChanged)
    Q_PROPERTY(QString nameFormat MEMBER nameFormat NOTIFY termsChanged)
    Q_PROPERTY(QString matchName READ MatchName NOTIFY changed)
    // Per player, in shooting order: name, avgShotTime, avgScore, total, shots.
    Q_PROPERTY(QVariantList players READ Players NOTIFY changed)
    QML_ELEMENT

public:
    using Component::Component;

    QString matchNameFormat = QStringLiteral("COMPETE.STATS.MATCH_FORMAT");
    QString avgShotTimeFormat = QStringLiteral("COMPETE.STATS.AVG_SHOT_TIME_FORMAT");
    QString totalScoreFormat = QStringLiteral("COMPETE.STATS.TOTAL_POINTS_FORMAT");
    QString nameFormat = QStringLiteral("{1}");

    void SetupUI(const TemplatePointer& match, const Json::List<Compete::PlayerData>& players, int = 0);
    void UpdateUI(const Json::List<Compete::MatchPlayer>& players);

    TournamentSessionManager* Engine() const { return engine; }
    void SetEngine(TournamentSessionManager* value);
    QString MatchName() const { return matchName; }
    QVariantList Players() const { return rows; }

signals:
    void engineChanged();
    void termsChanged();
    void changed();

private:
    QPointer<TournamentSessionManager> engine;
    QList<QMetaObject::Connection> connections;
    QString matchName;
    QVariantList rows;
};
