#include "AccountSteps.h"
#include "review/charts/LineChartData.h"
#include "vision/overlay/MultiTargetManipulator.h"

namespace {

// A finished run of three shots.
void SeedResult()
{
    DataManager* hub = DataManager::Instance();
    auto r = MatchPlayerDetails::New(std::optional<QString>());
    r->SetCreatedAt(QDateTime::currentDateTime());
    r->scoreCounts[9] = 1;
    r->scoreCounts[6] = 1;
    r->scoreCounts[10] = 1;
    for (const auto& [score, time] : {std::pair{9, 1.25f}, {6, 2.5f}, {10, 0.75f}}) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = score;
        hit->time = time;
        r->sessionHits.push_back(hit);
    }
    r->noOfShots = 3;
    r->sessionType = Constants::SessionType::Shot;
    hub->SessionDetails->Value()->push_back(r);
    hub->SessionDetails->WriteChanges();
}

QList<double> Plotted(Journey& j, const QString& name = QStringLiteral("shotChart"))
{
    QList<double> values;
    auto* chart = j.Find(name)->property("chartData").value<LineChartData*>();
    if (chart && !chart->DataSets().isEmpty())
        for (const QPointF& p : chart->DataSets().front()->Points())
            values << p.y();
    return values;
}

} // namespace

// The older components on the developer screen each do their work once: the start-up decision
// sends a guest the sign-in way, and the shot chart plots the newest run by score and by time.
TEST(Journey, OlderComponents)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    SeedResult();
    ASSERT_TRUE(account::OpenSettings(j));
    j.Tap("debugScreen");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Settings"));
    j.Tap("olderPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("runStartup"); }, "the older components"));
    EXPECT_FALSE(j.IsShown("shotChart"));
    j.Snapshot("older");

    j.Tap("runStartup");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Previous user: the sign-in way"); }, "the start-up decision"));

    j.Tap("chartScores");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("shotChart"); }, "the shot chart"));
    EXPECT_EQ(Plotted(j), QList<double>({9, 6, 10}));
    EXPECT_TRUE(j.ShowsText("Average: 8.33"));
    j.Snapshot("scores");
    j.Tap("chartTimes");
    EXPECT_EQ(Plotted(j), QList<double>({1.25, 2.5, 0.75}));
    EXPECT_TRUE(j.ShowsText("Average: 1.5"));
    j.Snapshot("times");

    // The older metrics page: the seeded run is today's, so its day stands alone on the chart.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("oldMetricsChart"); }, "the older metrics chart"));
    EXPECT_FALSE(j.IsShown("oldMetricsNoData"));
    const QList<double> day = Plotted(j, "oldMetricsChart");
    ASSERT_EQ(day.size(), 1);
    EXPECT_NEAR(day[0], 25.0 / 3.0, 1e-4);
    j.Snapshot("metrics");

    // The silhouette zones under the mouse: a click between the silhouettes scores nothing, one on
    // a body's middle zone scores that silhouette alone.
    j.Tap("clickerBoard");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("clickerShot"); }, "the first click"));
    QQuickItem* first = j.Find("clickerTarget_A1");
    auto* board = first ? first->property("overlays").value<MultiTargetManipulator*>() : nullptr;
    ASSERT_NE(board, nullptr);
    const QStringList names = board->TargetNames();
    const auto scoreOf = [&](const QString& name) {
        QQuickItem* label = j.Find("clickerScore_" + name);
        return label ? label->property("text").toString() : QStringLiteral("no score of ") + name;
    };
    for (const QString& name : names)
        EXPECT_EQ(scoreOf(name), name + ": 0");
    const QVariantMap body = board->Boxes().at(2).toMap(); // the 10 of the body
    const double r = first->width() / 2;
    j.TapAt("clickerTarget_A1", QPointF(r + (body["x"].toDouble() + body["w"].toDouble() / 2) * r,
                                        r + (body["y"].toDouble() + body["h"].toDouble() / 2) * r));
    for (const QString& name : names)
        EXPECT_EQ(scoreOf(name), name + (name == "A1" ? ": 10" : ": 0"));
    j.Snapshot("clicker");
}
