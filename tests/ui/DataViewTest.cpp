/*
 * Drives a list processor through its load cycle: the source list is narrowed by date range and
 * distance range, and the outcome comes back as start, success and failure signals. A small
 * subclass supplies the source, records what passed the filters and decides between success and
 * failure. Setting a filter or a change notification starts a refresh at once, but its result is
 * seen only after the runtime has stepped.
 */
#include "DataFixture.h"

#include "ui/dataview/AbstractListDataProcessor.h"

#include <QQuickItem>

namespace {

class SessionList final : public AbstractListDataProcessor<UserSession> {
public:
    List source;
    std::vector<QString> shown;
    int handled = 0;
    int starts = 0, successes = 0, failures = 0;

    SessionList()
    {
        connect(this, &AbstractDataProcessor::onLoadStart, [this] { ++starts; });
        connect(this, &AbstractDataProcessor::onLoadSuccess, [this] { ++successes; });
        connect(this, &AbstractDataProcessor::onLoadFailure, [this] { ++failures; });
    }

protected:
    List GetData() override { return source; }
    bool HandleFilteredData(List filtered) override
    {
        ++handled;
        shown.clear();
        for (const auto& s : filtered)
            shown.push_back(s->name);
        // The answer picks the signal: with nothing left after filtering it is false, and the load
        // ends in onLoadFailure.
        return !filtered.empty();
    }
};

std::shared_ptr<UserSession> Session(const char* name, const QDateTime& created, int distance)
{
    auto s = UserSession::New(std::nullopt);
    s->name = QString::fromLatin1(name);
    s->SetCreatedAt(created);
    s->distanceUpperBound = distance;
    return s;
}

} // namespace

class DataViewTest : public DataFixture {
protected:
    void SetUp() override { Ready(); }
};

TEST_F(DataViewTest, RefreshWaitsForTheDataAndFiltersInclusively)
{
    const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0));
    QQuickItem screen;
    SessionList view;
    // One millisecond before noon tests the lower date bound, and 40 lies outside the later range
    // of 20 to 20, so "noon" alone passes both filters.
    view.source = {Session("early", noon.addMSecs(-1), 20), Session("noon", noon, 20), Session("far", noon, 40)};
    view.componentComplete();
    view.AttachTo(&screen);
    EXPECT_EQ(view.starts, 1);
    EXPECT_EQ(view.successes + view.failures, 0); // the data is not ready yet
    ASSERT_TRUE(Until([&] { return view.successes == 1; }));
    EXPECT_EQ(view.shown.size(), 3u);

    // Two filters set one after the other: only the second refresh reaches its result.
    view.SetDateRange(noon, noon.addDays(1));
    view.SetDistanceRange({20, 20});
    // One start came from attaching and one from each setter, while successes rises only from 1 to
    // 2.
    EXPECT_EQ(view.starts, 3);
    t.Step();
    EXPECT_EQ(view.successes, 2);
    EXPECT_EQ(view.shown, (std::vector<QString>{"noon"}));

    // Filtered empty: still handled, and its answer decides; an empty source is never handled.
    view.SetDistanceRange({50, 60});
    t.Step();
    EXPECT_EQ(view.failures, 1);
    const int handled = view.handled;
    view.source.clear();
    view.Refresh();
    t.Step();
    EXPECT_EQ(view.failures, 2);
    EXPECT_EQ(view.handled, handled);

    // A change notification refreshes an active view only.
    const int starts = view.starts;
    emit Hub().onPersistentDataChanged();
    EXPECT_EQ(view.starts, starts + 1);
    screen.setVisible(false);
    emit Hub().onPersistentDataChanged();
    EXPECT_EQ(view.starts, starts + 1);
}
