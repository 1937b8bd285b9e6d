/*
 * Checks the stored records as plain values: written to JSON and read back, ranked, copied, filed
 * in a library, converted from the older format and turned into display text. Hit, Result and
 * Decode build the inputs in memory. The two tests that ask for translated text create a
 * TestRuntime and choose a language before they compare wording. Inside a test, later expectations
 * often depend on what earlier calls left in the same object, so statements can't be reordered
 * freely.
 */
#include "TestRuntime.h"
#include "data/legacy/OldRecords.h"
#include "data/records/Compete.h"
#include "data/records/Firearm.h"
#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserProfile.h"
#include "data/records/UserSession.h"
#include "data/records/UserTemplates.h"
#include "data/social/SocialRecords.h"
#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<HitInfo> Hit(int score, float time)
{
    auto hit = std::make_shared<HitInfo>();
    hit->score = score;
    hit->time = time;
    return hit;
}

// Fills sessionHits in the order given, which matters wherever runs of tens are counted. Nothing
// is tallied here: a test that needs scoreCounts calls ComputeScoreCountsFromSessionHits itself.
std::shared_ptr<MatchPlayerDetails> Result(std::initializer_list<std::pair<int, float>> hits)
{
    auto result = MatchPlayerDetails::New(QStringLiteral("u1"));
    for (auto [score, time] : hits)
        result->sessionHits.push_back(Hit(score, time));
    return result;
}

// Each call reads through a context of its own, so the error count belongs to this text alone. The
// count is copied out after FromJson, because that is the step that reports bad members. Broken
// JSON text is tested through Json::Parse instead.
template <typename T>
std::shared_ptr<T> Decode(const std::string& text, int* errors = nullptr)
{
    Json::ReadContext context(QStringLiteral("test"));
    auto record = Json::FromJson<T>(Json::Value::parse(text), context);
    if (errors)
        *errors = context.Errors();
    return record;
}

} // namespace

// The names are compared as a vector, position by position, so moving a member fails just as
// dropping or renaming one does.
TEST(Records, SessionStoresEveryMemberInItsOrderAndDecodesMissingOnesAsDefaults)
{
    UserSession session;
    const Json::Value json = Json::ToJson(session);
    std::vector<std::string> names;
    for (auto it = json.begin(); it != json.end(); ++it)
        names.push_back(it.key());
    // No id, owner, drill or firearm: unset texts are absent.
    const std::vector<std::string> expected = {"name",
                                               "postName",
                                               "sessionShotCount",
                                               "sessionDuration",
                                               "multiSession",
                                               "multiSessionCount",
                                               "multiSessionBreak",
                                               "shotTimer",
                                               "deleteSession",
                                               "top3ShotTimes",
                                               "top3cBulleyes",
                                               "top3AvgShotScores",
                                               "top3AvgShotTimes",
                                               "timeElapsed",
                                               "createdAt",
                                               "lastRun",
                                               "sessionType",
                                               "distanceUnit",
                                               "distanceLowerBound",
                                               "distanceUpperBound",
                                               "lighting",
                                               "target",
                                               "gameMode"};
    EXPECT_EQ(names, expected);
    // Enums are stored as numbers, so renumbering one would change the meaning of data already
    // written.
    EXPECT_EQ(json["sessionType"], 1);
    EXPECT_EQ(json["distanceUnit"], 1);
    // Comparing the dumped text pins the nested key names, their leading underscores and their
    // order all at once.
    EXPECT_EQ(json["shotTimer"].dump(), R"({"_enabled":false,"_shots":0,"_timerLowerBound":0,"_timerUpperBound":0})");

    // Only the lower bound is given. The upper one keeps its default of 20, so the range comes out
    // as 21 to 20: decoding does not put the bounds in order or reject them.
    auto sparse = Decode<UserSession>(R"({"id":"abc","distanceLowerBound":21})");
    EXPECT_EQ(sparse->name, "My Template");
    EXPECT_EQ(sparse->distanceUpperBound, 20);
    EXPECT_EQ(sparse->DistanceRange(), QPoint(21, 20));
    EXPECT_EQ(sparse->ID(), "abc");
    EXPECT_EQ(sparse->sessionType, Constants::SessionType::Time);
}

// Dumped texts are compared instead of objects, so whatever reaches the JSON is covered. A member
// that is never written would go unnoticed here; the list of names in the test above guards
// against that for sessions.
TEST(Records, RoundTripKeepsEveryValue)
{
    auto session = UserSession::New(QStringLiteral("u1"));
    // The values differ from the defaults on purpose. A member lost on the way would come back as
    // its default, and with default input the two texts would still agree.
    session->drill = Constants::Drills::Drill2;
    session->shotTimer = UserSession::ShotTimer::Enabled(3, QPoint(2, 5));
    // Both fractions are exact in binary, so rounding in the text form can't disturb the
    // comparison.
    session->top3ShotTimes = {0.5f, 0.75f};
    session->target = Constants::TargetType::Multi2;
    auto back = Decode<UserSession>(Json::Dump(*session));
    EXPECT_EQ(Json::Dump(*back), Json::Dump(*session));

    auto result = Result({{10, 0.5f}, {0, 2.0f}});
    // Tallied before the dump, so that scoreCounts carries counts other than zero through the
    // round trip.
    result->ComputeScoreCountsFromSessionHits();
    result->imageURL = QStringLiteral("quorvalen-file:/Session/x.jpg");
    EXPECT_EQ(Json::Dump(*Decode<MatchPlayerDetails>(Json::Dump(*result))), Json::Dump(*result));

    auto profile = UserProfile::New(QStringLiteral("u1"));
    profile->players.push_back(Compete::PlayerData::Local(QStringLiteral("Ana")));
    EXPECT_EQ(Json::Dump(*Decode<UserProfile>(Json::Dump(*profile))), Json::Dump(*profile));
}

// One bad member is logged and keeps its default; the rest of the record and of its lists stays.
TEST(Records, BadInputIsLoggedAndCostsOnlyItself)
{
    // The errors field is the exact number of problems to be logged, not a minimum, so a case
    // fails both when an error is missed and when one is reported twice.
    struct Case {
        const char* json;
        int errors;
        std::function<void(const MatchPlayerDetails&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"score":"ten","noOfShots":4})", 1,
         [](auto& d) {
             // A value of the wrong type leaves the default of 0, while its neighbour is still
             // read.
             EXPECT_EQ(d.score, 0);
             EXPECT_EQ(d.noOfShots, 4);
         }},
        {R"({"distanceType":7,"distance":40})", 1,
         [](auto& d) {
             // An enum number without a meaning is treated differently from a wrong type: it
             // counts as an error, but the number is kept.
             EXPECT_EQ(qint32(d.distanceType), 7);
             EXPECT_EQ(d.distance, 40);
         }},
        {R"({"sessionHits":[{"score":12},5,{"score":3}]})", 2,
         [](auto& d) {
             // The two errors are the score of 12 and the bare 5. The 5 is not a record and is
             // dropped, so the third element moves up to index 1. This is an ASSERT because the
             // next lines index into the list.
             ASSERT_EQ(d.sessionHits.size(), 2u);
             EXPECT_EQ(d.sessionHits[0]->score, 12); // kept as stored, with an error line
             EXPECT_EQ(d.sessionHits[1]->score, 3);
         }},
        {R"({"scoreCounts":[1,2]})", 1,
         [](auto& d) {
             // Two counts are given, but eleven come out, one for each score from 0 to 10. The
             // given ones keep their places and the short list is logged once.
             EXPECT_EQ(d.scoreCounts.size(), 11u);
             EXPECT_EQ(d.scoreCounts[1], 2);
         }},
        {R"({"secondsElapsed":99999999999})", 1, [](auto& d) { EXPECT_EQ(d.secondsElapsed, 0); }},
        // Decimals beyond every whole type, and a whole decimal at the type's edge.
        {R"({"secondsElapsed":8.8e75,"createdAt":-9.3e18,"score":2147483648.0,"distance":2147483647.0})", 3,
         [](auto& d) {
             // 8.8e75 fits no whole type, -9.3e18 lies just below the smallest 64-bit value of
             // about -9.22e18, and 2147483648 is one more than a signed 32-bit number can hold.
             // Those are the three errors; 2147483647.0 still fits exactly and is accepted.
             EXPECT_EQ(d.secondsElapsed, 0);
             EXPECT_EQ(d.createdAt, 0);
             EXPECT_EQ(d.score, 0);
             EXPECT_EQ(d.distance, 2147483647);
         }},
        {R"({"averageRating":7})", 0, [](auto& d) { EXPECT_DOUBLE_EQ(d.averageRating, 7.0); }},
        {R"({"id":null,"userID":"u"})", 0,
         [](auto& d) {
             // A null counts as absent and not as a wrong type: no error is logged and the id
             // stays unset.
             EXPECT_FALSE(d.id);
             EXPECT_EQ(d.userID, "u");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        int errors = 0;
        auto decoded = Decode<MatchPlayerDetails>(c.json, &errors);
        // The check below dereferences the record, so a failed decode has to end the test here.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(errors, c.errors);
        c.check(*decoded);
    }
    // Text that breaks off gives no value at all.
    EXPECT_FALSE(Json::Parse(std::string(R"({"a":)"), QStringLiteral("test")));
    // The 200 brackets are balanced and so well formed; it is the depth of nesting that is
    // refused.
    EXPECT_FALSE(Json::Parse(std::string(200, '[') + std::string(200, ']'), QStringLiteral("test")));
}

// A score is used as an index into the eleven counts, so 11 and -1 have to be passed over;
// counting them would reach outside the list.
TEST(Records, ScoreCountsSkipScoresOutsideTheRange)
{
    auto result = Result({{10, 1}, {10, 1}, {0, 1}, {11, 1}, {-1, 1}});
    result->ComputeScoreCountsFromSessionHits();
    result->ComputeScoreCountsFromSessionHits(); // not cleared first
    // Two tens counted by two calls make 4, and one zero counted twice makes 2. Calling the method
    // again on a filled record therefore adds to the counts.
    EXPECT_EQ(result->scoreCounts[10], 4);
    EXPECT_EQ(result->scoreCounts[0], 2);
}

// UpdateRecords returns the places and also inserts the new values into the template's top three
// lists, so each call here is ranked against what the earlier ones left.
TEST(Records, RecordPlacesFollowTheirComparisons)
{
    UserSession tmpl;
    // The lists are still empty, so each value checked goes to place 0. The two tens before the 8
    // make a run of 2, and the times average (1 + 2 + 3) / 3 = 2.
    auto first = tmpl.UpdateRecords({Result({{10, 1.0f}, {10, 2.0f}, {8, 3.0f}})});
    EXPECT_EQ(first.lowestShotTimePlace, 0);
    EXPECT_EQ(first.consecBullsPlace, 0);
    EXPECT_EQ(first.consecBulls, 2);
    EXPECT_EQ(first.avgShotScoresPlace, 0);
    EXPECT_FLOAT_EQ(first.avgShotTimes, 2.0f);

    // No hits: nothing placed.
    auto none = tmpl.UpdateRecords({Result({})});
    // INT_MAX stands for no place. The list still holds just the 1.0 from the first call, so an
    // empty result leaves no entry behind.
    EXPECT_EQ(none.lowestShotTimePlace, INT_MAX);
    EXPECT_EQ(tmpl.top3ShotTimes.size(), 1u);

    // Equal to the best goes second; two sub-sessions at place 0 keep the first one's value.
    auto two = tmpl.UpdateRecords({Result({{10, 1.0f}}), Result({{10, 0.5f}}), Result({{10, 0.25f}})});
    // Against the stored 1.0, the new 1.0 goes second, 0.5 takes place 0, and then 0.25 takes
    // place 0 from it. The returned value stays 0.5 although the list now starts with 0.25, and
    // the second 1.0 falls off the end because three entries are kept.
    EXPECT_EQ(two.lowestShotTimePlace, 0);
    EXPECT_FLOAT_EQ(two.lowestShotTime, 0.5f);
    EXPECT_EQ(tmpl.top3ShotTimes, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    // A run of tens of 0 against a full list does not place.
    tmpl.top3cBulleyes = {5, 4, 3};
    // Place 3 is one past the last of the three slots. Not placing thus shows as 3 here, whereas
    // the missing shot time above gave INT_MAX.
    EXPECT_EQ(tmpl.UpdateRecords({Result({{9, 1}})}).consecBullsPlace, 3);
    EXPECT_EQ(tmpl.top3cBulleyes, (std::vector<qint32>{5, 4, 3}));
}

// Copy keeps the setup, such as the timer and the distance, and clears what belongs to finished
// runs. The new id keeps the run apart from its template, and copiedFrom links it back.
TEST(Records, CopyMakesARunOfItsTemplate)
{
    auto tmpl = UserSession::New(QStringLiteral("u1"));
    // The post name and the top list are filled first; left empty, they could not show that Copy
    // clears them.
    tmpl->postName = QStringLiteral("old");
    tmpl->top3AvgShotScores = {9};
    tmpl->shotTimer = UserSession::ShotTimer::Enabled(3, 2, 5);
    tmpl->SetDistanceRange({21, 40});
    auto run = tmpl->Copy();
    EXPECT_NE(run->id, tmpl->id);
    // The id has to be 36 characters of lower-case hex and dashes, without the braces that Qt puts
    // around a UUID by default.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(run->ID())
                    .hasMatch());
    EXPECT_EQ(run->copiedFrom, tmpl->id);
    EXPECT_EQ(run->postName, "");
    EXPECT_TRUE(run->top3AvgShotScores.empty());
    EXPECT_EQ(run->shotTimer, tmpl->shotTimer);
    auto result = MatchPlayerDetails::New(*run);
    // A session has a range but a result has one distance, and it takes the upper bound: 21 to 40
    // gives 40.
    EXPECT_EQ(result->distance, 40);
    EXPECT_EQ(result->userSessionID, run->id);
}

TEST(Records, LibraryFoldersAndRemoval)
{
    UserTemplates lone;
    lone.folders.push_back(TemplateFolder::New(QStringLiteral("Mine")));
    // This getter can change the library. It starts with one folder, and after this call there are
    // three.
    EXPECT_EQ(lone.GetMatchTemplates()->name, "Training");
    EXPECT_EQ(lone.folders.size(), 3u);

    auto library = UserTemplates::New();
    auto match = UserSession::New(QStringLiteral("u"));
    match->firearmID = QStringLiteral("g1");
    // Sharing the id with a separate object lets the removals below show whether objects or ids
    // are compared.
    auto training = std::make_shared<UserSession>(*match); // the same id, another object
    library->GetMatchTemplates()->templates.push_back(match);
    library->GetTrainingTemplates()->templates.push_back(training);
    for (int i = 0; i < 2; ++i) {
        auto t = Compete::TournamentTemplate::New(QStringLiteral("T"));
        t->matchTemplateIDs = {match->ID()};
        library->tournaments.push_back(t);
    }
    EXPECT_EQ(library->GetAllWithFirearm(QStringLiteral("")).size(), 0u);
    // Both objects carry the firearm g1 and both are returned; equal ids are not merged.
    EXPECT_EQ(library->GetAllWithFirearm(QStringLiteral("g1")).size(), 2u);
    // Only the object passed in goes. The match template has the same id but stays, and so do the
    // tournaments that list that id.
    EXPECT_EQ(library->RemoveAll({training}), 1);
    EXPECT_EQ(library->tournaments.size(), 2u);
    // The 3 is the match template plus the two tournaments that refer to it, so the returned count
    // covers more than the templates passed in.
    EXPECT_EQ(library->RemoveAll({match}), 3);
    EXPECT_TRUE(library->tournaments.empty());

    auto dup = Compete::TournamentTemplate::Duplicate(*Compete::TournamentTemplate::New(QStringLiteral("X")));
    dup->matchTemplateIDs.push_back(QStringLiteral("m"));
    auto tmpl = Compete::TournamentTemplate::New(QStringLiteral("X"));
    // The id that no template has is skipped, and the repeated one yields its template twice,
    // which makes 2.
    tmpl->matchTemplateIDs = {match->ID(), QStringLiteral("gone"), match->ID()};
    // RemoveAll took this template out above, so it has to go back before the lookup can find it.
    library->GetMatchTemplates()->templates.push_back(match);
    EXPECT_EQ(tmpl->GetMatchTemplates(*library).size(), 2u);
}

TEST(Records, ProfilesPlayersAndFirearms)
{
    // Having no id makes a guest. An empty id still counts as an id and makes a registered user.
    EXPECT_EQ(UserProfile::New(std::nullopt)->userType, Constants::UserTypeValue::Guest);
    EXPECT_EQ(UserProfile::New(QStringLiteral(""))->userType, Constants::UserTypeValue::Registered);
    EXPECT_EQ(Firearm::New(std::nullopt)->name, "My gun");
    EXPECT_FALSE(Firearm::New(QStringLiteral("G"))->isCalibrated());

    auto profile = UserProfile::New(QStringLiteral("u1"));
    profile->name = QStringLiteral("Ana");
    auto local = Compete::PlayerData::Local(QStringLiteral("Bo"));
    // A local player is not tied to a profile, so Update leaves the name alone; the registered
    // player below takes the new one.
    local->Update(*profile);
    EXPECT_EQ(local->name, "Bo");
    auto registered = Compete::PlayerData::Registered(*profile);
    profile->name = QStringLiteral("Ana B");
    registered->Update(*profile);
    EXPECT_EQ(registered->name, "Ana B");
    auto match = Compete::Match::New(UserSession(), {registered, local});
    EXPECT_EQ(match->players[1]->name, "Bo");
    // An unknown id gives an empty result, so callers have to test it before use.
    EXPECT_FALSE(match->GetData(QStringLiteral("nobody")));
}

TEST(Records, LegacyConversions)
{
    // An unset range means that the whole session is refused, not that it is converted without a
    // distance.
    struct Case {
        const char* distance;
        std::optional<QPoint> range;
    };
    // A bare number is read as the upper end of a known band: 20 becomes 0 to 20 and 100 becomes
    // 81 to 100. 33 ends no band and is refused, as is text without numbers.
    for (const Case& c : {Case{"20", QPoint(0, 20)}, Case{"100", QPoint(81, 100)}, Case{"0 to 20 Yards", QPoint(0, 20)},
                          Case{"21 - 40 Yards", QPoint(21, 40)}, Case{"33", std::nullopt}, Case{"Yards", std::nullopt},
                          Case{"far", std::nullopt}}) {
        SCOPED_TRACE(c.distance);
        Old::UserSession old;
        old.id = QStringLiteral("legacy-1");
        old.timeElapsed = QStringLiteral("2.5");
        old.distance = QString::fromLatin1(c.distance);
        // Type 7 turns into Time for a session, while the detail conversion further down keeps the
        // 7.
        old.sessionType = Old::Constants::SessionTypeValue(7);
        old.shootingEnvironment = QStringLiteral("Indoor");
        auto converted = UserSession::FromLegacy(old, QStringLiteral("new"));
        ASSERT_EQ(bool(converted), c.range.has_value());
        if (!converted)
            continue;
        EXPECT_EQ(converted->DistanceRange(), *c.range);
        // The id passed to FromLegacy gives way to the one the old record already has.
        EXPECT_EQ(converted->ID(), "legacy-1");
        EXPECT_EQ(converted->sessionType, Constants::SessionType::Time);
        EXPECT_EQ(converted->lighting, Constants::Environment::Night);
        EXPECT_FLOAT_EQ(converted->sessionDuration, 2.5f);
    }
    // The text is minutes and seconds: 5:07 is 5 * 60 + 7 = 307. Text without a colon, or without
    // numbers around it, counts as 0 seconds and does not stop the conversion.
    for (auto [text, seconds] : {std::pair{"5:07", 307}, std::pair{"5", 0}, std::pair{"", 0}, std::pair{"a:b", 0}}) {
        Old::UserSessionDetail old;
        old.timeElapsed = QString::fromLatin1(text);
        old.sessionType = Constants::SessionType(7);
        // The old record names its counts; ten has to land at index 10 of the new list.
        old.shotPercentage.ten = 4;
        auto converted = MatchPlayerDetails::FromLegacy(old, QStringLiteral("new"));
        EXPECT_EQ(converted->secondsElapsed, seconds) << text;
        EXPECT_EQ(qint32(converted->sessionType), 7);
        EXPECT_EQ(converted->scoreCounts[10], 4);
    }
}

TEST(Records, SocialRecordsKeepNegatedTimesAndMirrors)
{
    FeedPost post;
    post._id = QStringLiteral("p1");
    post._createdAt = 1000;
    FeedPostReference entry(post);
    // Times are stored negated so that ascending order puts the newest first: -2000 sorts before
    // -1000.
    EXPECT_EQ(entry._createdAt, -1000);
    FeedPost later = post;
    later._createdAt = 2000;
    FeedPostReference newer(later);
    EXPECT_TRUE(newer < entry);
    EXPECT_EQ(entry.CompareTo(nullptr), 1);
    // The average has to be written as a decimal number, not as a whole one.
    EXPECT_TRUE(post.ToDictionary()["avgScore"].is_number_float());

    FollowData data(QStringLiteral("B"));
    data.followerOf = FollowData::State::Pending;
    // What is followerOf on one side is followedBy on the other, so the pending state changes
    // members. Mirroring a second time brings it back, which shows that nothing is lost.
    auto mirror = data.ToOtherUser(QStringLiteral("A"));
    EXPECT_EQ(mirror->ID(), "A");
    EXPECT_EQ(mirror->followedBy, FollowData::State::Pending);
    EXPECT_EQ(mirror->ToOtherUser(QStringLiteral("B"))->followerOf, FollowData::State::Pending);

    TestRuntime t;
    auto notification = Notification::New(QStringLiteral("s"), NotificationType::Unknown, std::nullopt);
    // A type without a text gives no message at all, not an empty one.
    EXPECT_FALSE(notification->GetMessage(UserProfile()));
    notification->type = NotificationType::Comment_Recieved;
    t.runtime().Text().SetLanguage("en");
    EXPECT_EQ(notification->GetMessage(UserProfile()), "Guest has commented on your post!");
    // The row's text is the user's language, as the rest of the screen.
    t.runtime().Text().SetLanguage("es");
    // The same notification now answers in Spanish, so the text is made at each call and not kept
    // in the record.
    EXPECT_EQ(notification->GetMessage(UserProfile()), "¡Guest ha comentado tu publicación!");
}

TEST(DisplayTexts, TermsOfTheCurrentLanguage)
{
    TestRuntime t;
    ASSERT_TRUE(t.runtime().Text().SetLanguage(QStringLiteral("en")));
    UserSession session;
    session.SetDistanceRange({21, 40});
    EXPECT_EQ(StringConversions::GetDistanceString(session), "21-40 yards");
    // Passing a unit changes only the word. The numbers are not converted: 21-40 stays 21-40.
    EXPECT_EQ(StringConversions::GetDistanceString(session, Constants::DistanceType::Feet), "21-40 feet");
    // A unit without a name leaves the word empty, but the space before it remains.
    EXPECT_EQ(StringConversions::GetDistanceString({1, 2}, Constants::DistanceType(9)), "1-2 ");
    EXPECT_EQ(StringConversions::ToString(Constants::DistanceType::Feet, false, true), "ft");
    EXPECT_EQ(StringConversions::ToString(Constants::DistanceType::Yards, true, true), "yard");
    // Numbers outside the known targets and game modes get a fallback text, so a row is never
    // blank for them.
    EXPECT_EQ(StringConversions::ToString(Constants::TargetType(5)), "Unknown target");
    EXPECT_EQ(StringConversions::ToString(Constants::GameModeType(9)), "No game mode");
    // A lighting value without a text of its own is shown as Day.
    session.lighting = Constants::Environment(3);
    EXPECT_EQ(StringConversions::GetLightingString(session), "Day lighting");
    const auto timer = UserSession::ShotTimer::Enabled(3, 2, 5);
    EXPECT_EQ(timer.ToString(), "3 shots/2-5 sec Delay");
    // The flag replaces the slash with a line break and leaves the wording alone.
    EXPECT_EQ(timer.ToString(true), "3 shots\n2-5 sec Delay");
    EXPECT_EQ(UserSession::ShotTimer::Enabled(1, 0, 3).ToString(), "1 shot/0-3 sec Delay");
    EXPECT_EQ(UserSession::ShotTimer::Disabled().ToString(), "None");
    ASSERT_TRUE(t.runtime().Text().SetLanguage(QStringLiteral("es")));
    // The session and the timer were made while English was set; their texts follow the language
    // at the time of the call.
    EXPECT_EQ(StringConversions::GetDistanceString(session), "21-40 yardas");
    EXPECT_EQ(timer.ToString(), "3 disparos/2-5 s de espera");
    EXPECT_EQ(UserSession::ShotTimer::Disabled().ToString(), "Ninguno");
}
