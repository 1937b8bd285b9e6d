/*
 * Drives a template's card with two sections, settings and charts, which open separately but close
 * together when toggled. Configuring stores the template and the callbacks; chart data is fetched
 * through those callbacks only when the charts are opened. Opening fills the two line charts, then
 * the round or the humanoid grouping, depending on the target type, and then the medals. The entry
 * for a single session at the end keeps a date text and a tap callback.
 */
#include "review/metrics/TemplateListEntry.h"

#include "data/records/Constants.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Dates.h"
#include "platform/text/Localisation.h"

#include <QLocale>

TemplateListEntry::TemplateListEntry(QObject* parent)
    : QObject(parent),
      labelsDisplay_(new DisplayTemplateDetails(this)),
      scoreChart_(new LineChartController(this)),
      timeChart_(new LineChartController(this)),
      scoreData_(new LineChartData(this)),
      timeData_(new LineChartData(this))
{
    scoreChart_->setObjectName(QStringLiteral("scoreChart"));
    timeChart_->setObjectName(QStringLiteral("timeChart"));
    scoreChart_->chartObj = scoreData_;
    timeChart_->chartObj = timeData_;
    for (LineChartController* chart : {scoreChart_, timeChart_}) {
        chart->xAxisTitle = Localisation::Text("PROGRESS.CHART_RESULTS");
        chart->maxXAxisLabels = 5;
        chart->maxYAxisLabels = 4;
    }
    scoreChart_->yAxisTitle = Localisation::Text("REVIEW.CHART_SCORE");
    scoreChart_->averageLabelFormat = Localisation::Text("REVIEW.AVERAGE_SCORE");
    timeChart_->yAxisTitle = Localisation::Text("REVIEW.CHART_SECONDS");
    timeChart_->averageLabelFormat = Localisation::Text("REVIEW.AVERAGE_TIME");
    // Slot k stands for score k + 4, so the seven slots cover 4 to 10. The alternate list holds
    // null in slots 0 to 2 (scores 4 to 6) instead of being shorter, so that one index fits all
    // three lists.
    for (int k = 0; k < 7; ++k) {
        round_ << new ShotGroupingArea(k + 4, this);
        humanoid_ << new ShotGroupingArea(k + 4, this);
        humanoidAlt_ << (k + 4 >= firstHeadZoneScore ? new ShotGroupingArea(k + 4, this) : nullptr);
    }
}

QString TemplateListEntry::GraphHeader() const
{
    return Localisation::Text("PROGRESS.GRAPH_HEADER");
}

bool TemplateListEntry::Humanoid() const
{
    return template_ && template_->target == Constants::TargetType::Multi2;
}

void TemplateListEntry::Configure(const TemplatePointer& templ, Callbacks callbacks)
{
    // Stored before the sections are closed: both setters emit stateChanged, and whoever reacts to
    // it must already find the new template and callbacks.
    template_ = templ;
    callbacks_ = std::move(callbacks);
    if (templ)
        labelsDisplay_->Show(*templ);
    SetLabelsActive(false);
    SetGraphsActive(false);
}

void TemplateListEntry::SetLabelsActive(bool active)
{
    labelsActive_ = active;
    emit stateChanged();
}

void TemplateListEntry::SetGraphsActive(bool active)
{
    graphsActive_ = active;
    // Closing leaves the charts' content in place, while each opening fetches it again. A data
    // callback that isn't set becomes a null data pointer.
    if (active) {
        const QString id = TemplateID();
        scoreChart_->Configure(callbacks_.getAvgScores ? callbacks_.getAvgScores(id) : nullptr, false, std::nullopt,
                               std::nullopt, true);
        timeChart_->Configure(callbacks_.getAvgTimes ? callbacks_.getAvgTimes(id) : nullptr, true, std::nullopt,
                              std::nullopt, true);
        if (Humanoid())
            PopulateHumanoidShotGrouping();
        else
            PopulateRoundShotGrouping();
        SetMedals();
    }
    emit stateChanged();
}

// Opening the settings leaves the charts as they are, but closing them closes open charts too;
// ToggleGraphs does the same the other way round. Both work through the plain setters, which don't
// touch the other section, so the two can't call each other in a circle.
void TemplateListEntry::ToggleLabels()
{
    const bool open = !labelsActive_;
    SetLabelsActive(open);
    if (!open && graphsActive_)
        SetGraphsActive(false);
}

void TemplateListEntry::ToggleGraphs()
{
    const bool open = !graphsActive_;
    SetGraphsActive(open);
    if (!open && labelsActive_)
        SetLabelsActive(false);
}

void TemplateListEntry::View()
{
    if (callbacks_.viewSessions)
        callbacks_.viewSessions(TemplateID());
}

void TemplateListEntry::ShowShotGroupingHelp()
{
    if (callbacks_.showShotGroupingHelp)
        callbacks_.showShotGroupingHelp();
}

void TemplateListEntry::PopulateRoundShotGrouping()
{
    // The flags are set and announced before the data is asked for, so the right target is shown
    // even when there is no grouping.
    roundShown_ = true;
    humanoidShown_ = false;
    emit stateChanged();
    const auto* grouping = callbacks_.getShotGrouping ? callbacks_.getShotGrouping(TemplateID()) : nullptr;
    if (!grouping)
        return;
    // The range check keeps the index inside the list: score 4 goes to slot 0 and score 10 to slot
    // 6. Secondary entries have no zone on the round target and are skipped. A zone without an
    // entry keeps its last share.
    for (const DataManagement::HitGroupingInfo& info : *grouping) {
        if (info.score >= 4 && info.score <= 10 && !info.secondary)
            round_[info.score - 4]->SetValue(info.percentage);
    }
}

void TemplateListEntry::PopulateHumanoidShotGrouping()
{
    humanoidShown_ = true;
    roundShown_ = false;
    emit stateChanged();
    const auto* grouping = callbacks_.getShotGrouping ? callbacks_.getShotGrouping(TemplateID()) : nullptr;
    if (!grouping)
        return;
    for (const DataManagement::HitGroupingInfo& info : *grouping) {
        if (info.score < 4 || info.score > 10)
            continue;
        // A secondary share for score 8 lands in alternate slot 4; one for score 5 meets a null
        // slot and is dropped.
        if (!info.secondary)
            humanoid_[info.score - 4]->SetValue(info.percentage);
        else if (ShotGroupingArea* alt = humanoidAlt_[info.score - 4])
            alt->SetValue(info.percentage);
    }
}

void TemplateListEntry::SetMedals()
{
    if (!template_)
        return;
    const UserSession& t = *template_;
    // The shot times decide for all four medals: without any, none is touched. The return below is
    // also what guarantees that front() has an element to read for the fastest time.
    recordsShown_ = !t.top3ShotTimes.empty();
    emit stateChanged();
    if (!recordsShown_)
        return;
    const QString sec = Localisation::Text("MEDALS.SEC");
    // The four lists are filled together; one left empty shows no medal of its own.
    if (lowestShotTimeMedal) {
        lowestShotTimeMedal->SetDrillHeader(t.drill.value_or(Constants::Drills::NoDrill));
        lowestShotTimeMedal->SetMedal(t.top3ShotTimes.front(), 0, sec, Localisation::Text("MEDALS.FASTEST_TIME"));
    }
    if (consecBullsMedal) {
        // This medal gets a text instead of a number: a front value of 5 in a session of 10 shots
        // gives "5", the translated term and "10" in one string.
        if (t.top3cBulleyes.empty())
            consecBullsMedal->SetMedal(0, INT_MAX, QString());
        else
            consecBullsMedal->SetMedal(QString::number(t.top3cBulleyes.front()) +
                                           Localisation::Text("MEDALS.SCORES_OF") + QString::number(t.sessionShotCount),
                                       0, QString(), QString());
    }
    if (avgShotScoreMedal) {
        if (t.top3AvgShotScores.empty())
            avgShotScoreMedal->SetMedal(0, INT_MAX, QString());
        else
            avgShotScoreMedal->SetMedal(t.top3AvgShotScores.front(), 0, QString());
    }
    if (avgShotTimeMedal) {
        if (t.top3AvgShotTimes.empty())
            avgShotTimeMedal->SetMedal(0, INT_MAX, QString());
        else
            avgShotTimeMedal->SetMedal(t.top3AvgShotTimes.front(), 0, sec);
    }
}

void SessionListEntry::Configure(const TemplatePointer& session,
                                 std::function<void(const TemplatePointer&)> clickCallback)
{
    session_ = session;
    clickCallback_ = std::move(clickCallback);
    // The text is made once, in the language current at this call; a later change of language
    // doesn't alter it.
    const QLocale locale(Runtime::Current().Text().Language());
    date_ = session ? Dates::Long(session->CreatedAt().date(), locale) : QString();
}

void SessionListEntry::Click()
{
    if (clickCallback_)
        clickCallback_(session_);
}
