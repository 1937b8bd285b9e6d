/*
 * Turns a session template and its running result into the titles and values of a statistics
 * panel. The engine's setup signal fills the top bar and the titles, and each update recalculates
 * the values from the full list of hits, so no running totals are kept here. There are two label
 * sets, one for rapid fire and one for the other modes, and the mode flag taken from the template
 * decides which one Labels() hands out. A template must have arrived before results can be shown.
 */
#include "session/displays/MultiTargetSessionStatsController.h"

#include "data/hub/DataManager.h"
#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"
#include "session/board/TrainingMultiTargetTimerDisplay.h"
#include "session/displays/SessionStatsController.h"
#include "session/engine/SessionEngine.h"

#include <QVariantMap>

#include <cmath>
#include <numeric>

namespace {

// The default format "{0}" shows the value as it is; any other format is a localisation key.
MultiTargetSessionStatsController::StatLabel Label(const char* key, const char* title, const char* format = "{0}")
{
    MultiTargetSessionStatsController::StatLabel label;
    label.key = QString::fromLatin1(key);
    label.titleFormat = QString::fromLatin1(title);
    label.valueFormat = QString::fromLatin1(format);
    return label;
}

// The two sets differ only in the title of the average time. timeRemaining just lends its title to
// timeElapsed and is not listed itself, which is why both share the key "clock".
MultiTargetSessionStatsController::StatLabelsConfig Labels(bool rapidFire)
{
    MultiTargetSessionStatsController::StatLabelsConfig c;
    c.shotsTaken = Label("shots", "BOARD.STATS.SHOTS");
    c.avgShotTime = Label("averageTime", rapidFire ? "BOARD.STATS.AVG_SPLIT" : "BOARD.STATS.AVG_TIME",
                          "TRAINING.STATS.AVG_TIME_FORMAT");
    c.distance = Label("distance", "TRAINING.STATS.RANGE_FORMAT", "BOARD.STATS.RANGE_VALUE");
    c.avgRating = Label("averageScore", "BOARD.STATS.AVG_SCORE");
    c.timeElapsed = Label("clock", "TRAINING.STATS.TIME_ELAPSED");
    c.timeRemaining = Label("clock", "TRAINING.STATS.TIME_REMAINING");
    c.totalScore = Label("total", "BOARD.STATS.TOTAL");
    return c;
}

} // namespace

void MultiTargetSessionStatsController::StatLabel::SetValue(const QString& v1, const QString& v2)
{
    // The plain "{0}" is used directly; only real keys go through the localisation lookup.
    const QString format = valueFormat == QStringLiteral("{0}") ? valueFormat : Localisation::Text(valueFormat);
    value = Localisation::Format(format, {v1, v2});
}

// The leading :: is needed: inside the class, a bare Labels would find the member function, which
// takes no argument.
MultiTargetSessionStatsController::MultiTargetSessionStatsController(QObject* parent)
    : Component(parent),
      commonLabels(::Labels(false)),
      rapidFireLabels(::Labels(true))
{
}

void MultiTargetSessionStatsController::SetEngine(SessionEngine* value)
{
    if (engine == value)
        return;
    // The old engine's connections are dropped before the switch, so its signals can no longer
    // change the panel.
    for (const auto& c : connections)
        disconnect(c);
    connections.clear();
    engine = value;
    if (engine) {
        connections << connect(engine, &SessionEngine::setupTraining, this,
                               &MultiTargetSessionStatsController::OnSetupTraining);
        connections << connect(engine, &SessionEngine::updateUI, this, &MultiTargetSessionStatsController::OnUpdateUI);
        connections << connect(engine, &SessionEngine::endSession, this,
                               &MultiTargetSessionStatsController::OnEndSession);
    }
    emit engineChanged();
}

// Negative input shows as 0:00, and minutes are not carried into hours: 125 gives 2:05 and 3600
// gives 60:00.
QString MultiTargetSessionStatsController::Clock(int seconds)
{
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void MultiTargetSessionStatsController::OnSetupTraining(const TemplatePointer& session)
{
    // A null template is stored as well, which makes ConfigureValues ignore results until a real
    // one arrives.
    template_ = session;
    if (!session)
        return;
    // Set before the titles are filled, because the flag decides which label set is shown.
    isRapidFire = session->gameMode == Constants::GameModeType::RapidFire;
    if (timer)
        timer->Setup(session);
    ConfigureTopBar(session);
    ConfigureTitles(session, GetLabels(), isRapidFire);
}

void MultiTargetSessionStatsController::ConfigureTopBar(const TemplatePointer& session)
{
    drill_ = session->drill.value_or(QString());
    gameMode_ = StringConversions::ToString(session->gameMode, true);
    // Without rounds the run is one round, whatever count the template keeps.
    const int total = session->multiSession ? std::max(session->multiSessionCount, 1) : 1;
    session_ = Localisation::Format(Localisation::Text("BOARD.STATS.SESSION"),
                                    {QString::number(sessionCount), QString::number(total)});
    // The placeholder stands until the lookup below answers. It remains when the template names no
    // firearm, or when none is found or its name is empty; otherwise the callback replaces it and
    // signals the top bar again.
    firearm_ = Localisation::Text("BOARD.STATS.UNKNOWN_FIREARM");
    emit topBarChanged();
    auto* hub = DataManager::Instance();
    if (hub && session->firearmID && hub->Firearms)
        hub->Firearms->Get(*session->firearmID, this, [this](const std::shared_ptr<::Firearm>& found) {
            if (found && !found->name.isEmpty()) {
                firearm_ = found->name;
                emit topBarChanged();
            }
        });
}

void MultiTargetSessionStatsController::ConfigureTitles(const TemplatePointer& session, StatLabelsConfig& labels,
                                                        bool rapidFire)
{
    Q_UNUSED(rapidFire)
    for (StatLabel* label : {&labels.shotsTaken, &labels.avgShotTime, &labels.avgRating, &labels.totalScore})
        label->title = Localisation::Text(label->titleFormat);
    labels.distance.title = Localisation::Format(Localisation::Text(labels.distance.titleFormat),
                                                 {StringConversions::ToString(session->distanceUnit, true, false)});
    // One label serves both clocks: timed sessions count down and take the "remaining" title,
    // while the others keep "elapsed".
    labels.timeElapsed.title = session->sessionType == Constants::SessionType::Time
                                   ? Localisation::Text(labels.timeRemaining.titleFormat)
                                   : Localisation::Text(labels.timeElapsed.titleFormat);
    // The distance comes from the template alone, so it can be shown before the first shot.
    labels.distance.SetValue(QString::number(session->distanceLowerBound),
                             QString::number(session->distanceUpperBound));
    emit labelsChanged();
}

void MultiTargetSessionStatsController::ConfigureValues(const ResultPointer& result)
{
    if (!result || !template_)
        return;
    StatLabelsConfig& labels = GetLabels();
    const auto& hits = result->sessionHits;
    // Held as a double so that the averages below are not cut to whole numbers: scores of 8 and 9
    // add up to 17 and average 8.5. With no hits, both averages are 0 instead of a division by
    // zero.
    const double n = double(hits.size());
    const double times =
        std::accumulate(hits.begin(), hits.end(), 0.0, [](double sum, const auto& h) { return sum + h->time; });
    const int scores =
        std::accumulate(hits.begin(), hits.end(), 0, [](int sum, const auto& h) { return sum + h->score; });
    labels.shotsTaken.SetValue(QString::number(hits.size()));
    labels.avgShotTime.SetValue(SessionStatsController::Decimal(n > 0 ? times / n : 0.0));
    labels.avgRating.SetValue(SessionStatsController::Decimal(n > 0 ? scores / n : 0.0));
    labels.totalScore.SetValue(QString::number(scores));
    labels.distance.SetValue(QString::number(template_->distanceLowerBound),
                             QString::number(template_->distanceUpperBound));
    // Shot sessions count up. Timed ones count down from the duration in minutes: 2 minutes with
    // 45 seconds elapsed leave 75, shown as 1:15, and an overrun is held at 0:00 by Clock. For any
    // other session type the clock stays at 0.
    int clock = 0;
    if (template_->sessionType == Constants::SessionType::Shot)
        clock = result->secondsElapsed;
    else if (template_->sessionType == Constants::SessionType::Time)
        clock = int(template_->sessionDuration * 60.0f) - result->secondsElapsed;
    labels.timeElapsed.SetValue(Clock(clock));
    // Empty while there are no hits, so that no shot yet differs from a shot that scored 0.
    lastScore_ = hits.empty() ? QString() : QString::number(hits.back()->score);
    emit labelsChanged();
}

void MultiTargetSessionStatsController::OnUpdateUI(const ResultPointer& result)
{
    ConfigureValues(result);
}

void MultiTargetSessionStatsController::OnEndSession()
{
    // Counted when a session ends, but the top bar shows the new number only at the next setup,
    // where its text is built.
    sessionCount += 1;
}

// The order of this list is the order in which the labels are handed out. A label without a value
// yet, as before the first result, reads "0".
QVariantList MultiTargetSessionStatsController::Labels() const
{
    const StatLabelsConfig& labels = isRapidFire ? rapidFireLabels : commonLabels;
    QVariantList list;
    for (const StatLabel* label : {&labels.shotsTaken, &labels.totalScore, &labels.timeElapsed, &labels.avgRating,
                                   &labels.avgShotTime, &labels.distance})
        list.append(
            QVariantMap{{QStringLiteral("key"), label->key},
                        {QStringLiteral("title"), label->title},
                        {QStringLiteral("value"), label->value.isEmpty() ? QStringLiteral("0") : label->value}});
    return list;
}
