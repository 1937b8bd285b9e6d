#include "review/history/StatisticWidgets.h"

#include "data/hub/DataManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Dates.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QLocale>
#include <QMetaEnum>
#include <QQuickItem>
#include <QTimeZone>

#include <cmath>
#include <numeric>

namespace {

QLocale ShownLocale()
{
    return QLocale(Runtime::Current().Text().Language());
}

template <typename E>
QString EnumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

} // namespace

void DisplaySessionDate::Configure(const TemplatePointer& session)
{
    text_ = session ? Localisation::Format(Localisation::Text(message),
                                           {Dates::Long(session->CreatedAt().date(), ShownLocale())})
                    : QString();
    emit textChanged();
}

void DisplaySessionType::Configure(const TemplatePointer& session)
{
    if (!session)
        return;
    if (session->sessionType == Constants::SessionType::Time) {
        text_ = Localisation::Text(timerMsg);
        icon_ = timerSprite;
    } else if (session->sessionType == Constants::SessionType::Shot) {
        text_ = Localisation::Text(shotsMsg);
        icon_ = shotsSprite;
    }
    emit shown();
}

void DisplaySessionMetric::Configure(const TemplatePointer& session)
{
    session_ = session;
    Redraw();
}

void DisplaySessionMetric::Configure(const ResultPointer& details)
{
    detail_ = details;
    Redraw();
}

void DisplaySessionMetric::Redraw()
{
    if (!detail_) {
        // Nothing of an earlier result stays.
        text_.clear();
        emit textChanged();
        return;
    }
    const MatchPlayerDetails& d = *detail_;
    QString text;
    switch (statType) {
    case Unset: qCritical() << "No stat type selected!"; return;
    case AverageScore: text = ShownLocale().toString(d.averageRating, 'f', 1); break;
    case TotalShots: text = QString::number(d.noOfShots); break;
    case Range: text = QString::number(d.distance); break;
    case SessionTime:
        text = QStringLiteral("%1:%2").arg(d.secondsElapsed / 60).arg(d.secondsElapsed % 60, 2, 10, QLatin1Char('0'));
        break;
    case ShotsTakenVsTarget:
        if (d.sessionType == Constants::SessionType::Shot)
            text = QStringLiteral("%1/%2").arg(d.noOfShots).arg(session_ ? session_->sessionShotCount : d.noOfShots);
        else if (d.sessionType == Constants::SessionType::Time)
            text = QString::number(d.noOfShots);
        else
            return;
        break;
    case TotalScore: text = QString::number(d.score); break;
    default: qCritical().noquote() << EnumName(statType) + QStringLiteral(" not implemented yet!"); return;
    }
    text_ = text;
    emit textChanged();
}

std::optional<QString> DisplayOverallMetric::Compute(StatisticType type, const Json::List<UserSession>& runs,
                                                     const Json::List<MatchPlayerDetails>& results)
{
    if (runs.empty() || results.empty())
        return std::nullopt;
    const auto sum = [&](auto field) {
        double total = 0;
        for (const ResultPointer& r : results)
            total += r ? double(field(*r)) : 0;
        return total;
    };
    switch (type) {
    case AverageScore:
        return ShownLocale().toString(sum([](const MatchPlayerDetails& r) { return r.score; }) / double(results.size()),
                                      'f', 2);
    case AverageRange:
        return ShownLocale().toString(
            sum([](const MatchPlayerDetails& r) { return r.distance; }) / double(results.size()), 'f', 2);
    case TotalShots: return QString::number(qint64(sum([](const MatchPlayerDetails& r) { return r.noOfShots; })));
    case TotalSessions: {
        qint64 total = 0;
        for (const TemplatePointer& run : runs)
            total += run ? (run->multiSession ? run->multiSessionCount : 1) : 0;
        return QString::number(total);
    }
    }
    qCritical().noquote() << EnumName(type) + QStringLiteral(" not implemented yet!");
    return std::nullopt;
}

void DisplayOverallMetric::SetText(const QString& text)
{
    text_ = text;
    emit textChanged();
}

void DisplayOverallMetric::OnEnable()
{
    StartRoutine(DisplayMetric());
}

Routine DisplayOverallMetric::DisplayMetric()
{
    SetText(preloadText);
    DataManager* hub = DataManager::Instance();
    // The hub holds what is stored once it is ready; reading it again from storage would only
    // repeat the same parse.
    co_await hub->UntilPersistentDataReady();
    const auto runs = hub->Sessions->Value();
    const auto results = hub->SessionDetails->Value();
    if (!runs || !results)
        co_return;
    if (const auto text = Compute(statType, *runs, *results))
        SetText(*text);
}

DisplayAvgScoreOverTime::DisplayAvgScoreOverTime(QObject* parent)
    : AbstractListDataProcessor(parent),
      avgScoreData_(new LineDataSet(this))
{
    avgScoreData_->title = QStringLiteral("Average Scores");
}

DisplayAvgScoreOverTime::List DisplayAvgScoreOverTime::GetData()
{
    const auto details = DataManager::Instance()->SessionDetails->Value();
    return details ? List(*details) : List{};
}

bool DisplayAvgScoreOverTime::HandleFilteredData(List filtered)
{
    if (filtered.empty())
        return false;
    QList<QPointF> points;
    QStringList labels;
    points.reserve(qsizetype(filtered.size()));
    labels.reserve(qsizetype(filtered.size()));
    const QLocale locale = ShownLocale();
    // Thousands of results: one zone's rules for all (a local time of its own reads the system's
    // zone again for each), and one written date for the results of a day.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    QDate day;
    QString label;
    for (size_t p = 0; p < filtered.size(); ++p) {
        points.append({double(p), filtered[p]->averageRating});
        const QDate at = filtered[p]->CreatedAt().toTimeZone(zone).date();
        if (at != day) {
            day = at;
            label = locale.toString(at, dateFormat);
        }
        labels << label;
    }
    avgScoreData_->SetPoints(std::move(points));
    if (chartObj) {
        chartObj->SetDataSets({avgScoreData_});
        ChartAxis* x = chartObj->XAxis();
        x->labels = labels;
        x->labelCount = int(labels.size());
        x->minFixed = true;
        x->min = 0;
        x->maxFixed = false;
        x->Changed();
        // Scores run from 0 to 10.
        ChartAxis* y = chartObj->YAxis();
        y->labels = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"),
                     QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10")};
        y->values = {0, 2, 4, 6, 8, 10};
        y->labelCount = int(y->labels.size());
        y->minFixed = y->maxFixed = true;
        y->min = 0;
        y->max = 10;
        y->Changed();
        chartObj->SetRedraw();
    }
    emit drawn();
    return true;
}

void PieChartShotPercentageController::Configure(const QList<int>& scoreCounts)
{
    slices_.clear();
    const double n = double(scoreCounts.size());
    int k = 0;
    for (int s = 0; s < int(scoreCounts.size()); ++s) {
        if (scoreCounts[s] == 0)
            continue;
        const double t = double(k) / n;
        const auto mix = [t](float a, float b) { return float(a + (b - a) * t); };
        slices_.push_back(
            {scoreCounts[s], QString::number(s),
             QColor::fromRgbF(mix(initColor.redF(), finalColor.redF()), mix(initColor.greenF(), finalColor.greenF()),
                              mix(initColor.blueF(), finalColor.blueF()),
                              mix(initColor.alphaF(), finalColor.alphaF()))});
        ++k;
    }
    emit changed();
}

int PieChartShotPercentageController::Total() const
{
    int total = 0;
    for (const Slice& s : slices_)
        total += s.value;
    return total;
}

QVariantList PieChartShotPercentageController::Slices() const
{
    QVariantList list;
    const int total = Total();
    double at = startAngle_;
    for (const Slice& s : slices_) {
        const double sweep = total > 0 ? 360.0 * s.value / total : 0;
        list << QVariantMap{
            {QStringLiteral("value"), s.value},
            {QStringLiteral("label"), s.label},
            {QStringLiteral("color"), s.color},
            {QStringLiteral("start"), at},
            {QStringLiteral("sweep"), sweep},
            {QStringLiteral("share"), total > 0 ? double(s.value) / total : 0.0},
            {QStringLiteral("legend"),
             Localisation::Format(Localisation::Text("PROGRESS.SLICE"),
                                  {s.label, QString::number(total > 0 ? qRound(100.0 * s.value / total) : 0)})}};
        at += sweep;
    }
    return list;
}

void PieChartShotPercentageController::SetStartAngle(double angle)
{
    startAngle_ = angle;
    emit changed();
}

bool GetOverallShotScores::TryOperation()
{
    QList<int> sums(MatchPlayerDetails::totalPossibleScores, 0);
    if (const auto details = DataManager::Instance()->SessionDetails->Value()) {
        for (const ResultPointer& r : *details) {
            if (!r)
                continue;
            for (int s = 0; s < int(sums.size()) && s < int(r->scoreCounts.size()); ++s)
                sums[s] += r->scoreCounts[size_t(s)];
        }
    }
    if (scoreReciever)
        scoreReciever->Configure(sums);
    return true;
}

void GetSessionShotScores::Configure(const ResultPointer& details)
{
    if (!scoreReciever)
        return;
    QList<int> counts;
    if (details)
        counts = QList<int>(details->scoreCounts.begin(), details->scoreCounts.end());
    scoreReciever->Configure(counts);
}

double PieChartRotator::SignedAngle(QPointF a, QPointF b)
{
    return std::atan2(a.x() * b.y() - a.y() * b.x(), a.x() * b.x() + a.y() * b.y()) * 180.0 / M_PI;
}

QPointF PieChartRotator::Centre() const
{
    return Item() ? QPointF(Item()->width() / 2, Item()->height() / 2) : QPointF();
}

void PieChartRotator::OnPointerDown(QPointF position)
{
    emit pointerDownEvent();
    pointerDown_ = true;
    pointerDownStartPos_ = pointer_ = position;
    pointerDownStartAngle_ = chartObj ? chartObj->StartAngle() : 0;
    SetReceivesUpdates(true);
    emit pointerChanged();
}

void PieChartRotator::OnPointerUp()
{
    emit pointerUpEvent();
    pointerDown_ = false;
    SetReceivesUpdates(false);
    emit pointerChanged();
}

void PieChartRotator::Update(double)
{
    if (!pointerDown_)
        return;
    const QPointF c = Centre();
    // The screen's y points down; the angle is measured with y up.
    const QPointF a(pointerDownStartPos_.x() - c.x(), c.y() - pointerDownStartPos_.y());
    const QPointF b(pointer_.x() - c.x(), c.y() - pointer_.y());
    deltaAngle = -SignedAngle(a, b);
    if (chartObj)
        chartObj->SetStartAngle(pointerDownStartAngle_ + deltaAngle);
}
