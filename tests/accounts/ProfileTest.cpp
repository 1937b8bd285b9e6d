/*
 * Checks the controllers behind the profile screens: weekly training figures, sighted dates, kit
 * ownership, the password form, support links and the opening page. The weekly tests call Compute
 * directly on a panel whose clock is fixed. Most of the others show a controller on the fixture's
 * screen, act on it, and then read the hub's shared profile, firearms and templates to see what
 * was changed. That hub is also how a test prepares its starting state, so its data has to be set
 * before the controller acts. The last test needs the backend's configuration to arrive while the
 * controller is already shown.
 */
#include "WidgetFixture.h"

#include "accounts/auth/LoginManager.h"
#include "accounts/profile/ProfileController.h"
#include "accounts/profile/ProgressController.h"
#include "data/records/UserProfile.h"

#include "data/hub/FirebaseManager.h"
#include "platform/config/Settings.h"

#include <QElapsedTimer>
#include <QUrlQuery>

#include <ctime>

namespace {

// The duration defaults to 0, so a result made only for its shots adds nothing to the training
// time.
ResultPointer Made(const QDateTime& at, int shots, int seconds = 0)
{
    auto r = MatchPlayerDetails::New(std::optional<QString>());
    r->SetCreatedAt(at);
    r->noOfShots = shots;
    r->secondsElapsed = seconds;
    return r;
}

} // namespace

class WeeklyProgress : public WidgetFixture {
protected:
    WeeklyProgress()
    {
        // Four weeks make four chart columns, with this week in the last one at index 3.
        panel.weeksShown = 4;
        panel.firstDayOfWeek = Qt::Monday;
        // A Wednesday; its week began on Monday 3 April, the week before on 27 March.
        panel.now = [] { return QDateTime(QDate(2023, 4, 5), QTime(12, 0)); };
    }
    // Midnight of the Monday before panel.now. The two belong together: if the fixed clock moves
    // to another week, this date has to move with it, because the cases are offsets from here.
    const QDateTime weekStart{QDate(2023, 4, 3), QTime(0, 0)};
    ProgressController panel;
};

TEST_F(WeeklyProgress, EachResultFallsInItsWeekAndOnlyThisWeekAddsTime)
{
    struct Case {
        const char* what;
        // Negative for a result made before the week began.
        qint64 secondsFromWeekStart;
        int week; // 0 this week; -1 too old for the chart
        bool addsTime;
    };
    // A week leaves out its first instant: a result at exactly Monday 00:00 still counts for the
    // week before, and one a minute later counts for this week. Going back, -7 * 86400 - 1 is one
    // second past the older boundary and lands in week 2. Twenty days back is within the third
    // week before, which ends at 21 days, so 22 days back is off the chart.
    const Case cases[] = {
        {"a minute into the week", 60, 0, true},       {"at the very start of the week", 0, 1, false},
        {"a second before it", -1, 1, false},          {"7 days and a second before it", -7 * 86400 - 1, 2, false},
        {"three weeks before", -20 * 86400, 3, false}, {"beyond the chart", -22 * 86400, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One result per call, so a column that is not zero can only come from this case.
        const auto weeks = panel.Compute({Made(weekStart.addSecs(c.secondsFromWeekStart), 7, 5400)});
        // The loop below indexes four elements, so a wrong size has to end the test here.
        ASSERT_EQ(weeks.counts.size(), 4u);
        // Counts run from oldest to newest, so week i is at index 3 - i: this week at 3, the
        // oldest at 0. For the case with week -1 no i matches, and all four columns have to be
        // zero.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(weeks.counts[size_t(3 - i)], i == c.week ? 7.0f : 0.0f) << "week " << i;
        // 5400 seconds are 1.5 hours. The older results carry the same duration but must leave the
        // figure at zero.
        EXPECT_EQ(weeks.trainingTime, c.addsTime ? "1.5h" : "0h");
        EXPECT_EQ(weeks.shotsFired, c.week == 0 ? "7" : "0");
    }
}

TEST_F(WeeklyProgress, AWeekInWhichTheClockMovedOnStillHasSevenDays)
{
    // Central European time: the clocks went on an hour on Sunday 26 March 2023, in the week of 20 March.
    const QByteArray zone = qgetenv("TZ");
    // The rule is spelled out, so the test does not depend on the machine's zone or its zone
    // files: one hour ahead of UTC, summer time from the last Sunday of March to the last Sunday
    // of October.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // Makes the C library read the changed variable before dates are converted.
    tzset();
    // 7200 seconds is the summer offset. If the zone had not taken effect there would be no clock
    // change and the test would prove nothing, so it stops here.
    ASSERT_EQ(QDateTime(QDate(2023, 3, 27), QTime(12, 0)).offsetFromUtc(), 7200);
    // The Sunday night before that week is in the week of 13 March, two before the last.
    const auto weeks = panel.Compute({Made(QDateTime(QDate(2023, 3, 19), QTime(23, 30)), 7)});
    // The week of 20 March has only 167 hours. Going back a fixed 168 hours from midnight on 27
    // March would reach Sunday 19 March at 23:00, and the result at 23:30 would slip into index 1.
    // Counting in calendar days keeps it at index 0.
    EXPECT_EQ(weeks.counts, (std::vector<float>{7, 0, 0, 0}));
    // The environment belongs to the whole process, so the old zone is put back for the tests that
    // follow. A null value means the variable was not set at all, which differs from being set to
    // an empty text.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

TEST_F(WeeklyProgress, FiguresLabelsAndAnEmptyHistory)
{
    const auto empty = panel.Compute({});
    // The three labels stand for zero, half and the highest week. Without results the highest is
    // 0, and the chart still gets all its labels.
    EXPECT_EQ(empty.yLabels, QStringList({"0 shots", "0 shots", "0 shots"}));
    EXPECT_EQ(empty.shotsFired, "0");
    EXPECT_EQ(empty.trainingTime, "0h");

    // Two results this week make 120 + 5 = 125 shots. The third, two days before Monday, is on
    // Saturday 1 April and belongs to the week before.
    const auto weeks = panel.Compute(
        {Made(weekStart.addSecs(60), 120, 3600), Made(weekStart.addSecs(90), 5, 100), Made(weekStart.addDays(-2), 25)});
    EXPECT_EQ(weeks.shotsFired, "125");
    // 3600 + 100 = 3700 seconds, which is 1.027 hours, rounded to two decimals.
    EXPECT_EQ(weeks.trainingTime, "1.03h");
    // Half of 125 is 62.5, shown as the whole number 62.
    EXPECT_EQ(weeks.yLabels, QStringList({"0 shots", "62 shots", "125 shots"}));
    // Oldest first: the week of 27 March to 3 April is named for April; a week inside a month has no name.
    EXPECT_EQ(weeks.labels, QStringList({"", "", QLocale().toString(QDate(2023, 4, 1), "MMM"), ""}));
    EXPECT_EQ(weeks.counts, (std::vector<float>{0, 0, 25, 125}));
}

TEST(SightedDate, NamesTheMonthTheOrdinalDayAndTheYear)
{
    // The month name follows the default locale, which is shared by the whole process. It is fixed
    // here and set to the C locale at the end, so later tests do not inherit American English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(GunRowController::SightedDate(QDateTime(QDate(2023, 3, 3), QTime(9, 0))), "March 3rd, 2023");
    // 11 takes "th" although it ends in 1, while 3 and 22 follow their last digit.
    EXPECT_EQ(GunRowController::SightedDate(QDateTime(QDate(2023, 3, 11), QTime(9, 0))), "March 11th, 2023");
    EXPECT_EQ(GunRowController::SightedDate(QDateTime(QDate(2024, 12, 22), QTime(9, 0))), "December 22nd, 2024");
    QLocale::setDefault(QLocale::c());
}

class Profile : public WidgetFixture {
protected:
    explicit Profile(bool backendWrites = false) : WidgetFixture(backendWrites) {}
    // Sets both kits directly in the profile, without going through the controller, and stores
    // them.
    void Owns(bool single, bool board)
    {
        auto profile = Hub().UserData->Value();
        profile->standardSystem = single;
        profile->proSystem = board;
        Hub().UserData->WriteChanges();
    }
    int Writes() const { return writes; }
    // Call this after Owns: the count is set to zero last, which drops whatever the listener saw
    // while the test was being prepared.
    void CountWrites()
    {
        // The listener is added once per test. A second one would count each write twice.
        if (!counting)
            Hub().UserData->AddListener(&screen, [this](const auto&) { ++writes; });
        counting = true;
        writes = 0;
    }
    bool counting = false;
    int writes = 0;
};

TEST_F(Profile, OneKitAlwaysStaysOwned)
{
    ProfileController controller;
    Show(controller, screen);
    Owns(true, false);
    CountWrites();
    // Switching off the only kit has to be refused outright. The zero count below shows that the
    // profile was not written and then put back.
    controller.HasQuorvalenSingle(false);
    EXPECT_TRUE(Hub().UserData->Value()->standardSystem) << "the only kit";
    EXPECT_EQ(Writes(), 0);

    // With two kits one may go, at the cost of a single write. The board kit is then the only one
    // left, so the same rule protects it in turn.
    Owns(true, true);
    CountWrites();
    controller.HasQuorvalenSingle(false);
    EXPECT_FALSE(Hub().UserData->Value()->standardSystem);
    EXPECT_TRUE(Hub().UserData->Value()->proSystem);
    EXPECT_EQ(Writes(), 1);
    controller.HasQuorvalenMulti(false);
    EXPECT_TRUE(Hub().UserData->Value()->proSystem) << "now the only kit";
}

TEST_F(Profile, TheUnitFlipsAndTheNameFallsBackToGuest)
{
    // Two spaces rather than an empty text: a name made only of blanks has to count as no name.
    Hub().UserData->Value()->name = "  ";
    ProfileController controller;
    Show(controller, screen);
    EXPECT_EQ(controller.UserName(), "Guest");
    EXPECT_EQ(controller.CurrentUOMText(), "Feet");
    controller.ChangeUOM();
    EXPECT_EQ(controller.CurrentUOMText(), "Yards");
    EXPECT_EQ(Hub().UserData->Value()->distanceMetric, Constants::DistanceType::Yards);
    controller.ChangeUOM();
    EXPECT_EQ(controller.CurrentUOMText(), "Feet");
}

TEST_F(Profile, DeletingAFirearmTakesItsTemplatesAndTheTournamentsOfItsMatches)
{
    ProfileController controller;
    BoolPopupController question;
    // DeleteSelf on a row asks through this popup, so it has to be set before a row is deleted.
    controller.boolPopup = &question;
    Show(controller, screen);
    controller.AddFirearm("Carry 9mm");
    controller.AddFirearm("Range .22");
    ASSERT_EQ(controller.Rows().size(), 2);
    // Kept as a value because the row itself is gone after the deletion.
    const QString gun = controller.Rows()[1]->FirearmID();

    auto library = Hub().Templates->Value();
    // Has to come first: the training and match folders are used below without a check for null.
    library->PopulateMissingFolders();
    for (const char* name : {"Draw", "Reload"}) {
        // Within this loop the name t hides the fixture's t, which is the one that steps frames.
        auto t = UserSession::New(std::nullopt);
        t->name = name;
        t->firearmID = gun;
        library->GetTrainingTemplates()->templates.push_back(t);
    }
    auto match = UserSession::New(std::nullopt);
    match->firearmID = gun;
    library->GetMatchTemplates()->templates.push_back(match);
    auto cup = Compete::TournamentTemplate::New(QStringLiteral("Cup"));
    // The tournament names no firearm. It is tied to the gun only through the match template's ID,
    // so its removal has to follow from that of the match.
    cup->matchTemplateIDs = {match->ID()};
    library->GetTournamentTemplates().push_back(cup);

    controller.Rows()[1]->DeleteSelf();
    EXPECT_EQ(question.title, "Delete Range .22?");
    // Two training templates and one match template make three. The tournament is removed too but
    // is not part of this number.
    EXPECT_TRUE(question.message.startsWith("3 templates")) << question.message.toStdString();
    question.Accept();
    t.Step();
    ASSERT_EQ(controller.Rows().size(), 1);
    EXPECT_EQ(controller.Rows()[0]->NumberText(), "1");
    EXPECT_FALSE(controller.Rows()[0]->Deletable()) << "the last firearm stays";
    EXPECT_EQ(Hub().Firearms->Value()->size(), 1u);
    EXPECT_TRUE(library->GetTrainingTemplates()->templates.empty());
    EXPECT_TRUE(library->GetMatchTemplates()->templates.empty());
    EXPECT_TRUE(library->tournaments.empty());

    // The popup was closed by the earlier answer, so it could be showing now only if this call had
    // asked again.
    controller.Rows()[0]->DeleteSelf();
    EXPECT_FALSE(question.IsShown()) << "no question for the last one";
}

TEST_F(Profile, TheSupportMailIsEncodedAndOnlyWebAndMailAddressesOpen)
{
    // The ID holds the characters that divide a query. Left unescaped, the body would end at "a"
    // and the rest would be read as another item.
    const QUrl mail = ProfileController::SupportMail("help@example.com", "a&b=c?d");
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "help@example.com");
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Quorvalen Support Request");
    EXPECT_TRUE(query.queryItemValue("body", QUrl::FullyDecoded).startsWith("My ID is: a&b=c?d\n(Please include"));

    ProfileController controller;
    QList<QUrl> opened;
    // Stands in for the desktop's opener, so no browser starts and the list shows exactly what
    // would have been opened.
    controller.openUrl = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "", "tel:123", "intent://x"})
        EXPECT_FALSE(controller.OpenBrowser(refused)) << refused;
    EXPECT_TRUE(controller.OpenBrowser("https://example.com/privacy"));
    // QUrl turns the scheme into lower case, so capital letters make no difference to the check.
    EXPECT_TRUE(controller.OpenBrowser("HTTP://example.com"));
    // Two entries for the two accepted addresses: the refused ones did not reach the opener at
    // all.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(Profile, ThePasswordFormNamesWhatIsWrongInTheUsersLanguage)
{
    RegisterAccountServices(t.runtime(), {}, {});
    ProfileController controller;
    struct Case {
        const char *current, *next, *confirmation;
        bool valid;
        QString message;
    };
    // A missing current password makes the form invalid but gives no message, since the user has
    // simply not got that far. In the third case both entries agree, so only the length can be at
    // fault.
    const Case cases[] = {{"", "new-pass-1", "new-pass-1", false, ""},
                          {"old-pass", "new-pass-1", "new-pass-2", false, "Passwords don't match"},
                          {"old-pass", "short", "short", false, "Password too short"},
                          {"old-pass", "new-pass-1", "new-pass-1", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        controller.ValidateNewPassword(c.current, c.next, c.confirmation);
        EXPECT_EQ(controller.PasswordForm()->Valid(), c.valid);
        EXPECT_EQ(controller.PasswordForm()->ErrorText(), c.message);
    }
    // The controller already exists when the language changes, so the message has to be looked up
    // at validation and not kept from before.
    ASSERT_TRUE(t.runtime().Text().SetLanguage("es"));
    controller.ValidateNewPassword("old-pass", "new-pass-1", "new-pass-2");
    EXPECT_EQ(controller.PasswordForm()->ErrorText(), "Las contraseñas no coinciden");
}

TEST_F(Profile, ControlsOfUnsetAddressesAreHidden)
{
    ProfileController controller;
    EXPECT_FALSE(controller.SupportShown());
    EXPECT_FALSE(controller.PrivacyShown());
    Settings settings;
    settings.Set("supportEmail", "help@example.com");
    settings.Set("privacyPolicyUrl", "https://example.com/privacy");
    // The settings arrive after the controller was made, and the controls have to follow them
    // without a new one. The licence address stays unset, so its control stays hidden.
    t.runtime().SetSettings(settings);
    EXPECT_TRUE(controller.SupportShown());
    EXPECT_TRUE(controller.PrivacyShown());
    EXPECT_FALSE(controller.LicenceShown());
}

TEST_F(Profile, OpensOnTheTutorialsOnceWhenAskedAndOnTheProfileOtherwise)
{
    // The flag is static and outlives controllers, so it can be set before the profile screen
    // exists.
    ProfileController::SetJumpToTutorialFlag(true);
    ProfileController controller;
    // The spy has to be connected before Show, because the jump is raised while the controller is
    // being shown.
    QSignalSpy jumps(&controller, &ProfileController::onJumpToTutorials);
    Show(controller, screen);
    EXPECT_EQ(controller.Page(), ProfileController::TutorialPage);
    EXPECT_EQ(jumps.count(), 1);
    EXPECT_FALSE(ProfileController::GetJumpToTutorialFlag()) << "used once";

    // Hiding and showing the same controller again must not repeat the jump: the flag is used up,
    // so it opens on the profile page.
    screen.setVisible(false);
    t.Step();
    screen.setVisible(true);
    t.Step();
    EXPECT_EQ(controller.Page(), ProfileController::ProfilePage);
}

// The configuration arrives as the backend writes it.
class ProfileConfig : public Profile {
protected:
    ProfileConfig() : Profile(true) {}
};

TEST_F(ProfileConfig, WithoutTheBoardsTheBoardKitGoesOnlyOnceTheConfigurationHasArrived)
{
    // Clears the override, so that the configuration alone decides about the boards.
    Hub().forceEnableMultitarget = false;
    Owns(false, true);
    ProfileController controller;
    Show(controller, screen);
    ASSERT_FALSE(Hub().IsConfigurationKnown());
    EXPECT_TRUE(Hub().UserData->Value()->proSystem) << "not on a guess";

    QCoreApplication::processEvents();
    // Written only after the first checks, so the controller has been shown for a while without a
    // configuration.
    auto written = FirebaseManager::Instance()->Db().SetRawJson(Backend::Path(QStringLiteral("v2/System/Config")),
                                                                R"({"multitargetEnabled":false})");
    // The backend answers from its own thread; the wall time only caps a hang.
    QElapsedTimer cap;
    cap.start();
    // Both calls are needed: processing events takes in what the other thread has sent, and Step
    // runs the frame that acts on it.
    while (!Hub().IsConfigurationKnown() && cap.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        t.Step();
    }
    // Tells a timeout apart from a configuration that arrived but was not acted on.
    ASSERT_TRUE(Hub().IsConfigurationKnown());
    t.Step();
    // The profile goes from board only to single only. Taking the board kit away without giving
    // the single one would leave the user with no kit.
    EXPECT_FALSE(Hub().UserData->Value()->proSystem);
    EXPECT_TRUE(Hub().UserData->Value()->standardSystem);
    Q_UNUSED(written)
}
