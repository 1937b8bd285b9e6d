/*
 * Plays a two-player board match from calibration to the stored result by handing made-up hits to
 * the engine. Open builds the session, wires camera, player order and game modes into the engine,
 * waits until the board is found and then starts the match. HitTarget depends on that: it looks a
 * target up among the overlays and reports a hit at its world position, leaving the engine to work
 * out target, score and player. Half says which target names belong to which player, so the
 * expectations follow the board design.
 */
#include "EngineFixture.h"
#include "session/compete/CompeteStatParser.h"
#include "session/compete/PlayerOrder.h"
#include "session/compete/TournamentGameModeManager.h"
#include "session/compete/TournamentMultiSessionManager.h"
#include "vision/camera/CameraService.h"
#include "vision/overlay/MultiTargetHitDetection.h"
#include "vision/overlay/MultiTargetManipulator.h"

#include <gtest/gtest.h>

// The board match engine on a guest hub, its overlays placed by a picture of the simulated range:
// hits are fed at the overlays' centres, as the board driver raises them.
class BoardMatchEngine : public EngineFixture {
protected:
    void Open(bool swap)
    {
        profile->competeSettings.matchCountdownTime = 1;
        auto board = UserSession::New(DataManager::Instance()->UserID());
        board->target = Constants::TargetType::Multi1;
        board->gameMode = Constants::GameModeType::FreeForAll;
        board->sessionType = Constants::SessionType::Shot;
        // Two shots per player is the limit the test counts on: a third hit on one half is
        // dropped, and the match ends once both players have used their two.
        board->sessionShotCount = 2;
        DataManager::Instance()->NewMatch(board)->SetPlayers(
            {Compete::PlayerData::Local("Ana"), Compete::PlayerData::Local("Ben")});

        CameraService::Get().SetChoice(QString::fromLatin1(CameraService::Range));
        // Both manipulators are of one class; this call makes the second one the silhouette
        // overlay, while `circles` keeps its default.
        silhouettes.SetCircles(false);
        camera = new MultiTargetRender(&screen);
        camera->circleTargetManipulator = &circles;
        camera->humanoidTargetManipulator = &silhouettes;
        camera->SetViewSize({700, 330});
        order = new PlayerOrder(&screen);
        modes = new TournamentGameModeManager(&screen);
        engine = new TournamentMultiSessionManager(&screen);
        // The engine gets its camera, modes and player order before anything is attached to the
        // screen.
        engine->SetMultiRenderCamera(camera);
        engine->gameModes = modes;
        engine->playerOrder = order;
        engine->victoryTransitionDelay = 0.2;
        // The engine is attached last, after the three components it holds pointers to.
        for (Component* c : std::initializer_list<Component*>{camera, order, modes, engine})
            c->AttachTo(&screen);
        t.Run(0.5);
        camera->TakePicture();
        ASSERT_TRUE(Until([this] { return camera->BoardFound(); }));
        // Sides are swapped after the board is found but before calibration ends, so ownership of
        // the halves is settled when the session starts.
        if (swap)
            order->Swap();
        engine->EndCalibration();
        ASSERT_TRUE(Until([this] { return engine->InSession(); }));
    }

    // A hit at the centre of this target, or `away` world units to its right.
    void HitTarget(const QString& name, double away = 0)
    {
        // The position is read from the placed overlay, so the hit lands on the target wherever
        // the picture put the board.
        for (const MultiTargetHitDetection* zones : circles.HitDetectors())
            if (zones->Target().name == name) {
                auto hit = std::make_shared<HitInfo>();
                const cv::Point3d at = zones->Target().position;
                hit->location = QVector3D(float(at.x + away), float(at.y), float(at.z));
                engine->OnShotDetected(hit);
                // One frame runs after each hit, so the engine has moved on before the next hit or
                // check.
                t.Step(kFrame);
                return;
            }
        ADD_FAILURE() << "no overlay " << name.toStdString();
    }

    // Names come in board design order. Player 0 has the targets with a negative x; a centre at
    // exactly 0 would count for player 1.
    static QStringList Half(int player)
    {
        QStringList names;
        for (const auto& target : BoardDesign::Circles().targets)
            if ((target.centre.x() < 0) == (player == 0))
                names << target.name;
        return names;
    }

    MultiTargetManipulator circles, silhouettes;
    // These four are null until Open creates them with the screen as their argument; the fixture
    // itself never deletes them.
    MultiTargetRender* camera = nullptr;
    PlayerOrder* order = nullptr;
    TournamentGameModeManager* modes = nullptr;
    TournamentMultiSessionManager* engine = nullptr;
};

TEST_F(BoardMatchEngine, HitsGoToTheOwnerOfTheirTargetAndAPlayerAtTheLimitWaitsForTheOther)
{
    Open(/*swap=*/true);
    // Swapped: Ben, picked second, owns the left half.
    EXPECT_EQ(engine->Players()[0]->name, "Ben");
    HitTarget(Half(0)[0]);
    HitTarget(Half(0)[1]);
    HitTarget(Half(0)[2]); // Ben is done: dropped
    // Outside every zone, next to one of Ana's targets: Ana's shot, scoring 0.
    HitTarget(Half(1)[0], 0.9 * circles.HitDetectors().front()->Target().scale * 10);
    const auto match = engine->CurrentMatchRecord();
    ASSERT_TRUE(match);
    // Three hits went to this half, but the third left no trace: two shots at 10 each make 20.
    EXPECT_EQ(match->players[0]->details[0]->noOfShots, 2);
    EXPECT_EQ(match->players[0]->details[0]->score, 20);
    // A miss still uses up a shot and is recorded under a target name from the shooter's half.
    ASSERT_EQ(match->players[1]->details[0]->noOfShots, 1);
    const auto& miss = *match->players[1]->details[0]->sessionHits[0];
    EXPECT_EQ(miss.score, 0);
    EXPECT_TRUE(Half(1).contains(miss.name.value_or(QString()))) << miss.name.value_or("").toStdString();
    EXPECT_TRUE(engine->InSession()) << "Ana has a shot left";

    // The size is taken before the deciding hit, since the match is stored some time after it.
    const size_t before = DataManager::Instance()->CompeteHistory->Value()->matches.size();
    HitTarget(Half(1)[1]);
    ASSERT_TRUE(Until([this] { return engine->VictoryUI(); }));
    // Index 0 is Ben because of the swap: his 20 beats Ana's 0 + 10.
    EXPECT_EQ(engine->Winner(), 0);
    // A single match on a board is stored once its victory has shown.
    ASSERT_TRUE(Until([&] { return DataManager::Instance()->CompeteHistory->Value()->matches.size() == before + 1; }));
    EXPECT_EQ(
        CompeteStatParser::TotalPoints(*DataManager::Instance()->CompeteHistory->Value()->matches.back()->players[0]),
        20);
}
