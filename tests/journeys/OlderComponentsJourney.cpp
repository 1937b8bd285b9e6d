#include "AccountSteps.h"
#include "review/charts/LineChartData.h"
#include "ui/navigation/UIManager.h"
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

// A stored match of three minutes, in the match slot.
std::shared_ptr<UserSession> SeedMatch()
{
    DataManager* hub = DataManager::Instance();
    auto match = UserSession::New(hub->UserID());
    match->name = QStringLiteral("Stored duel");
    match->sessionDuration = 3;
    hub->Templates->Value()->GetMatchTemplates()->templates.push_back(match);
    hub->Templates->WriteChanges();
    return match;
}

std::shared_ptr<UserTemplates> Library()
{
    return DataManager::Instance()->Templates->Value();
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

    // The older library: the free folder list with its folder popup and new-folder button, the
    // earlier match editor, and the two-column placer.
    const std::shared_ptr<UserSession> match = SeedMatch();
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Matches (1)"); }, "the free folder list"));
    const int before = int(Library()->folders.size());
    j.Tap("newFolder");
    j.Type("popupEntry", "  Steel  ");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Steel (0)"); }, "the new folder"));
    ASSERT_EQ(int(Library()->folders.size()), before + 1);
    EXPECT_EQ(Library()->folders.back()->name.value_or(""), "Steel");
    j.Snapshot("folders");

    // A folder's "Add template" opens the earlier match editor, which files no match without a length.
    const QString steelMenu = QStringLiteral("folderMenu_%1").arg(before);
    j.Tap(steelMenu);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("folderAddTemplate"); }, "the folder popup"));
    j.Snapshot("folderMenu");
    j.Tap("folderAddTemplate");
    j.Type("popupEntry", "Duel");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderEditorStart"); }, "the earlier match editor"));
    EXPECT_TRUE(j.ShowsText("Duel"));
    j.Snapshot("olderEditor");
    j.Tap("olderEditorStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupConfirm"); }, "the notice of open tasks"));
    j.Snapshot("olderEditorUnfinished");
    j.Tap("popupConfirm");
    j.Tap("olderEditorClose");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the question before leaving"));
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("olderEditorStart"); }, "the editor closed"));
    EXPECT_EQ(Library()->GetMatchTemplates()->templates.size(), 1u);

    // Over the stored match it starts the record itself.
    j.Tap("olderEditorOpen");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderEditorStart"); }, "the stored match in the editor"));
    j.Tap("olderEditorStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Ready to start: Stored duel"); }, "the hand-over"));
    EXPECT_FALSE(j.IsShown("olderEditorStart"));
    ASSERT_EQ(Library()->GetMatchTemplates()->templates.size(), 1u);
    EXPECT_EQ(Library()->GetMatchTemplates()->templates[0], match);

    // Deleting a later folder removes it; deleting the match slot empties it where it stands.
    j.Tap(steelMenu);
    j.Tap("folderDelete");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the delete question"));
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.ShowsText("Steel (0)"); }, "the folder gone"));
    EXPECT_EQ(int(Library()->folders.size()), before);
    const auto matchSlot = Library()->folders[1];
    j.Tap("folderMenu_1");
    j.Tap("folderDelete");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the delete question"));
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Matches (0)"); }, "the match slot emptied"));
    EXPECT_EQ(Library()->folders[1], matchSlot);

    // The placer: left, right, then a new row lower down on a taller backdrop.
    QQuickItem* backdrop = j.Find("placementBackdrop");
    ASSERT_TRUE(backdrop);
    const double start = backdrop->height();
    for (int i = 0; i < 3; ++i)
        j.Tap("placeTile");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("placedTile_3"); }, "three tiles"));
    QQuickItem* tile1 = j.Find("placedTile_1");
    QQuickItem* tile2 = j.Find("placedTile_2");
    QQuickItem* tile3 = j.Find("placedTile_3");
    EXPECT_EQ(tile1->y(), tile2->y());
    EXPECT_LT(tile1->x(), tile2->x());
    EXPECT_EQ(tile3->x(), tile1->x());
    EXPECT_GT(tile3->y(), tile1->y() + tile1->height());
    EXPECT_GT(backdrop->height(), start);
    j.Snapshot("placement");

    // The earlier e-mail sign-up: its password step makes the account, and its end gives the account
    // its profile and first firearm before the login transition.
    j.Tap("openOlderEmail");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderName"); }, "the earlier e-mail sign-up"));
    j.Snapshot("olderEmailName");
    j.Type("olderName", "  Ana Ruiz ");
    j.Tap("wizardNext");
    j.Type("olderEmail", "ana.ruiz@example.com");
    j.Tap("wizardNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderPassword"); }, "the password step"));
    j.Type("olderPassword", "trigger1!");
    EXPECT_FALSE(j.Find("wizardNext")->isEnabled()); // no upper-case letter
    j.Type("olderPassword", "A");
    EXPECT_TRUE(j.Find("wizardNext")->isEnabled());
    j.Snapshot("olderEmailPassword");
    j.Tap("wizardNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderFirearm"); }, "the account and the firearm step"));
    ASSERT_TRUE(LoginManager::Instance()->user());
    EXPECT_EQ(LoginManager::Instance()->EmailAddress(), "ana.ruiz@example.com");
    j.Type("olderFirearm", "Glock 19");
    j.Tap("wizardNext");
    j.Type("olderPhone", "600123456789"); // twelve digits pasted: the first ten stay
    EXPECT_EQ(j.Find("olderPhone")->property("text").toString(), "6001234567");
    j.Snapshot("olderEmailPhone");
    j.Tap("wizardNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderSkipUpload"); }, "the picture step"));
    EXPECT_FALSE(j.Find("wizardNext")->isEnabled()); // done waits for a picture
    j.Snapshot("olderEmailPicture");
    j.Tap("olderSkipUpload");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess_Social"));
    DataManager* hub = DataManager::Instance();
    ASSERT_TRUE(j.WaitUntil([&] { return hub->UserData->Value() && hub->UserData->Value()->name == "Ana Ruiz"; },
                            "the new profile"));
    EXPECT_EQ(hub->UserData->Value()->phoneNumber.value_or(""), "6001234567");
    const auto firearmNames = [&] {
        QStringList names;
        for (const auto& gun : *hub->Firearms->Value())
            names << gun->name;
        return names;
    };
    EXPECT_TRUE(firearmNames().contains("Glock 19"));

    // The earlier provider sign-up completes an account that a provider's first sign-in left
    // without a profile.
    LoginManager::Instance()->SignOut(true);
    const auto made = account::Answer(
        j, LoginManager::Instance()->auth()->CreateUser("luis.mar@example.com", "Front-Sight-7"), "the account");
    ASSERT_TRUE(made && made->IsOk());
    hub = DataManager::Instance();
    hub->SetUserID(made->user.uid);
    UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_Settings"));
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Settings"));
    j.Tap("olderPage");
    j.Tap("openOlderSocial");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderSocialName"); }, "the earlier provider sign-up"));
    j.Type("olderSocialName", "Luis Mar");
    j.Tap("wizardNext");
    j.Type("olderSocialFirearm", "CZ 75");
    j.Snapshot("olderSocialFirearm");
    j.Tap("wizardNext");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess_Social"));
    hub = DataManager::Instance();
    ASSERT_TRUE(j.WaitUntil([&] { return hub->UserData->Value() && hub->UserData->Value()->name == "Luis Mar"; },
                            "the provider account's profile"));
    EXPECT_TRUE(firearmNames().contains("CZ 75"));
    EXPECT_EQ(LoginManager::Instance()->UserId().value_or(""), made->user.uid);
}

// On the smallest phone in Spanish the older library, the earlier editor and wizard keep their texts whole.
TEST(Journey, OlderComponentsOnASmallPhoneInSpanish)
{
    Journey j({.size = QSize(360, 640), .language = QStringLiteral("es")});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    SeedMatch();
    ASSERT_TRUE(account::OpenSettings(j));
    j.Tap("debugScreen");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Settings"));
    j.Tap("olderPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("newFolder"); }, "the free folder list"));
    j.Snapshot("es.older");
    j.Tap("placeTile"); // brings the folders and the placer into view
    j.Snapshot("es.placement");
    j.Tap("olderEditorOpen");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderEditorStart"); }, "the earlier match editor"));
    j.Snapshot("es.olderEditor");
    j.Tap("olderEditorClose");
    j.Tap("openOlderEmail");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderName"); }, "the earlier e-mail sign-up"));
    j.Type("olderName", "Ana Ruiz");
    j.Tap("wizardNext");
    j.Type("olderEmail", "ana@example.com");
    j.Tap("wizardNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("olderPassword"); }, "the password step"));
    j.Snapshot("es.olderEmailPassword");
}
