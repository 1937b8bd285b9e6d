#include "AccountSteps.h"
#include "BoardSteps.h"
#include "CompeteSteps.h"
#include "PeopleSteps.h"
#include "ProfileSteps.h"
#include "ProgressSeed.h"
#include "RunSteps.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickItem>

#include <gtest/gtest.h>

// Every screen and popup of the app, once on each phone size and in each language, with a shooter
// who has used it for months and gave everything long names. Its pictures are the ones a designer
// reads: screens/Tour/<language>-<width>x<height>/. Each part of the app is a case of its own, so
// that each starts from what it needs and none runs long.

namespace {

struct Phone {
    const char* language;
    int width, height;
};

std::string PhoneName(const ::testing::TestParamInfo<Phone>& info)
{
    return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

// Names of forty characters, the longest a shooter is likely to type, with Spanish accents.
const account::Person kShooter{QStringLiteral("Maximiliano Fernández-Castellanos Ibarra"),
                               QStringLiteral("maximiliano.fernandez@example.com"), QStringLiteral("Front-Sight-7")};
const QString kTemplateName = QStringLiteral("Desenfunde y doble impacto a seis metros");
const QString kFirearmName = QStringLiteral("Heckler & Koch VP9 Match con mira óptica");
const QString kMatchName = QStringLiteral("Campeonato autonómico de tiro defensivo.");
const QString kBoardMatchName = QStringLiteral("Duelo en placas de acero a quince metros");
const QString kTournamentName = QStringLiteral("Liga de invierno del club de tiro Levante");
const QString kLongOpponent = QStringLiteral("Bartholomew Featherstonehaugh-Worthing");
const people::Shooter kFriend{QStringLiteral("Leonor Valdés-Riquelme de la Fuente Ortiz"),
                              QStringLiteral("leonor.valdes@example.com")};

class Tour : public ::testing::TestWithParam<Phone> {
protected:
    Journey::Options Options() const
    {
        const Phone phone = GetParam();
        return {.size = QSize(phone.width, phone.height),
                .language = QString::fromLatin1(phone.language),
                .screensFolder = QStringLiteral("Tour/%1-%2x%3")
                                     .arg(QString::fromLatin1(phone.language))
                                     .arg(phone.width)
                                     .arg(phone.height)};
    }
};

// A popup or panel opened by `open`, pictured, and closed by the back key, as a user leaves it.
void PictureAndLeave(Journey& j, const QString& open, const QString& shown, const QString& state)
{
    j.Tap(open);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown(shown); }, shown));
    j.Wait(0.5);
    j.Snapshot(state);
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown(shown); }, shown + " to close"));
}

// The end of a long page, as a user's swipe brings it.
void ScrollToEnd(Journey& j, const QString& flickable)
{
    QQuickItem* page = j.Find(flickable);
    ASSERT_TRUE(page) << flickable.toStdString();
    // A list knows its own end; its content height is only an estimate.
    if (!QMetaObject::invokeMethod(page, "positionViewAtEnd"))
        page->setProperty("contentY", std::max(0.0, page->property("contentHeight").toDouble() - page->height()));
    j.Wait(0.5);
}

// A friend of a long name: each follows the other, he posts a run that names no firearm or drill,
// the shooter has a post of his own, and the friend's asking, accepting and commenting wait among
// the shooter's notifications.
void SeedSocial(Journey& j)
{
    const QString leonor = people::SeedPoster(j, kFriend);
    const QString me = people::As(j, kShooter.email, [](const QString&) {});
    ASSERT_FALSE(leonor.isEmpty());
    ASSERT_FALSE(me.isEmpty());
    people::Relate(j, kFriend.email, leonor, kShooter.email, me, true);
    people::Relate(j, kShooter.email, me, kFriend.email, leonor, true);
    people::Publish(j, kFriend.email, leonor, {QStringLiteral("Sábado de clasificación, solo mano débil")});
    people::Publish(j, kShooter.email, me, {kTemplateName});
    people::As(j, kFriend.email, [&](const QString&) {
        for (const NotificationType type :
             {NotificationType::FollowRequest_Sent, NotificationType::FollowRequest_Accepted,
              NotificationType::Comment_Recieved})
            EXPECT_TRUE(account::Answer(j, Notification::New(leonor, type, std::nullopt)->Send(me), "the notification")
                            .value_or(false));
    });
}

// The shooter's account, made behind the screens, and the sign-in through the landing's ways in;
// the safety warning is left for the caller.
void SignInShooter(Journey& j, bool social = false)
{
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    ASSERT_TRUE(account::MakeAccount(j, kShooter));
    if (social)
        SeedSocial(j);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(j.WaitUntil(
        [&] { return j.IsShown("languageContinue") || j.IsShown("introNext") || j.IsShown("signIn"); }, "the landing"));
    if (j.IsShown("languageContinue"))
        j.Tap("languageContinue");
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    ASSERT_TRUE(account::SignIn(j, kShooter, kShooter.password));
}

// The templates the shooter trains with: the seeded half year, one with a long name, and two
// matches (one on a board); answers the match of the long name.
std::shared_ptr<UserSession> SeedTraining(Journey& j)
{
    progress::Seed(j);
    auto* hub = DataManager::Instance();
    auto longName = progress::Template("t-long", kTemplateName, 5, Constants::TargetType::Single);
    hub->Templates->Value()->folders.front()->templates.push_back(longName);
    hub->Templates->WriteChanges();
    auto match = competeSteps::MatchTemplate("m-long", kMatchName);
    match->sessionShotCount = 3;
    competeSteps::StoreMatchTemplates({match, competeSteps::MatchTemplate("m-board", QStringLiteral("Humanoid duel"),
                                                                          Constants::TargetType::Multi2)});
    return match;
}

// Short countdowns and breaks of the shooter's own keep a case with a run short.
void ShortCountdown()
{
    auto* hub = DataManager::Instance();
    const auto profile = hub->UserData->Value();
    profile->trainingSettings.countdownTimer = 5;
    profile->competeSettings.matchCountdownTime = 5;
    profile->competeSettings.breakTimeBetweenUsersSingleTarget = 5;
    profile->competeSettings.breakTimeBetweenMatches = 5;
    hub->UserData->WriteChanges();
}

// The board kit, chosen on the profile page.
void ChooseBoardKit(Journey& j)
{
    ASSERT_TRUE(profile::OpenProfile(j));
    j.Tap("kitBoard");
    ASSERT_TRUE(j.WaitUntil([] { return DataManager::Instance()->UserData->Value()->proSystem; }, "the board kit"));
}

QStringList TargetNames(const BoardDesign::Board& board)
{
    QStringList names;
    for (const auto& target : board.targets)
        names << target.name;
    return names;
}

// The shots of a turn on the single target: the first at the centre, the rest in the 9 ring.
void ShootTurn(Journey& j, const Rings& rings, int shots, const QString& state = {})
{
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("turnBanner") && !j.IsShown("countdown"); }, "a turn"));
    for (int shot = 0; shot < shots; ++shot) {
        Shoot(j, shot == 0 ? rings.centre : rings.InRing(9), 1.0);
        if (shot == 0 && !state.isEmpty())
            j.Snapshot(state);
    }
}

// The board located at the camera's own zoom, as a shooter standing back takes it.
bool FindBoard(Journey& j, const QString& state)
{
    if (!j.WaitUntil([&] { return j.IsShown("takePicture") && j.Find("takePicture")->isEnabled(); }, "the camera"))
        return false;
    j.Wait(0.5);
    j.Snapshot(state + QStringLiteral("locating"));
    j.Tap("takePicture");
    const bool found = j.WaitUntil([&] { return j.Find("confirmTarget")->isEnabled(); }, "the board found");
    j.Snapshot(state + QStringLiteral("found"));
    return found;
}

} // namespace

// The first launch: the splash, the language, the introduction, the ways in, the sign-in screen,
// and a guest's first login with its kits.
TEST_P(Tour, FirstLaunch)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    if (j.ActiveScreen() == "MenuInterface_Splash")
        j.Snapshot();
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    j.Wait(1);
    j.Snapshot("language");
    j.Tap("languageContinue");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("introNext"); }, "the introduction"));
    for (int page = 1; j.IsShown("introNext"); ++page) {
        j.Wait(1);
        j.Snapshot(QStringLiteral("intro-%1").arg(page));
        j.Tap("introNext");
    }
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("createAccount"); }, "the ways in"));
    j.Wait(1);
    j.Snapshot("ways-in");
    j.Tap("signIn");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
    account::Retype(j, "loginEmail", kShooter.email);
    j.Snapshot();
    j.PressBack();
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    j.ContinueAsGuest();
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_FirstLogin"));
    j.Wait(0.5);
    j.Snapshot();
}

// The sign-up with long names, each of its steps, the account details after it, and the social
// sign-up's own step.
TEST_P(Tour, SignUp)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    people::SignUp(j, kShooter, QStringLiteral("6123456789"), /*snapshots=*/true);
    if (HasFatalFailure())
        return;
    account::PassAccountDetails(j, kFirearmName, true);
    if (HasFatalFailure())
        return;
    profile::PassSafetyWarning(j);
    UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_SignUpProcess_Social"), std::function<void()>{},
                                        false);
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess_Social"));
    j.Type("socialName", kShooter.name);
    j.Snapshot();
}

// Train: the safety warning, the library, a template's details, its menu, the name of a new one,
// the editor and the question on closing it, and the preferences.
TEST_P(Tour, Train)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j);
    if (HasFatalFailure())
        return;
    if (j.IsShown("safetyWarning"))
        j.Snapshot("safety");
    profile::PassSafetyWarning(j);
    SeedTraining(j);
    if (HasFatalFailure())
        return;

    j.Tap("tabProfile");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    j.Tap("tabTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateTile_2"); }, "the templates"));
    j.Snapshot();
    PictureAndLeave(j, "templateTile_2", "templateDetails", "details");
    PictureAndLeave(j, "templateMenu_2", "templateEditMenu", "menu");

    j.Tap("newTemplate");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupEntry"); }, "the name of a new template"));
    j.Type("popupEntry", kTemplateName);
    j.Snapshot("new-name");
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("popupEntry"); }, "the name to close"));

    j.Tap("templateTile_2");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsEdit"); }, "the details"));
    j.Tap("detailsEdit");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the question before editing"));
    j.Snapshot("edit-question");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("editorClose"); }, "the editor"));
    j.Wait(0.5);
    j.Snapshot("editor");
    j.Tap("editorClose");
    j.Wait(0.5);
    for (const char* answer : {"popupYes", "popupConfirm"})
        if (j.IsShown(answer)) {
            j.Snapshot("editor-close");
            j.Tap(answer);
        }
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("editorClose"); }, "the editor to close"));

    PictureAndLeave(j, "trainingPreferences", "prefsCountdown", "preferences");
}

// A run of the long-named template: locating, countdown, shooting, its summary, the offer to post
// it and its results.
TEST_P(Tour, Run)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j);
    if (HasFatalFailure())
        return;
    profile::PassSafetyWarning(j);
    SeedTraining(j);
    if (HasFatalFailure())
        return;
    ShortCountdown();
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateTile_2"); }, "the templates"));

    j.Tap("templateTile_2");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsStart"); }, "the details"));
    j.Tap("detailsStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Snapshot("locating");
    const Rings rings = ReadRings(j);
    j.Tap("confirmTarget");
    j.Wait(1);
    j.Snapshot("countdown");
    j.Wait(5); // the countdown
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
    for (int score = 10; score > 5 && j.ActiveScreen() == "Training-Standard"; --score) {
        Shoot(j, score == 10 ? rings.centre : rings.InRing(score), 1.0);
        if (score == 10)
            j.Snapshot("shooting");
    }
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("summaryPicture"); }, "the run's picture"));
    j.Snapshot("summary");
    ScrollToEnd(j, "summaryScroll");
    j.Snapshot("post");
    j.Tap("discardPost");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("backToTrain"); }, "the results"));
    j.Snapshot("results");
    j.Tap("backToTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
}

namespace {

// A shooter with the board kit plans a drill on a board and starts it; the board is found, and
// `spots` holds where the first of `board`'s targets lies.
void StartBoardRun(Journey& j, const QString& name, const BoardDesign::Board& board, const QString& choice,
                   const QString& mode, bool timer, int shotsOption, const QString& state, BoardSpots& spots)
{
    SignInShooter(j);
    if (::testing::Test::HasFatalFailure())
        return;
    ChooseBoardKit(j);
    if (::testing::Test::HasFatalFailure())
        return;
    ShortCountdown();
    j.Tap("tabTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    ASSERT_TRUE(PlanBoardDrill(j, name, choice, mode, timer, /*first=*/true, shotsOption));
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Multi"));
    ASSERT_TRUE(FindBoard(j, state));
    spots = ReadBoard(j, {board.targets.front().name});
    j.Tap("confirmTarget");
}

// The run's end: its summary with the board's picture.
void ExpectBoardSummary(Journey& j, const QString& state)
{
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("summaryPicture"); }, "the board's picture"));
    j.Snapshot(state);
}

} // namespace

// A run on the circle board, its targets called out in three FIRE calls of three shots: the editor
// with a board, the board found, the countdown, a FIRE call, the shooting and the summary.
TEST_P(Tour, CircleBoard)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    BoardSpots spots;
    StartBoardRun(j, kTemplateName, BoardDesign::Circles(), "targetBoard1", "modeCallOut", /*timer=*/true, 1,
                  QStringLiteral("circle-"), spots);
    if (HasFatalFailure())
        return;
    const QString circle = BoardDesign::Circles().targets.front().name;
    j.Wait(1);
    j.Snapshot("circle-countdown");
    for (int call = 0; call < 3; ++call) {
        ASSERT_TRUE(j.WaitUntil([&] { return j.Text("modeCallWord") == Localisation::Text("TRAINING.FIRE"); }, "FIRE"));
        if (call == 0)
            j.Snapshot("circle-fire");
        for (int shot = 0; shot < 3; ++shot)
            Shoot(j, OnTarget(spots, circle, 0.3 * shot), 1.0);
        if (call == 0)
            j.Snapshot("circle-shooting");
    }
    ExpectBoardSummary(j, QStringLiteral("circle"));
}

// A run on the silhouettes in rapid fire, five shots without calls: the board found, the shooting
// and the summary.
TEST_P(Tour, SilhouetteBoard)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    BoardSpots spots;
    StartBoardRun(j, kBoardMatchName, BoardDesign::Silhouettes(), "targetBoard2", "modeRapid", /*timer=*/false, 2,
                  QStringLiteral("silhouette-"), spots);
    if (HasFatalFailure())
        return;
    const QString silhouette = BoardDesign::Silhouettes().targets.front().name;
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
    for (int shot = 0; shot < 5; ++shot) {
        Shoot(j, OnTarget(spots, silhouette, 0.2 * shot), 1.0);
        if (shot == 1)
            j.Snapshot("silhouette-shooting");
    }
    ExpectBoardSummary(j, QStringLiteral("silhouette"));
}

// Sighting in a firearm of a long name: the distances, the paper target and its run panel, then
// the board.
TEST_P(Tour, SightingIn)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j);
    if (HasFatalFailure())
        return;
    ChooseBoardKit(j);
    if (HasFatalFailure())
        return;
    profile::AddFirearm(j, kFirearmName);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("sightFirearm_0"); }, "the firearm"));
    j.Tap("sightFirearm_0");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SightingSetup"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("startSighting"); }, "the distances"));
    j.Snapshot();
    for (int row = 4; row >= 2; --row)
        j.Tap(QStringLiteral("removeDistance_%1").arg(row));
    j.Tap("closerDistance_1");
    j.Snapshot("duplicate");
    j.Tap("furtherDistance_1");
    j.Tap("startSighting");

    ASSERT_TRUE(j.WaitForScreen("Calibration_Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Snapshot("placing");
    const Rings rings = ReadRings(j);
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("sightingRow_1"); }, "the distances"));
    j.Wait(1.5); // the quiet time before the first distance
    j.Snapshot("ready");
    for (int shot = 0; shot < 10; ++shot) {
        Shoot(j, rings.InRing(9), 1.0);
        if (shot == 1)
            j.Snapshot("shooting");
        if (shot == 4)
            j.Wait(1.5); // the quiet time before the next distance
    }
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("sightingCall") == Localisation::Text("SIGHTING.COMPLETE_TEXT"); },
                            "the end of the paper"));
    j.Snapshot("complete");
    j.Tap("endSighting");

    ASSERT_TRUE(j.WaitForScreen("Calibration_Multi"));
    ASSERT_TRUE(LocateBoard(j, QString()));
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("aimMarker") && j.IsShown("sightingRow_1"); }, "the marked target"));
    j.Wait(0.5);
    j.Snapshot("ready");
    j.Tap("endSighting");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
}

// Progress: both pages, the distances and the calendar of the history, a run's details with its
// picture and the share sheet, and the question before deleting a run.
TEST_P(Tour, Progress)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j);
    if (HasFatalFailure())
        return;
    profile::PassSafetyWarning(j);
    SeedTraining(j);
    if (HasFatalFailure())
        return;

    progress::OpenProgress(j);
    j.Wait(0.5);
    j.Snapshot("templates");
    j.Tap("toggleLabels");
    j.Wait(0.5);
    j.Snapshot("settings");
    j.Tap("toggleGraphs");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("cardCharts"); }, "the charts"));
    j.Wait(0.5);
    j.Snapshot("charts");
    ScrollToEnd(j, "templateCards");
    j.Snapshot("records");
    j.Tap("historyPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("historyRow0"); }, "the history"));
    j.Wait(0.5);
    j.Snapshot("history");
    // The filters stand just above the first row.
    const auto toFilters = [&] {
        QMetaObject::invokeMethod(j.Find("historyList"), "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 1));
        j.Wait(0.2);
    };
    toFilters();
    j.Tap("distanceFilter");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("rangePopup"); }, "the distances"));
    j.Snapshot("distances");
    j.Tap("distanceOption0");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("rangePopup"); }, "the distances to close"));
    j.Wait(0.5);
    toFilters();
    j.Tap("endDate");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("datePopup"); }, "the calendar"));
    j.Snapshot("calendar");
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("datePopup"); }, "the calendar to close"));
    ASSERT_TRUE(j.IsShown("showAll"));
    j.Tap("showAll");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("showAll"); }, "every run"));
    ScrollToEnd(j, "historyList");
    j.Snapshot("history-end");

    // The oldest run, the last row, holds the picture.
    int last = 0;
    while (j.IsShown(QStringLiteral("viewRun%1").arg(last + 1)))
        ++last;
    j.Tap(QStringLiteral("viewRun%1").arg(last));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("historyDetails"); }, "the details"));
    ASSERT_TRUE(
        j.WaitUntil([&] { return j.Find("sharePicture") && j.Find("sharePicture")->isEnabled(); }, "the picture"));
    j.Snapshot("details");
    PictureAndLeave(j, "sharePicture", "shareSheet", "share");
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("historyDetails"); }, "the history again"));
    j.Tap("deleteRun0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupNo"); }, "the question"));
    j.Snapshot("delete");
    j.Tap("popupNo");
}

// A match of the long-named template against an opponent of a long name: its details, the player
// selection, the order, the countdown, a turn, the break, the victory and the results, and the
// statistics and records with that match in them.
TEST_P(Tour, Match)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j);
    if (HasFatalFailure())
        return;
    profile::PassSafetyWarning(j);
    SeedTraining(j);
    if (HasFatalFailure())
        return;
    ShortCountdown();

    competeSteps::OpenCompete(j);
    j.Tap("matchesPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateTile_0"); }, "the matches"));
    j.Tap("templateTile_0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsStart"); }, "the match's details"));
    j.Snapshot("matchDetails");
    j.Tap("detailsStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("selectionStart"); }, "the player selection"));
    AddThroughDropdown(j, "selectionOpponent", kLongOpponent);
    AddThroughDropdown(j, "selectionFirearmOne", kFirearmName);
    AddThroughDropdown(j, "selectionFirearmTwo", QStringLiteral("Range .22"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("selectionStart")->isEnabled(); }, "start allowed"));
    j.Snapshot("selection");
    j.Tap("selectionStart");
    ASSERT_TRUE(j.WaitForScreen("Compete-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    const Rings rings = ReadRings(j);
    j.Snapshot("order");
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the first countdown"));
    j.Wait(2);
    j.Snapshot("countdown");
    ShootTurn(j, rings, 3, QStringLiteral("turn"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the break between players"));
    j.Wait(1);
    j.Snapshot("between");
    ShootTurn(j, rings, 3);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("victory"); }, "the victory"));
    j.Snapshot("victory");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("results"); }, "the results"));
    j.Snapshot("results");
    j.Tap("resultsContinue");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
    for (const char* page : {"statsPage", "recordsPage"}) {
        j.Tap(page);
        j.Wait(0.5);
        j.Snapshot(QString::fromLatin1(page));
    }
}

// Compete's matches and (empty) tournaments, and the question on stopping a match after its first
// turn began.
TEST_P(Tour, Compete)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j);
    if (HasFatalFailure())
        return;
    profile::PassSafetyWarning(j);
    const auto match = SeedTraining(j);
    if (HasFatalFailure())
        return;

    competeSteps::OpenCompete(j);
    for (const char* page : {"matchesPage", "tournamentsPage"}) {
        j.Tap(page);
        j.Wait(0.5);
        j.Snapshot(QString::fromLatin1(page));
    }
    j.Tap("matchesPage");
    ASSERT_TRUE(StartMatchRun(j, match, LocalPlayers({kShooter.name, kLongOpponent}), "Compete-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("turnBanner"); }, "the first turn"));
    j.Tap("stopRun");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the question"));
    j.Snapshot("stop");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
}

// A tournament of two board matches, made through its name and editor and started from its tile;
// with `pictures`, each of those screens.
namespace {

void StartTournament(Journey& j, bool pictures)
{
    const auto picture = [&](const char* state) {
        if (pictures)
            j.Snapshot(QString::fromLatin1(state));
    };
    SignInShooter(j);
    if (::testing::Test::HasFatalFailure())
        return;
    ChooseBoardKit(j);
    if (::testing::Test::HasFatalFailure())
        return;
    ShortCountdown();
    const auto freeForAll = [](UserSession& t) {
        t.gameMode = Constants::GameModeType::FreeForAll;
        t.sessionShotCount = 2;
    };
    AddMatchTemplate(kBoardMatchName, Constants::TargetType::Multi1, freeForAll);
    AddMatchTemplate(kMatchName, Constants::TargetType::Multi1, freeForAll);

    competeSteps::OpenCompete(j);
    j.Tap("tournamentsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentsEmpty"); }, "no tournament yet"));
    picture("empty");
    j.Tap("newTournamentFirst");
    j.Type("popupEntry", kTournamentName);
    picture("name");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentSave"); }, "the tournament editor"));
    j.Wait(0.5);
    picture("editor");
    j.Tap("templateTile_0");
    j.Tap("templateTile_1");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentRow_1"); }, "two matches"));
    picture("editor-picked");
    j.Tap("tournamentSave");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentTile_0"); }, "the tournament's tile"));
    picture("library");
    j.Tap("tournamentTile_0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentDetailsStart"); }, "the details"));
    j.Wait(0.5);
    picture("details");
    j.Tap("tournamentDetailsStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("selectionStart"); }, "the player selection"));
    AddThroughDropdown(j, "selectionOpponent", kLongOpponent);
    AddThroughDropdown(j, "selectionFirearmOne", kFirearmName);
    AddThroughDropdown(j, "selectionFirearmTwo", QStringLiteral("Range .22"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("selectionStart")->isEnabled(); }, "start allowed"));
    picture("selection");
    j.Tap("selectionStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Multi-Circle"));
    profile::PassSafetyWarning(j);
}

} // namespace

// The tournament's library, its name, the editor, its tile and details, the player selection, and
// the board match screen while the board is located.
TEST_P(Tour, TournamentEditor)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    StartTournament(j, /*pictures=*/true);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(LocateBoard(j, QString()));
    j.Snapshot("order");
}

// The tournament's run on the circle board: the countdown, a shot, each victory, the break between
// the matches, the closing charts, and the statistics after it.
TEST_P(Tour, TournamentRun)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    StartTournament(j, /*pictures=*/false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(FindBoard(j, QStringLiteral("run-")));
    const BoardSpots spots = ReadBoard(j, TargetNames(BoardDesign::Circles()));
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the first countdown"));
    j.Wait(1);
    j.Snapshot("countdown");
    PlayBoardMatch(j, spots, {{0, 0.0}, {1, 0.0}, {0, 0.42}, {1, 0.0}}, QStringLiteral("shooting"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("victory"); }, "the first match's victory"));
    j.Snapshot("victory");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the break between matches"));
    j.Wait(1);
    j.Snapshot("between");
    PlayBoardMatch(j, spots, {{1, 0.0}, {0, 0.42}, {1, 0.42}, {0, 0.42}});
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("finalCharts"); }, "the closing charts"));
    j.Snapshot("charts");
    j.Tap("endTournament");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
    j.Tap("statsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("lastTournamentCard"); }, "the latest tournament"));
    j.Snapshot("stats");
}

// Feed: both lists, a post's comments, a friend's profile, the notifications, the search for
// friends and the shooter's own posts.
TEST_P(Tour, Feed)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j, /*social=*/true);
    if (HasFatalFailure())
        return;
    profile::PassSafetyWarning(j);

    j.Tap("tabFeed");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Feed"));
    j.Wait(0.5);
    j.Snapshot("following");
    j.Tap("commentsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("commentScreen"); }, "the comments"));
    j.Type("commentField", QStringLiteral("Buen ritmo; el segundo disparo cae justo sobre el primero."));
    j.Tap("sendComment");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("comment0"); }, "the comment"));
    j.Snapshot("comments");
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("commentScreen"); }, "the feed again"));
    j.Tap("posterName");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("profileScreen"); }, "the friend's profile"));
    j.Wait(0.5);
    j.Snapshot("friend");
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("profileScreen"); }, "the feed again"));
    j.Tap("notificationsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("notificationsScreen"); }, "the notifications"));
    EXPECT_TRUE(j.WaitUntil([&] { return profile::ShowsTextContaining(j, kFriend.name); }, "the friend's notices"));
    j.Wait(0.5);
    j.Snapshot("notifications");
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("notificationsScreen"); }, "the feed again"));
    PictureAndLeave(j, "findFriendsButton", "findFriendsScreen", "findFriends");
    j.Tap("ownPosts");
    j.Wait(0.5);
    j.Snapshot("own");
}

// Profile: its three pages with a firearm of a long name, the question before deleting it, the
// phone number's change, and the migration's first steps and the question on leaving it.
TEST_P(Tour, Profile)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());
    SignInShooter(j);
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(profile::OpenProfile(j));
    // The last firearm cannot be deleted: a second one lets the question show.
    profile::AddFirearm(j, kFirearmName);
    profile::AddFirearm(j, QStringLiteral("Range .22"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("firearmRow_1"); }, "the firearms"));
    j.Wait(0.5);
    j.Snapshot("profile");
    j.Tap("deleteFirearm_0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupNo"); }, "the question"));
    j.Snapshot("deleteFirearm");
    j.Tap("popupNo");
    j.Tap("tutorialsPage");
    j.Wait(0.5);
    j.Snapshot("tutorials");
    j.Tap("settingsPage");
    j.Wait(0.5);
    j.Snapshot("settings");
    ScrollToEnd(j, "settingsScroll");
    j.Snapshot("settings-end");
    j.Tap("changePhoneNumber");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_ChangePhone"));
    j.Snapshot();
    j.Tap("headerBack");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));

    j.Tap("settingsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("migrateAccount"); }, "the migration row"));
    j.Tap("migrateAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Migration"));
    j.Snapshot("warning");
    j.Tap("migrationStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("phoneNumber"); }, "the phone page"));
    j.Snapshot("phone");
    j.Tap("migrationClose");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupNo"); }, "the question"));
    j.Snapshot("leave");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
}

INSTANTIATE_TEST_SUITE_P(Journey, Tour,
                         ::testing::Values(Phone{"en", 360, 640}, Phone{"en", 430, 932}, Phone{"es", 360, 640},
                                           Phone{"es", 430, 932}),
                         PhoneName);
