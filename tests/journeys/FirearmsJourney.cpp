/*
 * Drives one guest session from first launch through the profile to the template editor, comparing
 * what the screens show with what the app has stored. The helpers write records straight into the
 * shared DataManager, which the test also reads to check what its taps changed. Results are seeded
 * before the profile opens, templates once the firearms exist, because a template carries a
 * firearm's ID. The steps share one running app, so each block relies on the firearms, kits and
 * unit left by the block before it.
 */
#include "ProfileSteps.h"
#include "data/records/RecordPointers.h"
#include "review/charts/LineChartData.h"

#include <QLocale>

using namespace profile;

namespace {

// Midnight, local time, of the current week's first day in the default locale. The seeds are
// placed relative to it, so the expected totals hold on whatever weekday the test runs.
QDateTime WeekStart()
{
    QDate day = QDate::currentDate();
    // Steps back at most six days, and not at all when today is already the first day. With Monday
    // first, a Thursday goes back three days.
    while (day.dayOfWeek() != QLocale().firstDayOfWeek())
        day = day.addDays(-1);
    return QDateTime(day, QTime(0, 0));
}

// The run ID comes from the time in whole seconds, so two results made for the same second would
// share one. The seeded times all differ.
ResultPointer Result(const QDateTime& at, int shots, int seconds)
{
    auto r = MatchPlayerDetails::New(std::optional<QString>());
    r->userSessionID = QStringLiteral("run-") + QString::number(at.toSecsSinceEpoch());
    r->SetCreatedAt(at);
    r->noOfShots = shots;
    r->secondsElapsed = seconds;
    r->sessionType = Constants::SessionType::Shot;
    return r;
}

// This week 12 and 8 shots in an hour and a half; 30 shots the week before; 50 long ago.
void SeedResults()
{
    DataManager* hub = DataManager::Instance();
    const QDateTime start = WeekStart();
    // The first two results give this week's 12 + 8 = 20 shots and 3600 + 1800 = 5400 seconds,
    // shown as 1.5h. Three days before the week's start falls in the previous week, and 200 days
    // before it is far outside the chart's eight weeks, or 56 days.
    for (const auto& r : {Result(start.addSecs(60), 12, 3600), Result(start.addSecs(120), 8, 1800),
                          Result(start.addDays(-3), 30, 900), Result(start.addDays(-200), 50, 900)})
        hub->SessionDetails->Value()->push_back(r);
    // The records were pushed into the live value in place; this call follows once all four are
    // there.
    hub->SessionDetails->WriteChanges();
}

// Carries just a name and a firearm ID, the two things this test looks at: the name to find the
// template again, the ID to tie it to a firearm.
TemplatePointer Template(const QString& name, const QString& firearm)
{
    auto t = UserSession::New(std::nullopt);
    t->name = name;
    t->firearmID = firearm;
    return t;
}

struct Library {
    QString match;
    QString tournament;
};

// Two drills and a match on the firearm, a tournament of that match, and a drill on another.
Library SeedTemplates(const QString& firearm, const QString& other)
{
    DataManager* hub = DataManager::Instance();
    const auto library = hub->Templates->Value();
    // Comes before the pushes below, which go straight into the training and match folders.
    library->PopulateMissingFolders();
    library->GetTrainingTemplates()->templates.push_back(Template("Draw drill", firearm));
    library->GetTrainingTemplates()->templates.push_back(Template("Reload drill", firearm));
    library->GetTrainingTemplates()->templates.push_back(Template("Carry drill", other));
    auto match = Template("Duel", firearm);
    library->GetMatchTemplates()->templates.push_back(match);
    auto tournament = Compete::TournamentTemplate::New(QStringLiteral("Club cup"));
    // The tournament refers to its match by ID and names no firearm itself, so it is tied to the
    // firearm only through that match.
    tournament->matchTemplateIDs = {match->ID()};
    library->GetTournamentTemplates().push_back(tournament);
    hub->Templates->WriteChanges();
    return {match->ID(), tournament->_id.value_or(QString())};
}

// Looks through the folders' templates, skipping null entries. Tournaments are kept in a list of
// their own and are not searched here, so the test checks that list separately.
bool TemplateNamed(const QString& name)
{
    const auto library = DataManager::Instance()->Templates->Value();
    for (const auto& folder : library->folders)
        for (const auto& t : folder->templates)
            if (t && t->name == name)
                return true;
    return false;
}

} // namespace

// A guest adds two firearms, deletes the one that two drills, a match and its tournament use, and
// cannot delete the last; the kits and the unit change what the editor offers, and the weekly
// panel counts the seeded results.
TEST(Journey, Firearms)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    SeedResults();
    ASSERT_TRUE(OpenProfile(j));

    EXPECT_EQ(j.Text("profileName"), "Guest");
    // Waits for the figure instead of reading it at once, so the checks after it run on a filled
    // panel.
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("weekShots") == "20"; }, "this week's shots"));
    EXPECT_EQ(j.Text("weekHours"), "1.5h");
    // Eight weeks, the oldest first: 30 shots the week before this one's 20; the result of long ago
    // is not among them.
    auto* chart = j.Find("weekChart")->property("chartData").value<LineChartData*>();
    // Stops the test if the chart is missing or has no single data set, since the loop below reads
    // the first one.
    ASSERT_TRUE(chart && chart->DataSets().size() == 1);
    QList<double> shots;
    for (const QPointF& point : chart->DataSets().front()->Points())
        shots << point.y();
    EXPECT_EQ(shots, QList<double>({0, 0, 0, 0, 0, 0, 30, 20}));
    EXPECT_FALSE(j.IsShown("weekChartEmpty"));
    EXPECT_TRUE(j.IsShown("firearmsEmpty"));
    j.Snapshot("empty");

    // The spaces around the name are there on purpose: the row and the stored record must both
    // read "Carry 9mm".
    AddFirearm(j, "  Carry 9mm ");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("firearmRow_0"); }, "the first firearm"));
    EXPECT_EQ(j.Text("firearmName_0"), "Carry 9mm");
    EXPECT_EQ(j.Text("firearmSighted_0"), "Not sighted in yet");
    EXPECT_FALSE(j.Find("deleteFirearm_0")->isEnabled()) << "the only firearm cannot be deleted";
    // A blank name is refused.
    j.Tap("addFirearm");
    j.Type("popupEntry", "   ");
    // Three spaces count as no name, so the popup cannot be applied and has to be left by its
    // cancel button.
    EXPECT_FALSE(j.Find("popupApply")->isEnabled());
    j.Tap("popupCancel");
    AddFirearm(j, "Range .22");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("firearmRow_1"); }, "the second firearm"));
    EXPECT_TRUE(j.Find("deleteFirearm_0")->isEnabled());
    const auto stored = StoredFirearms();
    // Has to hold before the entries are indexed. The stored order is the order of adding, so
    // index 1 is the firearm of row 1, deleted below.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]->name, "Carry 9mm");
    EXPECT_EQ(stored[1]->name, "Range .22");

    // Gives the firearm about to be deleted two drills and the match, and leaves "Carry drill"
    // with the one that stays. That drill shows whether the deletion reaches too far.
    SeedTemplates(stored[1]->ID(), stored[0]->ID());
    j.Tap("deleteFirearm_1");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Delete Range .22?"); }, "the question"));
    // The 3 is two drills plus one match. The tournament is not in the count; the second sentence
    // announces its deletion.
    EXPECT_TRUE(j.ShowsText("3 templates use this firearm. They are deleted with it, and so are the tournaments "
                            "that hold them."));
    j.Snapshot("delete-used");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("firearmRow_1"); }, "the row to go"));
    // Checks the store as well as the row, and guards the index on the next line.
    ASSERT_EQ(StoredFirearms().size(), 1u);
    EXPECT_EQ(StoredFirearms()[0]->name, "Carry 9mm");
    EXPECT_FALSE(TemplateNamed("Draw drill"));
    EXPECT_FALSE(TemplateNamed("Reload drill"));
    EXPECT_FALSE(TemplateNamed("Duel"));
    EXPECT_TRUE(TemplateNamed("Carry drill")) << "the other firearm's drill stays";
    EXPECT_TRUE(DataManager::Instance()->Templates->Value()->tournaments.empty()) << "the tournament of the match";
    EXPECT_FALSE(j.Find("deleteFirearm_0")->isEnabled()) << "the last firearm cannot be deleted";

    // An unused firearm warns with no templates.
    AddFirearm(j, "Spare");
    // With one firearm left, the new one takes row 1 again, so the same object names serve for it.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("firearmRow_1"); }, "the spare"));
    j.Tap("deleteFirearm_1");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupNo"); }, "the question"));
    EXPECT_TRUE(j.ShowsText("No template uses this firearm (0). Its sighting-in is deleted with it."));
    j.Tap("popupNo");
    EXPECT_EQ(StoredFirearms().size(), 2u) << "cancel keeps it";

    // Only the single kit: the editor locks the boards. With the board kit, they open.
    EXPECT_TRUE(j.Find("kitSingle")->property("checked").toBool());
    EXPECT_FALSE(j.Find("kitBoard")->property("checked").toBool());
    // Tapping the one owned kit would switch it off; the tap must change neither the button nor
    // the stored flag.
    j.Tap("kitSingle");
    EXPECT_TRUE(j.Find("kitSingle")->property("checked").toBool()) << "the only kit stays owned";
    EXPECT_TRUE(DataManager::Instance()->UserData->Value()->standardSystem);
    j.Tap("kitBoard");
    // Waits for the stored flag, not just the button, because the editor check at the end depends
    // on the board kit being owned.
    ASSERT_TRUE(j.WaitUntil([&] { return DataManager::Instance()->UserData->Value()->proSystem; }, "the board kit"));
    EXPECT_EQ(j.Text("unitButton"), "Feet");
    j.Tap("unitButton");
    EXPECT_EQ(j.Text("unitButton"), "Yards");
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->distanceMetric, Constants::DistanceType::Yards);
    j.Snapshot();

    j.Tap("tabTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    PassSafetyWarning(j);
    // Two buttons can start a new template; this taps whichever is on screen.
    j.Tap(j.IsShown("newTemplateFirst") ? "newTemplateFirst" : "newTemplate");
    j.Type("popupEntry", "Yard drill");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("editorStart"); }, "the editor"));
    // The kit and the unit were changed on the profile, so this and the next check show that both
    // choices reach an editor opened later.
    EXPECT_TRUE(j.Find("targetBoard1")->isEnabled()) << "the board kit unlocks the boards";
    EXPECT_TRUE(ShowsTextContaining(j, "yards")) << "the range in yards";
    j.Snapshot("editorYards");
}
