#include "ReviewFixture.h"
#include "review/history/DetailsPageController.h"
#include "review/history/SessionHistoryList.h"
#include "review/pickers/RangePickers.h"

namespace {

const QDateTime kToday(QDate(2026, 6, 30), QTime(0, 0));

class HistoryTest : public ReviewFixture {
protected:
    TemplatePointer AddRun(const QString& id, int daysAgo, int distance, bool multi = true, int rounds = 1)
    {
        auto run = std::make_shared<UserSession>();
        run->id = id;
        run->copiedFrom = QStringLiteral("t1");
        run->SetCreatedAt(kToday.addDays(-daysAgo).addSecs(10 * 3600));
        run->distanceUpperBound = distance;
        run->multiSession = multi;
        run->multiSessionCount = multi ? rounds : 0;
        Hub().Sessions->Value()->push_back(run);
        return run;
    }
    ResultPointer AddResult(const QString& run, int score)
    {
        auto r = MatchPlayerDetails::New(std::optional<QString>());
        r->userSessionID = run;
        r->score = score;
        Hub().SessionDetails->Value()->push_back(r);
        return r;
    }
    void Store()
    {
        Hub().Sessions->WriteChanges();
        Hub().SessionDetails->WriteChanges();
    }
    static QStringList Ids(const QList<SessionHistoryListItem*>& rows)
    {
        QStringList ids;
        for (const SessionHistoryListItem* row : rows)
            if (row->active)
                ids << *row->Session()->id;
        return ids;
    }
};

} // namespace

// Runs are stored oldest first; the list shows them newest first, the last 30 days before the
// end of the range (or today) at once and the rest behind "show all".
TEST_F(HistoryTest, FiltersAndShowAll)
{
    AddRun("old", 200, 7);
    AddRun("mid", 40, 25);
    AddRun("single", 20, 25, false);
    AddRun("recent", 5, 7, true, 3);
    Store();
    SessionHistoryListController list;
    list.now = [] { return kToday; };
    Show(list, screen);
    ASSERT_TRUE(Until([&] { return list.RowCount() + list.HiddenCount() == 4; }));

    struct Case {
        const char* what;
        std::function<void()> filter;
        QStringList shown;
        int hidden;
    };
    const std::vector<Case> cases = {
        {"no filter", [&] {}, {"recent", "single"}, 2},
        {"distance 21-40", [&] { list.setDistanceRange(21, 40); }, {"single"}, 1},
        {"distance cleared", [&] { list.clearDistanceRange(); }, {"recent", "single"}, 2},
        // The cut-off follows the end of the range: 30 days before day 30 ago.
        {"a range ending 30 days ago",
         [&] { list.setDateRange(kToday.addDays(-300), kToday.addDays(-30)); },
         {"mid"},
         1},
        {"both filters", [&] { list.setDistanceRange(0, 10); }, {}, 1},
        {"range cleared", [&] { list.clearDateRange(); }, {"recent"}, 1},
    };
    for (const Case& c : cases) {
        c.filter();
        t.Step();
        t.Step();
        EXPECT_EQ(Ids(list.AllRows()), c.shown) << c.what;
        EXPECT_EQ(list.HiddenCount(), c.hidden) << c.what;
    }
    list.LoadAll();
    EXPECT_EQ(Ids(list.AllRows()), (QStringList{"recent", "old"}));
    EXPECT_EQ(list.HiddenCount(), 0);
    EXPECT_EQ(list.RowCount(), 2);
    // A run of one round stores no count and still shows one.
    list.clearDistanceRange();
    t.Step();
    t.Step();
    list.LoadAll();
    ASSERT_EQ(list.RowCount(), 4);
    EXPECT_TRUE(list.AllRows()[0]->Label().endsWith(" (3)"));
    EXPECT_TRUE(list.AllRows()[1]->Label().endsWith(" (1)"));
}

// Paging through a run's results, and a page already shown that is given another run.
// A row names the run's start in the language's own month and day-half (Spanish keeps "p. m."
// together with a no-break space), and its round count.
TEST_F(HistoryTest, RowLabelReadsInTheChosenLanguage)
{
    const TemplatePointer run = AddRun("evening", 0, 10, true, 3);
    run->SetCreatedAt(QDateTime(QDate(2026, 12, 20), QTime(22, 5, 9)));
    for (const auto& [language, label] :
         {std::pair{"en", "Dec 20 2026 - 10:05:09 PM (3)"}, std::pair{"es", "dic 20 2026 - 10:05:09 p.\u00a0m. (3)"}}) {
        t.runtime().Text().SetLanguage(language);
        SessionHistoryListItem row;
        row.Configure(run, {}, {});
        EXPECT_EQ(row.Label(), QString::fromUtf8(label)) << language;
    }
}

TEST_F(HistoryTest, DetailsPagerPagesTheRunShown)
{
    const auto two = AddRun("two", 3, 7, true, 2);
    const auto none = AddRun("none", 2, 7);
    const auto one = AddRun("one", 1, 7);
    AddResult("two", 10);
    AddResult("two", 20);
    AddResult("one", 30);
    Store();
    QQuickItem page(&screen);
    page.setVisible(false);
    DetailsPageController pager(&page);
    Show(pager, page);
    // The score of the result shown, or -1.
    const auto current = [&] {
        const auto shown = pager.CurrentDetails().value<ResultPointer>();
        return shown ? shown->score : -1;
    };
    const int first = 10, second = 20, only = 30;

    pager.Activate(two);
    ASSERT_TRUE(Until([&] { return current() == first; }));
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(pager.PageController()->PageCount(), 2);
    pager.PageController()->Next();
    EXPECT_EQ(current(), second);
    pager.PageController()->Next(); // past the last page: it stays
    EXPECT_EQ(current(), second);
    pager.PageController()->Previous();
    EXPECT_EQ(current(), first);

    // Shown already: the other run's results replace these, from its first page.
    pager.PageController()->Next();
    pager.Activate(one);
    ASSERT_TRUE(Until([&] { return current() == only; }));
    EXPECT_EQ(pager.PageController()->PageCount(), 1);
    EXPECT_EQ(pager.PageController()->Page(), 0);
    EXPECT_EQ(pager.ActiveSession()->id, one->id);
    // A run without results leaves nothing of the one before.
    pager.Activate(none);
    ASSERT_TRUE(Until([&] { return current() == -1; }));
    EXPECT_EQ(pager.ResultCount(), 0);

    pager.Close();
    EXPECT_FALSE(page.isVisible());
}

TEST_F(HistoryTest, DatePickerAnswersTheFieldThatOpenedIt)
{
    DatePopupController popup;
    DateButton start, end;
    start.pickerController = end.pickerController = &popup;
    start.SetSelectedDate(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));

    start.OnClick();
    EXPECT_TRUE(popup.Shown());
    EXPECT_EQ(popup.SelectedDate(), QDate(2026, 3, 10));
    EXPECT_EQ(popup.Month(), 3);
    popup.ShowMonth(-2);
    EXPECT_EQ(popup.MonthTitle(), "January 2026");
    popup.Select(QDate(2026, 1, 31));
    popup.ResetToInit();
    EXPECT_EQ(popup.SelectedDate(), QDate(2026, 3, 10));
    popup.Select(QDate(2025, 12, 24));
    EXPECT_EQ(popup.Year(), 2025);
    popup.ConfirmPick();
    EXPECT_FALSE(popup.Shown());
    EXPECT_EQ(start.SelectedDate(), QDateTime(QDate(2025, 12, 24), QTime(0, 0)));

    // Cancelled, the field keeps its date; the other field was never touched.
    const QDateTime endBefore = end.SelectedDate();
    start.OnClick();
    popup.Select(QDate(2026, 2, 2));
    popup.CancelPick();
    EXPECT_EQ(start.SelectedDate(), QDateTime(QDate(2025, 12, 24), QTime(0, 0)));
    EXPECT_EQ(end.SelectedDate(), endBefore);
}

// The two fields always form an ordered range, reported once per change, the end at its last second.
TEST_F(HistoryTest, DateRangeStaysOrdered)
{
    DateButton start, end;
    DateButtonRange range;
    range.startButton = &start;
    range.endButton = &end;
    Show(range, screen);
    std::vector<std::pair<QDate, QDateTime>> reported;
    QObject::connect(&range, &DateButtonRange::onRangeChange,
                     [&](const QDateTime& s, const QDateTime& e) { reported.emplace_back(s.date(), e); });
    const auto day = [](int d) { return QDateTime(QDate(2026, 5, d), QTime(0, 0)); };
    const auto last = [](int d) { return QDateTime(QDate(2026, 5, d), QTime(23, 59, 59)); };

    end.SetSelectedDate(day(20));
    start.SetSelectedDate(day(10));
    start.SetSelectedDate(day(25)); // after the end: the end follows
    end.SetSelectedDate(day(5));    // before the start: the start follows
    const std::vector<std::pair<QDate, QDateTime>> expected = {
        {day(20).date(), last(20)}, {day(10).date(), last(20)}, {day(25).date(), last(25)}, {day(5).date(), last(5)}};
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(start.SelectedDate(), day(5));
}

TEST_F(HistoryTest, DistancePopupOpensOnTheFieldsRange)
{
    RangePopupController popup;
    struct Case {
        std::optional<QPoint> value;
        int index;
    };
    for (const Case& c : {Case{std::nullopt, 0}, Case{QPoint(11, 20), 2}, Case{QPoint(3, 4), 0}}) {
        int answers = 0;
        popup.Activate(c.value, [&](std::optional<QPoint>) { ++answers; });
        EXPECT_TRUE(popup.Shown());
        EXPECT_EQ(popup.CurrentIndex(), c.index);
        EXPECT_EQ(answers, 0); // opening reports nothing
        popup.Close();
    }
    EXPECT_EQ(popup.OptionLabels(), (QStringList{"Any distance", "0 - 10", "11 - 20", "21 - 40", "41 - 100"}));
}
