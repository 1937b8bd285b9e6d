#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SessionEngine;
class TrainingMultiTargetTimerDisplay;
Q_MOC_INCLUDE("session/engine/SessionEngine.h")
Q_MOC_INCLUDE("session/board/TrainingMultiTargetTimerDisplay.h")

// The live figures of a board training: the top bar of the template's settings and the round,
// and the statistic labels of the set in use (rapid fire has its own). It follows its engine's
// events and keeps no clock of its own: it shows the engine's seconds.
class MultiTargetSessionStatsController : public Component {
    Q_OBJECT
    Q_PROPERTY(SessionEngine* engine READ Engine WRITE SetEngine NOTIFY engineChanged)
    Q_PROPERTY(TrainingMultiTargetTimerDisplay* timer MEMBER timer NOTIFY engineChanged)
    Q_PROPERTY(QString drill READ Drill NOTIFY topBarChanged)
    Q_PROPERTY(QString firearm READ Firearm NOTIFY topBarChanged)
    Q_PROPERTY(QString gameMode READ GameMode NOTIFY topBarChanged)
    Q_PROPERTY(QString session READ Session NOTIFY topBarChanged)
    Q_PROPERTY(bool isRapidFire READ IsRapidFire NOTIFY topBarChanged)
    // The labels in use, each {key, title, value}, in the order they are shown.
    Q_PROPERTY(QVariantList labels READ Labels NOTIFY labelsChanged)
    Q_PROPERTY(QString lastScore READ LastScore NOTIFY labelsChanged)
    QML_ELEMENT

public:
    struct StatLabel {
        QString key;
        QString titleFormat; // a term
        QString valueFormat = QStringLiteral("{0}");
        QString title;
        QString value;
        void SetValue(const QString& v1, const QString& v2 = {});
    };
    struct StatLabelsConfig {
        StatLabel shotsTaken, avgShotTime, distance, avgRating, timeElapsed, timeRemaining, totalScore;
    };

    explicit MultiTargetSessionStatsController(QObject* parent = nullptr);

    TrainingMultiTargetTimerDisplay* timer = nullptr;

    void OnSetupTraining(const TemplatePointer& session);
    void OnUpdateUI(const ResultPointer& result);
    void OnEndSession();
    void ConfigureTopBar(const TemplatePointer& session);
    void ConfigureTitles(const TemplatePointer& session, StatLabelsConfig& labels, bool rapidFire);
    void ConfigureValues(const ResultPointer& result);
    StatLabelsConfig& GetLabels() { return isRapidFire ? rapidFireLabels : commonLabels; }

    // "m:ss" of whole seconds.
    static QString Clock(int seconds);

    SessionEngine* Engine() const { return engine; }
    void SetEngine(SessionEngine* value);
    QString Drill() const { return drill_; }
    QString Firearm() const { return firearm_; }
    QString GameMode() const { return gameMode_; }
    QString Session() const { return session_; }
    bool IsRapidFire() const { return isRapidFire; }
    QVariantList Labels() const;
    QString LastScore() const { return lastScore_; }

signals:
    void engineChanged();
    void topBarChanged();
    void labelsChanged();

private:
    QPointer<SessionEngine> engine;
    QList<QMetaObject::Connection> connections;
    TemplatePointer template_;
    StatLabelsConfig commonLabels, rapidFireLabels;
    bool isRapidFire = false;
    int sessionCount = 1;
    QString drill_, firearm_, gameMode_, session_, lastScore_;
};
