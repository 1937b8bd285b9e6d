#include "AccountSteps.h"
#include "CompeteSteps.h"
#include "PeopleSteps.h"
#include "ProfileSteps.h"
#include "ProgressSeed.h"
#include "RunSteps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

// Every screen and popup of the app, once on each phone size and in each language, with a shooter
// who has used it for months and gave everything long names. Its pictures are the ones a designer
// reads: screens/Tour/<language>-<width>x<height>/.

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
const QString kLongOpponent = QStringLiteral("Bartholomew Featherstonehaugh-Worthing");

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
    page->setProperty("contentY", std::max(0.0, page->property("contentHeight").toDouble() - page->height()));
    j.Wait(0.5);
}

// The templates the shooter trains with: the seeded half year, and one with a long name.
void SeedTraining(Journey& j)
{
    progress::Seed(j);
    auto* hub = DataManager::Instance();
    auto longName = progress::Template("t-long", kTemplateName, 5, Constants::TargetType::Single);
    hub->Templates->Value()->folders.front()->templates.push_back(longName);
    hub->Templates->WriteChanges();
    competeSteps::StoreMatchTemplates(
        {competeSteps::MatchTemplate("m-long", kMatchName),
         competeSteps::MatchTemplate("m-board", QStringLiteral("Humanoid duel"), Constants::TargetType::Multi2)});
}

// A friend of a long name: each follows the other, he posts a run that names no firearm or drill,
// and the shooter has a post of his own.
void SeedSocial(Journey& j)
{
    const people::Shooter friendOf{QStringLiteral("Leonor Valdés-Riquelme de la Fuente Ortiz"),
                                   QStringLiteral("leonor.valdes@example.com")};
    const QString leonor = people::SeedPoster(j, friendOf);
    const QString me = people::As(j, kShooter.email, [](const QString&) {});
    ASSERT_FALSE(leonor.isEmpty());
    ASSERT_FALSE(me.isEmpty());
    people::Relate(j, friendOf.email, leonor, kShooter.email, me, true);
    people::Relate(j, kShooter.email, me, friendOf.email, leonor, true);
    people::Publish(j, friendOf.email, leonor, {QStringLiteral("Sábado de clasificación, solo mano débil")});
    people::Publish(j, kShooter.email, me, {kTemplateName});
}

} // namespace

TEST_P(Tour, EveryScreen)
{
    Journey j(Options());
    ASSERT_TRUE(j.Start());

    // The first launch: the language, the introduction and the ways in.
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

    // The sign-up's first step with a long name; the back key returns to the ways in.
    j.Tap("createAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess"));
    j.Type("signUpName", kShooter.name);
    j.Snapshot("name");
    j.PressBack();
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));

    ASSERT_TRUE(account::MakeAccount(j, kShooter));
    SeedSocial(j);
    if (HasFatalFailure())
        return;
    // The landing screen starts again at the language.
    if (!j.WaitUntil([&] { return j.IsShown("languageContinue") || j.IsShown("introNext") || j.IsShown("signIn"); },
                     "the landing"))
        j.Snapshot("lost");
    if (j.IsShown("languageContinue")) {
        j.Tap("languageContinue");
        ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("introNext"); }, "the introduction again"));
    }
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signIn"); }, "the ways in again"));
    j.Tap("signIn");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
    j.Snapshot();
    ASSERT_TRUE(account::SignIn(j, kShooter, kShooter.password));
    if (j.IsShown("safetyWarning"))
        j.Snapshot("safety");
    profile::PassSafetyWarning(j);
    SeedTraining(j);
    if (HasFatalFailure())
        return;

    // Train: the library, a template's details, its menu, the editor, the preferences.
    j.Tap("tabProfile");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    j.Tap("tabTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateTile_2"); }, "the templates"));
    j.Snapshot();
    PictureAndLeave(j, "templateTile_2", "templateDetails", "details");
    PictureAndLeave(j, "templateMenu_2", "templateEditMenu", "menu");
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

    // A run of the long-named template: locating, countdown, shooting, its summary, the offer to
    // post it and its results.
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
    j.Wait(20); // the profile's countdown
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

    // Progress: both pages.
    j.Tap("tabProgress");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Metrics"));
    j.Wait(0.5);
    j.Snapshot("templates");
    j.Tap("historyPage");
    j.Wait(0.5);
    j.Snapshot("history");

    // Compete: its four pages.
    j.Tap("tabCompete");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
    for (const char* page : {"matchesPage", "tournamentsPage", "statsPage", "recordsPage"}) {
        j.Tap(page);
        j.Wait(0.5);
        j.Snapshot(QString::fromLatin1(page));
    }

    // A match of the long-named template against an opponent of a long name: the player
    // selection, the order, the countdown, a turn, and the question before stopping.
    j.Tap("matchesPage");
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
    const Rings matchRings = ReadRings(j);
    j.Snapshot("order");
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the first countdown"));
    j.Wait(2);
    j.Snapshot("countdown");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("turnBanner"); }, "the first turn"));
    Shoot(j, matchRings.centre, 1.0);
    j.Snapshot("turn");
    j.Tap("stopRun");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the question"));
    j.Snapshot("stop");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));

    // Feed: both lists, the notifications and the search for friends.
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
    PictureAndLeave(j, "notificationsButton", "notificationsScreen", "notifications");
    PictureAndLeave(j, "findFriendsButton", "findFriendsScreen", "findFriends");
    j.Tap("ownPosts");
    j.Wait(0.5);
    j.Snapshot("own");

    // Profile: its three pages, with a firearm of a long name.
    ASSERT_TRUE(profile::OpenProfile(j));
    profile::AddFirearm(j, kFirearmName);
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
}

INSTANTIATE_TEST_SUITE_P(Journey, Tour,
                         ::testing::Values(Phone{"en", 360, 640}, Phone{"en", 430, 932}, Phone{"es", 360, 640},
                                           Phone{"es", 430, 932}),
                         PhoneName);
