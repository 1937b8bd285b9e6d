/*
 * Offers the texts of a single-target training to QML as properties grouped by the signal that
 * announces them: set-up texts, shot values, the clock and the label terms. The engine's events
 * write the private strings, and the getters hand them out without computing anything. The frame
 * update drives the clock separately, so its frequent changes don't make the other bindings read
 * again.
 */
#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SessionEngine;
// The generated meta-object code needs the full SessionEngine type for the `engine` property,
// while this header gets by with the forward declaration.
Q_MOC_INCLUDE("session/engine/SessionEngine.h")

// The live statistics of a single-target training: the template's settings, the shots, the
// score, the averages and a clock that counts down a time limit or up for a shot count. It follows
// its engine's events and changes nothing of the run.
class SessionStatsController : public Component {
    Q_OBJECT
    Q_PROPERTY(SessionEngine* engine READ Engine WRITE SetEngine NOTIFY engineChanged)
    Q_PROPERTY(QString shotsTakenValue READ ShotsTaken NOTIFY valuesChanged)
    Q_PROPERTY(QString rangeValue READ RangeValue NOTIFY setupChanged)
    Q_PROPERTY(QString remainingValue READ RemainingValue NOTIFY clockChanged)
    Q_PROPERTY(QString avgScore READ AvgScore NOTIFY valuesChanged)
    Q_PROPERTY(QString totalScore READ TotalScore NOTIFY valuesChanged)
    Q_PROPERTY(QString avgShotTime READ AvgShotTime NOTIFY valuesChanged)
    Q_PROPERTY(QString lastScore READ LastScore NOTIFY valuesChanged)
    Q_PROPERTY(QString drill READ Drill NOTIFY setupChanged)
    Q_PROPERTY(QString firearm READ Firearm NOTIFY setupChanged)
    Q_PROPERTY(QString gameMode READ GameMode NOTIFY setupChanged)
    Q_PROPERTY(QString session READ Session NOTIFY setupChanged)
    Q_PROPERTY(QString rangeLabel READ RangeLabel NOTIFY setupChanged)
    Q_PROPERTY(QString remainingLabel READ RemainingLabel NOTIFY setupChanged)
    Q_PROPERTY(QString avgShotTimeFormat MEMBER avgShotTimeFormat NOTIFY termsChanged)
    Q_PROPERTY(QString timeElapsed MEMBER timeElapsed NOTIFY termsChanged)
    Q_PROPERTY(QString timeRemaining MEMBER timeRemaining NOTIFY termsChanged)
    Q_PROPERTY(QString rangeFormat MEMBER rangeFormat NOTIFY termsChanged)
    Q_PROPERTY(QString sessionsFormat MEMBER sessionsFormat NOTIFY termsChanged)
    QML_ELEMENT

public:
    explicit SessionStatsController(QObject* parent = nullptr);

    // Terms of the labels' texts, stored with the screen.
    QString avgShotTimeFormat = QStringLiteral("TRAINING.STATS.AVG_TIME_FORMAT");
    // Label for a session without a time limit, whose clock counts up; it is translated at set-up.
    QString timeElapsed = QStringLiteral("TRAINING.STATS.TIME_ELAPSED");
    // Label for a session with a time limit, whose clock counts down.
    QString timeRemaining = QStringLiteral("TRAINING.STATS.TIME_REMAINING");
    QString rangeFormat = QStringLiteral("TRAINING.STATS.RANGE_FORMAT");
    QString sessionsFormat = QStringLiteral("TRAINING.STATS.SESSION");

    // Safe to call again before a session starts, since it rebuilds the labels and zeroes the
    // clock. A null template is stored but leaves the label texts as they were.
    void OnSetupTraining(const TemplatePointer& userSession);
    // Kept apart from the set-up so that a run can be prepared and shown while its clock stands
    // still.
    void OnBeginSession();
    // Recomputes the figures from the whole result each time, so it keeps no running sums; a null
    // result changes nothing.
    void OnUpdateUI(const ResultPointer& result);
    void OnEndSession();
    void UpdateSessionCount();

    // "mm:ss" of a span; minutes past the hour are kept, so a 90-minute limit reads 90:00.
    static QString ClockText(double seconds);
    // At most two decimals, no trailing zeros.
    static QString Decimal(double value);

    SessionEngine* Engine() const { return engine; }
    void SetEngine(SessionEngine* value);
    QString ShotsTaken() const { return shotsTaken_; }
    QString RangeValue() const { return range_; }
    QString RemainingValue() const { return remaining_; }
    QString AvgScore() const { return avgScore_; }
    QString TotalScore() const { return totalScore_; }
    QString AvgShotTime() const { return avgShotTime_; }
    QString LastScore() const { return lastScore_; }
    QString Drill() const { return drill_; }
    QString Firearm() const { return firearm_; }
    QString GameMode() const { return gameMode_; }
    QString Session() const { return session_; }
    QString RangeLabel() const { return rangeLabel_; }
    QString RemainingLabel() const { return remainingLabel_; }
    bool InSession() const { return inSession; }

signals:
    void engineChanged();
    void valuesChanged();
    void setupChanged();
    void clockChanged();
    // Raised by the generated setters of the MEMBER properties. A new term shows once the next
    // set-up or result rebuilds the text that uses it.
    void termsChanged();

protected:
    void Update(double deltaTime) override;

private:
    void ShowClock();

    // Becomes null by itself when the engine is destroyed, so this object does not own it.
    QPointer<SessionEngine> engine;
    // Kept so that SetEngine can cut exactly the connections it made to the former engine.
    QList<QMetaObject::Connection> engineConnections;
    TemplatePointer userSession;
    // Seconds run since the last set-up, summed from frame times while `inSession` holds.
    double sessionClock = 0;
    // The time limit in seconds; 0 for a session without one, where ShowClock does not read it.
    double sessionDuration = 0;
    bool inSession = false;
    // Finished sessions; the label shows this plus one as the current session.
    int sessionsCompleted = 0;

    QString shotsTaken_ = QStringLiteral("0");
    QString range_;
    // Also the text ShowClock compares with, so a first count-up set-up at "00:00" raises no
    // clockChanged.
    QString remaining_ = QStringLiteral("00:00");
    QString avgScore_ = QStringLiteral("0");
    QString totalScore_ = QStringLiteral("0");
    QString avgShotTime_;
    // Empty while the result holds no hits.
    QString lastScore_;
    QString drill_;
    QString firearm_;
    QString gameMode_;
    QString session_;
    QString rangeLabel_;
    QString remainingLabel_;
};
