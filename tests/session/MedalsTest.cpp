/*
 * Fills four medal lines from a run and its record updates, then reads back what each line shows.
 * The fixture hands the controller pointers to the four elements, so one SetMedals call updates
 * them all and the tests look at the elements themselves. A place counts from zero: 0 reads "PR",
 * 1 "2nd" and 2 "3rd". Texts are compared as literals, so the language has to be set before
 * SetMedals writes them.
 */
#include "TestRuntime.h"
#include "platform/text/Localisation.h"
#include "session/summary/MedalsController.h"

#include <gtest/gtest.h>

// The summary's medal lines over a run's places in its template's record lists.
class MedalsTest : public ::testing::Test {
protected:
    MedalsTest()
    {
        t.runtime().Text().SetLanguage("en");
        medals.medal1 = &fastest;
        medals.medal2 = &tens;
        medals.medal3 = &score;
        medals.medal4 = &time;
        run->drill = QStringLiteral("Draw Drill");
        // The total in "4 scores of 10" comes from here, while the 4 is the record's consecBulls.
        run->sessionShotCount = 10;
    }

    TestRuntime t;
    MedalElement fastest, tens, score, time;
    MedalsController medals;
    std::shared_ptr<UserSession> run = UserSession::New(std::nullopt);
};

TEST_F(MedalsTest, EachPlaceShowsItsPictureAndTextAndOtherPlacesHideTheLine)
{
    struct Case {
        int place;
        bool shown;
        QUrl picture;
        QString fastest, tens, score, time;
    };
    // The shown cases come first, so the hidden ones also prove that pictures and texts left by
    // the case before are cleared.
    const Case cases[] = {
        {0, true, fastest.PR, "PR fastest time - 0.21 sec", "PR - 4 scores of 10", "PR - 9.25", "PR - 2 sec"},
        {1, true, fastest.second, "2nd fastest time - 0.21 sec", "2nd - 4 scores of 10", "2nd - 9.25", "2nd - 2 sec"},
        {2, true, fastest.third, "3rd fastest time - 0.21 sec", "3rd - 4 scores of 10", "3rd - 9.25", "3rd - 2 sec"},
        {3, false, {}, "", "", "", ""},
        {-1, false, {}, "", "", "", ""},
        {INT_MAX, false, {}, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        RecordUpdates records;
        // One shared place lets a single expected picture and visibility serve all four lines.
        records.lowestShotTimePlace = records.consecBullsPlace = records.avgShotScoresPlace =
            records.avgShotTimesPlace = c.place;
        records.lowestShotTime = 0.2134f;
        records.consecBulls = 4;
        records.avgShotScores = 9.25f;
        records.avgShotTimes = 2.0f;
        medals.SetMedals(*run, records);
        for (MedalElement* medal : {&fastest, &tens, &score, &time}) {
            EXPECT_EQ(medal->Shown(), c.shown);
            EXPECT_EQ(medal->Icon(), c.picture);
        }
        EXPECT_EQ(fastest.Description(), c.fastest);
        EXPECT_EQ(tens.Description(), c.tens);
        EXPECT_EQ(score.Description(), c.score);
        EXPECT_EQ(time.Description(), c.time);
    }
    // The last case hid every line, yet the header is still filled in from the drill's name.
    EXPECT_EQ(fastest.Header(), "Draw Drill Shot Time");
    EXPECT_TRUE(tens.Header().isEmpty()); // the others keep the header the screen gave them
}

TEST_F(MedalsTest, EachListIsPlacedOnItsOwn)
{
    RecordUpdates records; // placed nowhere
    records.avgShotTimesPlace = 1;
    records.avgShotTimes = 1.5f;
    medals.SetMedals(run, records);
    EXPECT_FALSE(fastest.Shown());
    EXPECT_FALSE(tens.Shown());
    EXPECT_FALSE(score.Shown());
    EXPECT_TRUE(time.Shown());
    EXPECT_EQ(time.Description(), "2nd - 1.5 sec");

    medals.SetMedals(run, std::nullopt); // a run without records has no medal
    EXPECT_FALSE(time.Shown());
    EXPECT_TRUE(time.Description().isEmpty());
    EXPECT_TRUE(time.Icon().isEmpty());

    // The fastest line has to be visible first, or the null run below would prove nothing.
    records.lowestShotTimePlace = 0;
    medals.SetMedals(run, records);
    ASSERT_TRUE(fastest.Shown());
    medals.SetMedals(nullptr, records); // no run: nothing to show, and no crash
    EXPECT_FALSE(fastest.Shown());
}

TEST_F(MedalsTest, ARunWithoutADrillIsHeadedAsOneWithNone)
{
    run->drill.reset();
    medals.SetMedals(*run, RecordUpdates{});
    EXPECT_EQ(fastest.Header(), "No Drill Shot Time");
}

TEST_F(MedalsTest, WholeNumbersAndDecimalsAreWrittenShort)
{
    // Values round to two decimals, then lose trailing zeros and a bare point: 9.999 becomes 10.00
    // and then "10", whose own zero stays. 0.125 is exact in binary, so it tests a true tie, which
    // goes up to 0.13. A negative that rounds to zero loses its sign.
    const std::pair<float, const char*> decimals[] = {
        {1.5f, "1.5"}, {2.0f, "2"},    {0.216f, "0.22"}, {0.125f, "0.13"},    {0.1f, "0.1"},
        {0.004f, "0"}, {9.999f, "10"}, {10.0f, "10"},    {12.3456f, "12.35"}, {-0.001f, "0"},
    };
    for (const auto& [value, text] : decimals)
        EXPECT_EQ(MedalElement::FormatDecimal(value), text) << value;

    // The unit brings its own leading space, and the optional last argument goes between the rank
    // and the dash.
    fastest.SetMedal(7, 0, " sec");
    EXPECT_EQ(fastest.Description(), "PR - 7 sec");
    fastest.SetMedal(3.10f, 2, " sec", "fastest time");
    EXPECT_EQ(fastest.Description(), "3rd fastest time - 3.1 sec");
}

TEST_F(MedalsTest, TheTextsFollowTheLanguage)
{
    // The elements were wired under English, so this shows that texts are looked up when SetMedals
    // runs. The decimal point stays a point in Spanish.
    t.runtime().Text().SetLanguage("es");
    RecordUpdates records;
    records.lowestShotTimePlace = 1;
    records.lowestShotTime = 0.5f;
    records.consecBullsPlace = 0;
    records.consecBulls = 3;
    medals.SetMedals(*run, records);
    EXPECT_EQ(fastest.Header(), "Tiempo de disparo: Draw Drill");
    EXPECT_EQ(fastest.Description(), "2.º tiempo más rápido - 0.5 s");
    EXPECT_EQ(tens.Description(), "PR - 3 de 10");
}
