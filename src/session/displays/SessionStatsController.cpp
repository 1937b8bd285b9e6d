/*
 * Listens to a session engine and turns its events into display texts. Set-up events fill the
 * template's labels and reset the clock, update events refresh the shot and score figures, and the
 * end event stops the clock and raises the session count. Between set-up and end, the frame
 * updates advance the clock. Texts are stored first and announced by a change signal afterwards,
 * so a bound screen reads finished values.
 */
#include "session/displays/SessionStatsController.h"

#include "data/hub/DataManager.h"
#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"
#include "session/engine/SessionEngine.h"

#include <QLocale>

#include <cmath>
#include <numeric>

SessionStatsController::SessionStatsController(QObject* parent) : Component(parent)
{
    // Updates stay switched on from construction; `inSession` decides whether a frame moves the
    // clock.
    SetReceivesUpdates(true);
}

void SessionStatsController::SetEngine(SessionEngine* value)
{
    // Setting the same engine again must not connect twice, or each session's end would be counted
    // double.
    if (engine == value)
        return;
    for (const auto& connection : engineConnections)
        disconnect(connection);
    engineConnections.clear();
    engine = value;
    if (engine) {
        // Shooting starts with the set-up event, so it also starts the clock.
        engineConnections << connect(engine, &SessionEngine::runPrepared, this,
                                     &SessionStatsController::OnSetupTraining);
        // The set-up runs first because it zeroes the clock that OnBeginSession then lets run.
        // runPrepared fills the same labels without starting the clock.
        engineConnections << connect(engine, &SessionEngine::setupTraining, this, [this](const TemplatePointer& s) {
            OnSetupTraining(s);
            OnBeginSession();
        });
        engineConnections << connect(engine, &SessionEngine::updateUI, this, &SessionStatsController::OnUpdateUI);
        engineConnections << connect(engine, &SessionEngine::endSession, this, &SessionStatsController::OnEndSession);
    }
    emit engineChanged();
}

// Writes two decimals in the user's locale and trims them: 3.10 becomes "3.1", and 4.00 loses both
// zeros and then the bare point to give "4". Trimming depends on a decimal point being present, so
// zeros of a whole number are never cut.
QString SessionStatsController::Decimal(double value)
{
    QString text = QLocale().toString(value, 'f', 2);
    const QChar point = QLocale().decimalPoint().at(0);
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

// Negative spans count as zero and fractions are dropped: 65.9 gives 65 whole seconds and reads
// "01:05".
QString SessionStatsController::ClockText(double seconds)
{
    const qint64 whole = qint64(std::floor(std::max(seconds, 0.0)));
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void SessionStatsController::OnSetupTraining(const TemplatePointer& session)
{
    userSession = session;
    if (!session)
        return;
    // A template without multiple sessions counts as one. After one finished session of three, the
    // text ends in "2/3".
    const int count = session->multiSession ? session->multiSessionCount : 1;
    session_ = QStringLiteral("%1 %2/%3").arg(Localisation::Text(sessionsFormat)).arg(sessionsCompleted + 1).arg(count);
    range_ = QStringLiteral("%1 - %2").arg(session->distanceLowerBound).arg(session->distanceUpperBound);
    auto* hub = DataManager::Instance();
    const auto profile = hub ? hub->UserData_Value() : nullptr;
    // The user's own distance unit wins; the template's unit serves when there is no hub or no
    // profile.
    const auto unit = profile ? profile->distanceMetric : session->distanceUnit;
    rangeLabel_ =
        Localisation::Format(Localisation::Text(rangeFormat), {StringConversions::ToString(unit, true, false)});
    sessionClock = 0;
    if (session->sessionType == Constants::SessionType::Time) {
        // The template holds minutes and the clock runs in seconds, so 5 becomes 300.
        sessionDuration = double(session->sessionDuration) * 60.0;
        remainingLabel_ = Localisation::Text(timeRemaining);
    } else {
        sessionDuration = 0;
        remainingLabel_ = Localisation::Text(timeElapsed);
    }
    ShowClock();
    drill_ = session->drill.value_or(QString());
    gameMode_ = StringConversions::ToString(session->gameMode);
    // The placeholder is announced with the other labels, since the firearm's name comes through a
    // callback. It stays when no firearm is found or its name is empty.
    firearm_ = Localisation::Text("TRAINING.STATS.NO_FIREARM");
    emit setupChanged();
    if (hub && session->firearmID && hub->Firearms)
        hub->Firearms->Get(*session->firearmID, this, [this](const std::shared_ptr<::Firearm>& found) {
            if (found && !found->name.isEmpty()) {
                firearm_ = found->name;
                emit setupChanged();
            }
        });
}

void SessionStatsController::OnBeginSession()
{
    inSession = true;
}

void SessionStatsController::Update(double deltaTime)
{
    if (!inSession)
        return;
    sessionClock += deltaTime;
    ShowClock();
}

// Signals only when the visible text changes, so about once a second and not on each frame. With a
// 300-second limit and 12.4 seconds run, 287.6 remain and "04:47" shows; past the limit the text
// rests at "00:00".
void SessionStatsController::ShowClock()
{
    const bool timeLimit = userSession && userSession->sessionType == Constants::SessionType::Time;
    const QString text = ClockText(timeLimit ? sessionDuration - sessionClock : sessionClock);
    if (text == remaining_)
        return;
    remaining_ = text;
    emit clockChanged();
}

void SessionStatsController::OnUpdateUI(const ResultPointer& result)
{
    if (!result)
        return;
    shotsTaken_ = QString::number(result->noOfShots);
    totalScore_ = QString::number(result->score);
    double averageTime = 0;
    double averageScore = 0;
    // Without shots or hits both averages stay 0, which avoids dividing by zero. Three hits with a
    // total score of 25 average 8.333, shown as "8.33" where the point is the decimal sign.
    if (result->noOfShots > 0 && !result->sessionHits.empty()) {
        const double times = std::accumulate(result->sessionHits.begin(), result->sessionHits.end(), 0.0,
                                             [](double sum, const auto& hit) { return sum + hit->time; });
        averageTime = times / double(result->sessionHits.size());
        averageScore = double(result->score) / double(result->noOfShots);
    }
    avgShotTime_ = Localisation::Format(Localisation::Text(avgShotTimeFormat), {Decimal(averageTime)});
    avgScore_ = Decimal(averageScore);
    lastScore_ = result->sessionHits.empty() ? QString() : QString::number(result->sessionHits.back()->score);
    emit valuesChanged();
}

// The clock text keeps its last value, and the raised count reaches the session label at the next
// set-up.
void SessionStatsController::OnEndSession()
{
    inSession = false;
    UpdateSessionCount();
}

void SessionStatsController::UpdateSessionCount()
{
    sessionsCompleted += 1;
}
