/*
 * Tries DataManager as the screens use it: a training, match or sighting is begun, filled in and
 * ended, and the test looks at what was stored. A guest's data goes to texts in the preferences,
 * guarded by a journal while a save is under way; a signed-in user's goes to nodes under their id
 * in the embedded backend. Hub() asks for the instance at each call, so it follows RemakeInstance,
 * which tests use to play a restart. Since loading needs frames, what a test checks before running
 * one is the state from before any answer arrives.
 */
#include "DataFixture.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Gives one hit per score, with the same time for each. noOfShots is a field of its own and is set
// by hand to agree with the hits.
std::shared_ptr<MatchPlayerDetails> ResultOf(const UserSession& run, std::initializer_list<int> scores)
{
    auto result = MatchPlayerDetails::New(run);
    for (int score : scores) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = score;
        hit->time = 1.5f;
        result->sessionHits.push_back(hit);
    }
    result->noOfShots = int(scores.size());
    return result;
}

} // namespace

class HubTest : public DataFixture {
protected:
    void SetUp() override { Ready(); }

    // A stored template, and a finished run of it with three sub-sessions.
    std::shared_ptr<TrainingSession> RunOfThree()
    {
        // The template must be in the library before the run starts, since ending the run also
        // updates the stored template. The scores 10, 9, 10 put no two tens side by side within a
        // result.
        auto library = Hub().Templates->Value();
        auto tmpl = UserSession::New(Hub().UserID());
        library->GetTrainingTemplates()->templates.push_back(tmpl);
        auto run = Hub().NewTraining(tmpl);
        for (int i = 0; i < 3; ++i)
            run->AddSessionDetail(ResultOf(*run->session, {10, 9, 10}));
        return run;
    }
    // Signs in as the named user and waits for their data; answers their id.
    QString LoadUser(const QString& name)
    {
        const QString id = SignIn(name);
        // The user is set before the wait begins, so that the wait is for this user's data and not
        // for what was loaded earlier.
        Hub().SetUserID(id);
        QPointer<DataManager> hub(&Hub());
        bool ready = false;
        // The lambda captures nothing: it is a temporary that is gone by the time the routine
        // resumes, while its parameters live on in the coroutine. ready is passed by reference, so
        // this function must not return before the routine has set it; the wait below sees to
        // that.
        t.frames().StartRoutine(hub, [](QPointer<DataManager> h, bool& done) -> Routine {
            co_await h->UntilPersistentDataReady();
            done = true;
        }(hub, ready));
        EXPECT_TRUE(Until([&] { return ready; }));
        return id;
    }
};

TEST_F(HubTest, SignedInRunIsStoredWithItsResultsAndRecordsTogether)
{
    const QString u1 = LoadUser(QStringLiteral("u1"));
    auto run = RunOfThree();
    EXPECT_TRUE(Result(Hub().EndTraining()));
    EXPECT_FALSE(run->active);
    ASSERT_TRUE(run->records);
    // This is the first run of a new template, so it takes place 0.
    EXPECT_EQ(run->records->consecBullsPlace, 0);

    auto& db = FirebaseManager::Instance()->Db();
    // Reads the backend itself rather than the hub's caches, which could show a run that was never
    // stored.
    auto stored = Result(db.Read(Backend::Path(QStringLiteral("v2/UserSessions/") + u1).Child(run->session->ID())));
    EXPECT_TRUE(stored.snapshot.Exists());
    auto details = Result(db.Read(Backend::Path(QStringLiteral("v2/UserSessionDetails/") + u1)));
    EXPECT_EQ(details.snapshot.ChildrenCount(), 3);
    auto templates = Result(db.Read(Backend::Path(QStringLiteral("v2/UserTemplates/") + u1)));
    // One entry for each of the three results, found in the raw text of the library, so the
    // template was saved along with the run.
    EXPECT_TRUE(templates.snapshot.RawJson().contains("\"top3cBulleyes\":[1,1,1]"));

    // A second end writes nothing more.
    EXPECT_FALSE(Result(Hub().EndTraining()));
    EXPECT_EQ(Hub().Sessions->PeekValue()->size(), 1u);
}

TEST_F(HubTest, GuestRunGoesToTheGuestCopiesAndReloads)
{
    auto run = RunOfThree();
    EXPECT_TRUE(Result(Hub().EndTraining()));
    auto& prefs = t.runtime().Preferences();
    // The journal must be gone once a save is complete, or the next start would apply it again.
    EXPECT_FALSE(prefs.HasKey(DataManager::GuestJournalKey()));
    EXPECT_TRUE(prefs.GetString(QStringLiteral("v2/UserSessions")).contains(run->session->ID()));

    // Drops what the hub held in memory, so the run found below can only come from the guest
    // copies. The new hub gets one frame to load them.
    DataManager::RemakeInstance();
    t.Step();
    auto sessions = Hub().Sessions_Value();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]->ID(), run->session->ID());
    EXPECT_EQ(Hub().SessionDetails_Value().size(), 3u);
}

TEST_F(HubTest, AGuestSaveCutShortIsFinishedAtTheNextStart)
{
    Json::Value journal = Json::Value::object();
    // A string entry holds the whole text to be stored under its key. Nothing is written to the
    // sessions copy itself, as if the save had stopped right after the journal.
    journal["v2/UserSessions"] = R"({"r1":{"name":"Cut","id":"r1"}})";
    t.runtime().Preferences().SetString(DataManager::GuestJournalKey(), Json::ToQString(journal.dump()));
    DataManager::RemakeInstance();
    t.Step();
    ASSERT_EQ(Hub().Sessions_Value().size(), 1u);
    EXPECT_EQ(Hub().Sessions_Value()[0]->name, "Cut");
}

TEST_F(HubTest, GuardsLogAndWriteNothing)
{
    EXPECT_FALSE(Result(Hub().EndTraining()));
    EXPECT_FALSE(Result(Hub().EndCompetition()));
    EXPECT_FALSE(Result(Hub().EndSighting()));
    // No firearm has this id, so the sighting has nothing to calibrate and ending it is refused.
    Hub().NewSighting(QStringLiteral("gone"));
    EXPECT_FALSE(Result(Hub().EndSighting()));
    EXPECT_FALSE(t.runtime().Preferences().HasKey(QStringLiteral("v2/UserFirearms")));

    auto gun = Firearm::New(QStringLiteral("G"));
    Hub().Firearms->Push(gun);
    auto sighting = Hub().NewSighting(gun->ID());
    // One entry in portCalData is enough to make the firearm calibrated. landscapedCalibration got
    // none, yet it ends up set and empty rather than absent.
    sighting->portCalData.push_back({20, QVector2D(1, 2)});
    EXPECT_TRUE(Result(Hub().EndSighting()));
    EXPECT_TRUE(gun->isCalibrated());
    EXPECT_TRUE(gun->landscapedCalibration && gun->landscapedCalibration->empty());
    // The first end closed the sighting, so there is none left to end.
    EXPECT_FALSE(Result(Hub().EndSighting()));

    auto match = Hub().NewMatch(UserSession::New(std::nullopt));
    EXPECT_TRUE(Result(Hub().EndCompetition())); // no match played: finished, nothing written
    EXPECT_FALSE(match->active);
    EXPECT_FALSE(t.runtime().Preferences().HasKey(QStringLiteral("v2/CompeteHistory")));
}

TEST_F(HubTest, ACompetitionEndedBeforeTheHistoryArrivesStaysOpenUntilItDoes)
{
    Ready();
    const QString u1 = SignIn(QStringLiteral("u1"));
    Hub().SetUserID(u1);
    auto match = Hub().NewMatch(UserSession::New(u1));
    // With no match in it, ending would succeed at once without needing the history; one match
    // gives it something to add.
    match->tournament->matches.push_back(Compete::Match::New(*UserSession::New(u1), {}));
    // No frame has run since SetUserID, so the history cannot have arrived; the refusal below
    // depends on that.
    ASSERT_FALSE(Hub().CompeteHistory->FetchFinished());
    EXPECT_FALSE(Result(Hub().EndCompetition()));
    // Still active, so the same match can be ended again once the history is there.
    EXPECT_TRUE(match->active);

    ASSERT_TRUE(Until([&] { return Hub().CompeteHistory->FetchFinished(); }));
    EXPECT_TRUE(Result(Hub().EndCompetition()));
    EXPECT_FALSE(match->active);
    EXPECT_EQ(Hub().CompeteHistory->Value()->matches.size(), 1u);
}

TEST_F(HubTest, ChangingTheUserRefetchesAndRestartsTheLoad)
{
    const QString u1 = LoadUser(QStringLiteral("u1"));
    EXPECT_TRUE(Hub().PersistentDataReady());
    // Setting the same user again must not throw away the data already loaded.
    Hub().SetUserID(u1);
    EXPECT_TRUE(Hub().PersistentDataReady());
    const QString u2 = SignIn(QStringLiteral("u2"));
    Hub().SetUserID(u2);
    // Checked before a frame runs: the data of u1 must stop counting as ready the moment the user
    // changes.
    EXPECT_FALSE(Hub().PersistentDataReady());
    EXPECT_EQ(Hub().Templates->GetTableID(), u2);
    EXPECT_TRUE(Until([&] { return Hub().PersistentDataReady(); })); // the load began again
    // The configuration is shared by all users, so its cache keeps an empty table id when the user
    // changes.
    EXPECT_EQ(Hub().SystemConfig->GetTableID(), "");
    // A blank id counts as no user.
    Hub().SetUserID(QStringLiteral("  "));
    EXPECT_TRUE(Hub().IsGuest());
}

// The configuration arrives as the backend writes it.
class HubConfigTest : public DataFixture {
protected:
    // Runs the backend with open access, since the test itself writes the configuration node.
    HubConfigTest() : DataFixture(true) {}
    void SetUp() override { Ready(); }
};

TEST_F(HubConfigTest, MultitargetAnswersFromTheLastConfigurationUntilOneArrives)
{
    Hub().forceEnableMultitarget = false;
    EXPECT_FALSE(Hub().IsMultitargetEnabled());
    EXPECT_FALSE(Hub().IsConfigurationKnown());
    // Changes the answer at once, so the preference is consulted at each question while no
    // configuration is known.
    t.runtime().Preferences().SetInt(QStringLiteral("DataManager/LastMultitargetEnabled"), 1);
    EXPECT_TRUE(Hub().IsMultitargetEnabled());
    auto& db = FirebaseManager::Instance()->Db();
    ASSERT_TRUE(
        Result(db.SetRawJson(Backend::Path(QStringLiteral("v2/System/Config")), R"({"multitargetEnabled":false})"))
            .status.IsOk());
    ASSERT_TRUE(Until([&] { return Hub().IsConfigurationKnown(); }));
    EXPECT_FALSE(Hub().IsMultitargetEnabled());
    // The answer that arrived replaces the remembered 1, ready for the next start before a
    // configuration is known.
    EXPECT_EQ(t.runtime().Preferences().GetInt(QStringLiteral("DataManager/LastMultitargetEnabled")), 0);
}

TEST_F(HubTest, AGuestSaveAddsTheRunToTheStoredCopies)
{
    // A copy stored before this hub was made, with an element it cannot read.
    auto& prefs = t.runtime().Preferences();
    prefs.SetString(QStringLiteral("v2/UserSessions"), QStringLiteral("{\"old\":{\"name\":\"Old\",\"id\":\"old\"},"
                                                                      "\"bad\":7}"));
    DataManager::RemakeInstance();
    t.Step();
    // The element under bad is no record: it is missing from the list but must stay in the stored
    // text.
    ASSERT_EQ(Hub().Sessions_Value().size(), 1u);
    auto first = RunOfThree();
    ASSERT_TRUE(Result(Hub().EndTraining()));
    auto second = RunOfThree();
    ASSERT_TRUE(Result(Hub().EndTraining()));
    const auto stored = Json::Parse(prefs.GetString(QStringLiteral("v2/UserSessions")).toUtf8(), QStringLiteral("t"));
    ASSERT_TRUE(stored && stored->is_object());
    // That is old, bad and the two runs.
    EXPECT_EQ(stored->size(), 4u);
    EXPECT_EQ((*stored)["bad"], 7);
    // Added to the text as it was stored, not written out again.
    EXPECT_TRUE(prefs.GetString(QStringLiteral("v2/UserSessions"))
                    .startsWith(QStringLiteral("{\"old\":{\"name\":\"Old\",\"id\":\"old\"},\"bad\":7,")));
    EXPECT_TRUE(stored->contains(second->session->ID().toStdString()));
    const auto details =
        Json::Parse(prefs.GetString(QStringLiteral("v2/UserSessionDetails")).toUtf8(), QStringLiteral("t"));
    ASSERT_TRUE(details && details->is_object());
    // Two runs with three results each.
    EXPECT_EQ(details->size(), 6u);

    // A copy changed behind the hub's back is written whole from what the hub holds, never
    // spliced onto text it does not know.
    prefs.SetString(QStringLiteral("v2/UserSessions"), QStringLiteral("{\"other\":{\"id\":\"other\"}}"));
    auto third = RunOfThree();
    ASSERT_TRUE(Result(Hub().EndTraining()));
    const auto rewritten =
        Json::Parse(prefs.GetString(QStringLiteral("v2/UserSessions")).toUtf8(), QStringLiteral("t"));
    ASSERT_TRUE(rewritten && rewritten->is_object());
    EXPECT_EQ(rewritten->size(), 5u); // old, bad and the three runs
    EXPECT_TRUE(rewritten->contains(third->session->ID().toStdString()));
}

TEST_F(HubTest, AnAdditionCutShortIsAppliedOnceAtTheNextStart)
{
    auto& prefs = t.runtime().Preferences();
    const QString before = QStringLiteral("{\"a\":{\"id\":\"a\"}}");
    const QString after = QStringLiteral("{\"a\":{\"id\":\"a\"},\"b\":{\"id\":\"b\"}}");
    const QString tail = QStringLiteral(",\"b\":{\"id\":\"b\"}}");
    struct Case {
        QString stored;
        QString expected;
    } cases[] = {
        {before, after},                                            // cut short before the copy was written
        {after, after},                                             // cut short after it: not applied twice
        {QStringLiteral("{\"x\":1}"), QStringLiteral("{\"x\":1}")}, // another copy: left as it is
    };
    for (const Case& c : cases) {
        prefs.SetString(QStringLiteral("v2/UserSessions"), c.stored);
        Json::Value splice = Json::Value::object();
        // from is the length of the copy the addition was made for, and keep is how much of it
        // stays. Here they are 16 and 15: the closing brace is dropped, and the tail brings a
        // comma, the new element and a brace of its own, 16 characters, which makes the 31 of
        // after. The other two copies are 31 and 7 long, so neither fits from.
        splice["from"] = before.size();
        splice["keep"] = before.size() - 1;
        splice["text"] = tail.toStdString();
        Json::Value journal = Json::Value::object();
        journal["v2/UserSessions"] = splice;
        prefs.SetString(DataManager::GuestJournalKey(), Json::ToQString(journal.dump()));
        DataManager::ApplyGuestJournal();
        EXPECT_EQ(prefs.GetString(QStringLiteral("v2/UserSessions")), c.expected) << c.stored.toStdString();
        // The journal goes in every case, also when it was not applied, so it cannot be tried
        // again at a later start.
        EXPECT_FALSE(prefs.HasKey(DataManager::GuestJournalKey()));
    }
}
