/*
 * Fills a guest's compete history with hand-made matches and tournaments, shows the statistics
 * screen or a records table over it, and reads back the rows as variant maps. The fixture gives
 * the profile two players and three match templates, and the tests change the shared history in
 * place. WriteChanges announces such a change: the statistics screen redraws at once, while a
 * records table already drawn waits for its next showing.
 */
#include "CompeteRecords.h"
#include "WidgetFixture.h"
#include "review/compete/CompeteStatsScreen.h"
#include "review/compete/StandingsFigures.h"
#include "session/compete/CompeteTexts.h"

using compete::Match;
using compete::Player;
using compete::Result;
using compete::Tournament;

// The statistics cards and the records tables over a guest's compete history.
class CompeteReview : public WidgetFixture {
protected:
    CompeteReview()
    {
        Hub().UserData->AddOneTimeListener(nullptr, [](const auto&) {});
        Hub().Templates->AddOneTimeListener(nullptr, [](const auto&) {});
        Hub().CompeteHistory->AddOneTimeListener(nullptr, [](const auto&) {});
        auto profile = Hub().UserData->Value();
        ana = Compete::PlayerData::Local(QStringLiteral("Ana"));
        ben = Compete::PlayerData::Local(QStringLiteral("Ben"));
        profile->players = {ana, ben};
        // Only these three ids have a template, so a test that uses another, such as "gone", gets
        // a match whose template cannot be found.
        for (const char* id : {"T1", "T2", "T3"}) {
            auto t = UserSession::New(std::nullopt);
            t->id = QString::fromLatin1(id);
            t->name = QStringLiteral("Match ") + QString::fromLatin1(id);
            Hub().Templates->Value()->GetMatchTemplates()->templates.push_back(t);
        }
    }
    Compete::History& History() { return *Hub().CompeteHistory->Value(); }
    // Each player has a single shot, so the points given are the whole score of that player.
    std::shared_ptr<Compete::Match> Duel(const QString& templateID, int anaPoints, int benPoints)
    {
        return Match(templateID, {Player(ana->ID(), "Ana", {Result({{anaPoints, 1.0f}}, 10)}),
                                  Player(ben->ID(), "Ben", {Result({{benPoints, 2.0f}}, 10)})});
    }
    // A missing row or key gives an empty string here, so a short card fails the comparison and
    // does not crash.
    static QString Name(const QVariantMap& card, int row)
    {
        return card.value("rows").toList().value(row).toMap().value("name").toString();
    }
    static QVariant Field(const QVariantMap& card, int row, const char* field)
    {
        return card.value("rows").toList().value(row).toMap().value(QString::fromLatin1(field));
    }
    QStringList Rows(const RecordsDisplayController& records) const
    {
        QStringList rows;
        for (const QVariant& row : records.Rows())
            rows << row.toMap().value("player").toString() + " " + row.toMap().value("value").toString();
        return rows;
    }

    std::shared_ptr<Compete::PlayerData> ana, ben;
    QQuickItem item;
};

TEST_F(CompeteReview, CardsShowTheLatestRunOverallAndOfEachTemplateInTheOrderFirstPlayed)
{
    // T1 is played twice with T2 between, to tell the card's place, set by the first match, from
    // its content, set by the last.
    History().matches = {Duel("T1", 5, 3), Duel("T2", 9, 1), Duel("T1", 2, 7), Duel("T3", 4, 4), Duel("gone", 8, 8)};
    History().tournaments = {Tournament("nowhere", {Duel("T1", 1, 2)}), Tournament("nowhere", {})};
    StatsScreenController stats;
    Show(stats, item);
    ASSERT_TRUE(stats.Loaded());
    // The latest match is still shown when its template is gone.
    EXPECT_EQ(Name(stats.MostRecentMatch(), 0), "Ben"); // 8 to 8: the second player first
    const QVariantList cards = stats.MatchCards();
    ASSERT_EQ(cards.size(), 3); // the gone template has no card
    EXPECT_EQ(cards[0].toMap().value("title").toString(), "Match T1");
    EXPECT_EQ(Name(cards[0].toMap(), 0), "Ben"); // the second T1 match: 7 to 2
    EXPECT_EQ(Field(cards[0].toMap(), 0, "points").toInt(), 7);
    EXPECT_EQ(cards[1].toMap().value("title").toString(), "Match T2");
    EXPECT_EQ(cards[2].toMap().value("title").toString(), "Match T3");
    // The empty tournament makes no card, not even as the latest; the other lost its template.
    EXPECT_TRUE(stats.HasTournament());
    // The last tournament in the list is empty, so the one before it is shown; Ben won its only
    // match 2 to 1.
    EXPECT_EQ(Field(stats.MostRecentTournament(), 0, "wins").toInt(), 1);
    EXPECT_TRUE(stats.TournamentCards().isEmpty());

    // Redrawn on every change of the history.
    History().matches.push_back(Duel("T2", 10, 0));
    // Changing the list alone tells nobody; this call makes the open screen redraw, and Ana's 10
    // comes to the top.
    Hub().CompeteHistory->WriteChanges();
    EXPECT_EQ(Field(stats.MostRecentMatch(), 0, "points").toInt(), 10);
}

TEST_F(CompeteReview, APlayerIsNamedAsTheProfileNamesThemOrElseAsStoredAndBadgesNeedAHit)
{
    // The matches below store "Ben" under this same id, while "removed" is an id the profile does
    // not have.
    ben->name = QStringLiteral("Benjamin");
    History().matches = {Match("T1", {Player(ana->ID(), "Ana", {Result({{10, 0.5f}, {10, 0.7f}}, 4)}),
                                      Player("removed", "Riley", {Result({}, 30)})}),
                         Match("T2", {Player(ana->ID(), "Ana", {Result({{9, 1.0f}}, 1)}),
                                      Player(ben->ID(), "Ben", {Result({{9, 1.0f}}, 3)})})};
    StatsScreenController stats;
    Show(stats, item);
    const QVariantMap first = stats.MatchCards()[0].toMap();
    EXPECT_EQ(Name(first, 0), "Ana");
    EXPECT_EQ(Name(first, 1), "Riley");
    // Two tens make 20 over 2 shots, and a time of 4 over 2 shots makes the 2.00 below.
    EXPECT_EQ(Field(first, 0, "avgScore").toString(), "10.00");
    EXPECT_EQ(Field(first, 0, "avgTime").toString(),
              CompeteTexts::FillTerm("COMPETE.STATS.AVG_SHOT_TIME_FORMAT_LARGE", {"2.00"}));
    EXPECT_EQ(Field(first, 1, "avgScore").toString(), ".00");
    EXPECT_TRUE(Field(first, 0, "fastest").toBool());
    EXPECT_TRUE(Field(first, 0, "bulls").toBool());
    // Riley has no shot at all, so there is no time to compare and no run of tens.
    EXPECT_FALSE(Field(first, 1, "fastest").toBool());
    EXPECT_FALSE(Field(first, 1, "bulls").toBool());
    // Equal figures give both the fastest-shot badge; nobody has a run of tens.
    const QVariantMap second = stats.MostRecentMatch();
    EXPECT_EQ(Name(second, 0), "Benjamin");
    EXPECT_TRUE(Field(second, 0, "fastest").toBool());
    EXPECT_TRUE(Field(second, 1, "fastest").toBool());
    EXPECT_FALSE(Field(second, 0, "bulls").toBool());
    EXPECT_EQ(CompeteTexts::TwoDecimalsShort(0.5), ".50");
    EXPECT_EQ(CompeteTexts::TwoDecimalsShort(12.345), "12.35");
}

TEST_F(CompeteReview, RecordsListTheBestPerNameBestFirstAndNobodyWithoutAHitForTheFastestShot)
{
    // Tens: Ana 3 (a run broken by a nine), Ben 2 in a tournament, Cy 1, Dee 1, Eve 0, Fay 0.
    // Fastest: Ben 0.456, Ana 2, and those who never hit have no row.
    History().tournaments = {Tournament("X", {Match("T1", {Player("b", "Ben", {Result({{10, 0.456f}, {10, 3}}, 5)}),
                                                           Player("c", "Cy", {Result({{10, 4}}, 5)})})})};
    // Ana's run of 2 ends at the nine and the later run of 3 counts. Ben appears under the ids b
    // and b2, and Eve in two matches, so the rows have to be joined by name.
    History().matches = {
        Match("T1", {Player("a", "Ana", {Result({{10, 2}, {10, 2}, {9, 2}, {10, 2}, {10, 2}, {10, 2}}, 5)}),
                     Player("d", "Dee", {Result({{10, 5}}, 5)})}),
        Match("T2", {Player("e", "Eve", {Result({}, 5)}), Player("f", "Fay", {Result({}, 5)})}),
        Match("T2", {Player("b2", "Ben", {Result({{4, 6}}, 5)}), Player("e", "Eve", {Result({}, 5)})})};
    Hub().CompeteHistory->WriteChanges();

    RecordsDisplayController tens;
    tens.valueFormat = QStringLiteral("COMPETE.RECORDS.TENS_FORMAT");
    Show(tens, item);
    ASSERT_EQ(tens.Rows().size(), 4); // six players, the best four
    const QStringList tensRows = Rows(tens);
    EXPECT_EQ(tensRows[0], "Ana 3 in a row");
    EXPECT_EQ(tensRows[1], "Ben 2 in a row"); // the two Bens share one row, with the better value
    // Cy and Dee tie, so their order is left open and only their presence is checked.
    EXPECT_TRUE(tensRows.contains("Cy 1 in a row"));
    EXPECT_TRUE(tensRows.contains("Dee 1 in a row"));

    RecordsDisplayController fastest;
    fastest.type = RecordsDisplayController::LowestShotTime;
    // Room for more than the four with a hit, so Eve and Fay are missing for want of a shot time
    // and not for lack of space.
    fastest.maxRecords = 10;
    fastest.valueFormat = QStringLiteral("COMPETE.RECORDS.FASTEST_FORMAT");
    QQuickItem other;
    Show(fastest, other);
    // The time 0.456 is shown as 0.46; Ben's 6 in the other match loses to it.
    EXPECT_EQ(Rows(fastest), (QStringList{"Ben 0.46 s", "Ana 2 s", "Cy 4 s", "Dee 5 s"}));

    // Drawn once a showing: a later change waits for the next.
    History().matches.clear();
    History().tournaments.clear();
    Hub().CompeteHistory->WriteChanges();
    EXPECT_EQ(fastest.Rows().size(), 4);
    // Going off and on starts a new showing, and the step lets it draw.
    fastest.SetEnabled(false);
    fastest.SetEnabled(true);
    t.Step();
    EXPECT_TRUE(fastest.Rows().isEmpty());
}
