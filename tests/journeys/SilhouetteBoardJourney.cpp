#include "BoardSteps.h"
#include "Journey.h"
#include "RunSteps.h"

#include "data/storage/StorageManager.h"
#include "platform/text/Localisation.h"
#include "vision/targets/BoardDesign.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// A shot at a point of a silhouette, in mm of its own 48 by 76 box from the box's middle, y down,
// and what it must be stored as.
struct Aim {
    QString target;
    QPointF mm;
    int score;
    bool secondary;
    QString stored; // the target it is named after
};

// The silhouette's box middle lies this far from the centre that the locator finds.
QPointF BoxMiddleFromLocated()
{
    const auto& board = BoardDesign::Silhouettes();
    // The body's zones are centred 8 mm below the box middle.
    for (const auto& zone : board.zones)
        if (!zone.secondary)
            return zone.centre - QPointF(0, 8);
    return {};
}

// The point to fire at, in shares of the shown picture's width.
QPointF Spot(const BoardSpots& spots, const Aim& aim)
{
    const double mmToShare =
        spots.at(aim.target + QStringLiteral("/r")).x() / BoardDesign::Silhouettes().enclosingRadius;
    return spots.at(aim.target) + (BoxMiddleFromLocated() + aim.mm) * mmToShare;
}

QStringList Names()
{
    QStringList names;
    for (const auto& target : BoardDesign::Silhouettes().targets)
        names << target.name;
    return names;
}

QImage StoredPicture(Journey& j, const QString& address)
{
    QImage picture;
    bool answered = false;
    QObject receiver;
    StorageManager::Instance()->GetPicture(address, &receiver, [&](const QImage& image) {
        picture = image;
        answered = true;
    });
    EXPECT_TRUE(j.WaitUntil([&] { return answered; }, "the stored picture"));
    return picture;
}

struct Case {
    QSize window;
    QString language;
    QString prefix; // of the pictures' names
};

class SilhouetteBoard : public ::testing::TestWithParam<Case> {};

// Shoots the aims of one run, each after its FIRE when the run is timed, and checks what is stored:
// names, scores, the head's secondary mark and each hit where its dot was fired on the picture.
void ShootAndCheck(Journey& j, const QString& state, const std::vector<Aim>& aims, bool timed,
                   Constants::GameModeType mode)
{
    ASSERT_TRUE(LocateBoard(j, state));
    const BoardSpots spots = ReadBoard(j, Names());
    std::vector<QPointF> fired;
    for (const Aim& aim : aims)
        fired.push_back(AreaShare(j, Spot(spots, aim)));
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
    for (size_t i = 0; i < aims.size(); ++i) {
        SCOPED_TRACE(i);
        if (timed) {
            ASSERT_TRUE(
                j.WaitUntil([&] { return j.Text("modeCallWord") == Localisation::Text("TRAINING.FIRE"); }, "FIRE"));
            if (i == 0)
                j.Snapshot(state + QStringLiteral("fire"));
        }
        Shoot(j, Spot(spots, aims[i]), 1.0);
        if (i + 1 < aims.size())
            EXPECT_TRUE(j.WaitUntil([&] { return j.Text("boardLastScore") == QString::number(aims[i].score); },
                                    "the shot's score"));
        if (i == 1)
            j.Snapshot(state + QStringLiteral("shooting"));
    }
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("summaryPicture"); }, "the board's picture"));
    j.Snapshot(state + QStringLiteral("summary"));

    const StoredRun stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 1u);
    EXPECT_EQ(stored.run->gameMode, mode);
    EXPECT_EQ(stored.run->target, Constants::TargetType::Multi2);
    const auto& result = *stored.results[0];
    ASSERT_EQ(result.sessionHits.size(), aims.size());
    ASSERT_TRUE(result.imageURL && !result.imageURL->isEmpty());
    const QImage picture = StoredPicture(j, *result.imageURL);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), picture.height()) << "the board's picture is stored upright, in landscape";
    int total = 0;
    for (size_t i = 0; i < aims.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& hit = *result.sessionHits[i];
        EXPECT_EQ(hit.name.value_or(QString()), aims[i].stored);
        EXPECT_EQ(hit.score, aims[i].score);
        EXPECT_EQ(hit.secondary, aims[i].secondary);
        total += aims[i].score;
        // Stored pixels count from the picture's bottom left.
        const QPointF share(hit.textureLocation.x() / picture.width(),
                            1.0 - hit.textureLocation.y() / picture.height());
        EXPECT_NEAR(share.x(), fired[i].x(), 0.01);
        EXPECT_NEAR(share.y(), fired[i].y(), 0.01);
        if (timed)
            EXPECT_GT(hit.time, 0.0f) << "timed from FIRE";
    }
    EXPECT_EQ(result.score, total);
}

} // namespace

// A guest with the board kit shoots a rapid-fire run and then a free-for-all run on the silhouette
// board: body, head and outline hits and a miss beside the sheet are stored with the target's
// name, their scores, the head's secondary mark and their places on the stored picture.
TEST_P(SilhouetteBoard, BodyHeadOutlineAndMissAreStoredWhereTheyStruck)
{
    const Case c = GetParam();
    Journey j({.size = c.window, .language = c.language});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(PassFirstLaunchWithBoard(j));

    // Rapid fire: no READY or FIRE, every shot taken; five shots.
    ASSERT_TRUE(PlanBoardDrill(j, QStringLiteral("Rapid"), "targetBoard2", "modeRapid", /*timer=*/false, true, 2));
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Multi"));
    j.Snapshot(c.prefix + QStringLiteral("rapid.locating"));
    ShootAndCheck(j, c.prefix + QStringLiteral("rapid."),
                  {
                      {"A1", {0, 8}, 10, false, "A1"},   // the body's middle
                      {"C3", {21, -7}, 4, false, "C3"},  // the shoulder: inside the outline only
                      {"B2", {0, -30}, 10, true, "B2"},  // the head's middle
                      {"A1", {-62, 20}, 0, false, "A1"}, // on the wall left of the sheet: a miss, named after A1
                      {"D4", {0, 17}, 8, false, "D4"},   // the body's second box
                  },
                  false, Constants::GameModeType::RapidFire);
    if (HasFatalFailure())
        return;
    j.Tap("discardPost");
    j.Tap("backToTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));

    // Free for all: one shot each FIRE, three FIREs, every target counting.
    if (j.IsShown("editorClose"))
        j.Tap("editorClose");
    ASSERT_TRUE(PlanBoardDrill(j, QStringLiteral("Free"), "targetBoard2", "modeFree", /*timer=*/true, false, 1, 1));
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Multi"));
    ShootAndCheck(j, c.prefix + QStringLiteral("free."),
                  {
                      {"E5", {0, -25}, 8, true, "E5"},   // the head's outer box
                      {"F6", {0, 22}, 6, false, "F6"},   // the body's outer box
                      {"E5", {-62, 20}, 0, false, "E5"}, // on the wall: a miss
                  },
                  true, Constants::GameModeType::FreeForAll);
}

INSTANTIATE_TEST_SUITE_P(Journey, SilhouetteBoard,
                         ::testing::Values(Case{{390, 844}, QStringLiteral("en"), {}},
                                           Case{{360, 640}, QStringLiteral("es"), QStringLiteral("es.")}));
