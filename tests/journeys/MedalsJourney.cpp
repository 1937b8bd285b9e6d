#include "Journey.h"
#include "session/summary/MedalsController.h"
#include "ui/navigation/UIManager.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// Hidden items too, which Journey::Find leaves out.
QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, name))
            return found;
    return nullptr;
}

MedalsController* Medals(Journey& j)
{
    QQuickItem* panel = FindItem(j.App().Window()->contentItem(), QStringLiteral("medalsPanel"));
    return panel ? qobject_cast<MedalsController*>(panel->property("controller").value<QObject*>()) : nullptr;
}

// A run that set a new fastest shot, came second on its average time and third on its run of
// tens, and placed nowhere on its average score.
RecordUpdates Records()
{
    RecordUpdates records;
    records.lowestShotTimePlace = 0;
    records.lowestShotTime = 0.4812f;
    records.consecBullsPlace = 2;
    records.consecBulls = 6;
    records.avgShotTimesPlace = 1;
    records.avgShotTimes = 1.25f;
    records.avgShotScoresPlace = 3;
    records.avgShotScores = 8.5f;
    return records;
}

void Probe(Journey& j, const QString& state)
{
    UIManager::Instance()->LoadUIScreen("MedalsProbe", std::function<void()>(), true);
    ASSERT_TRUE(j.WaitForScreen("MedalsProbe"));
    MedalsController* medals = Medals(j);
    ASSERT_NE(medals, nullptr);
    auto run = UserSession::New(std::nullopt);
    run->drill = QStringLiteral("Draw Drill");
    run->sessionShotCount = 10;

    medals->SetMedals(run, RecordUpdates{}); // placed nowhere: no medal, no room taken
    j.Wait(0.1);
    EXPECT_FALSE(j.IsShown("medalsPanel"));

    medals->SetMedals(run, Records());
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("medalsPanel"); }, "the medals"));
    EXPECT_TRUE(j.IsShown("medal1"));
    EXPECT_TRUE(j.IsShown("medal2"));
    EXPECT_FALSE(j.IsShown("medal3"));
    EXPECT_TRUE(j.IsShown("medal4"));
    j.Snapshot(state);
    j.PressBack();
}

} // namespace

// The summary's medals as a shooter sees them, in both languages and at the smallest size.
TEST(Journey, Medals)
{
    Journey j({.sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    Probe(j, "en");
    EXPECT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    j.Quit();

    Journey small({.size = {360, 640},
                   .language = QStringLiteral("es"),
                   .dataDir = j.DataDir(),
                   .sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(small.Start());
    ASSERT_TRUE(small.WaitForScreen("MenuInterface_TrainingTemplates"));
    Probe(small, "es_360");
}
