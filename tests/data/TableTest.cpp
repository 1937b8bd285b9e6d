#include "DataFixture.h"

#include "data/cache/CachedTable.h"

namespace {

// A small record of a table, ordered by its rank.
struct Row {
    std::optional<QString> id;
    qint64 rank = 0;
    QString note;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("id", r.id);
        v("rank", r.rank);
        v("note", r.note);
    }
    QString ID() const { return id.value_or(QString()); }
    bool operator<(const Row& o) const { return rank < o.rank; }
};

std::shared_ptr<Row> MakeRow(qint64 rank, const QString& note = {})
{
    auto row = std::make_shared<Row>();
    row->id = QStringLiteral("r%1").arg(rank, 3, 10, QLatin1Char('0'));
    row->rank = rank;
    row->note = note;
    return row;
}

} // namespace

class TableTest : public DataFixture {
protected:
    using Table = CachedTable<Row>;

    // The rows stand in the signed-in user's own table.
    void SetUp() override
    {
        Ready();
        uid = SignIn(QStringLiteral("rows"));
        node = Backend::Path(QStringLiteral("v2/UserSessions/") + uid);
    }
    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    QString uid;
    Backend::Path node;

    void Seed(std::initializer_list<qint64> ranks)
    {
        Backend::Updates updates;
        for (qint64 rank : ranks) {
            auto row = MakeRow(rank);
            updates.append({row->ID(), ToQJson(Json::Dump(*row))});
        }
        ASSERT_TRUE(Result(Db().Update(node, updates)).status.IsOk());
    }
    void Write(const std::shared_ptr<Row>& row)
    {
        ASSERT_TRUE(
            Result(Db().SetRawJson(node.Child(row->ID()), QByteArray::fromStdString(Json::Dump(*row)))).status.IsOk());
    }
    // The next page starts just after the last record shown, as the feeds do.
    std::unique_ptr<Table> MakeTable(bool startAfterLast = true)
    {
        auto table = std::make_unique<Table>(Backend::Path(QStringLiteral("v2/UserSessions")), QStringLiteral("rank"));
        table->SetName(QStringLiteral("Rows"));
        table->_startAtOperation = [startAfterLast](const Backend::Query& query, const std::shared_ptr<Row>& last) {
            return query.StartAt(QJsonValue(double(last->rank + (startAfterLast ? 1 : 0))));
        };
        table->SetTableID(uid);
        return table;
    }
    static std::vector<qint64> Ranks(const std::vector<std::shared_ptr<Row>>& rows)
    {
        std::vector<qint64> ranks;
        for (const auto& row : rows)
            ranks.push_back(row ? row->rank : -1);
        return ranks;
    }
};

TEST_F(TableTest, PagesArriveInOrderAndOverlapsAreCountedOnce)
{
    Seed({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    std::vector<std::shared_ptr<Row>> added, replayed;
    auto table = MakeTable(false); // the next page starts at the last record itself
    table->GetInitValues(5);       // never enabled: nothing
    EXPECT_EQ(table->LoadTarget(), 0);

    table->AddAddedListener(nullptr, [&](const auto& row) { added.push_back(row); });
    table->GetInitValues(5);
    EXPECT_FALSE(table->DoneLoading());
    ASSERT_TRUE(Until([&] { return table->DoneLoading(); }));
    EXPECT_EQ(Ranks(added), (std::vector<qint64>{1, 2, 3, 4, 5}));
    // The first page asked for again brings the same five: all dropped as duplicates.
    table->GetMoreValues(5, nullptr);
    EXPECT_FALSE(table->DoneLoading());
    ASSERT_TRUE(Until([&] { return table->DoneLoading(); }));
    EXPECT_EQ(added.size(), 5u);
    EXPECT_EQ(table->LoadTarget(), 5);

    // The next page repeats its first record: dropped, and the table still becomes ready.
    table->GetMoreValues(5, added.back());
    ASSERT_TRUE(Until([&] { return table->DoneLoading(); }));
    EXPECT_EQ(Ranks(added), (std::vector<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(table->Entries().size(), 9u);

    // A listener that comes later hears what is held, in order, and alone.
    table->AddAddedListener(nullptr, [&](const auto& row) { replayed.push_back(row); });
    EXPECT_EQ(Ranks(replayed), Ranks(added));
    EXPECT_EQ(added.size(), 9u);

    // The end of the data leaves the table loading; later pages are ignored until more arrives.
    table->GetMoreValues(20, added.back());
    ASSERT_TRUE(Until([&] { return added.size() == 16u; }));
    EXPECT_FALSE(table->DoneLoading());
    table->GetMoreValues(20, added.back());
    Write(MakeRow(17));
    ASSERT_TRUE(Until([&] { return added.size() == 17u; }));
    t.Step();
    EXPECT_EQ(added.size(), 17u); // no second query brought it twice
}

TEST_F(TableTest, LiveChangesAndAChildPushedOutOfItsPageThatComesBackWithTheNext)
{
    Seed({10, 20, 30, 40, 50, 60, 70, 80, 90});
    std::vector<std::shared_ptr<Row>> added, changed, deleted, cleaned; // outlive the table
    auto table = MakeTable();
    table->AddAddedListener(nullptr, [&](const auto& row) { added.push_back(row); });
    table->AddChangedListener(nullptr, [&](const auto& row) { changed.push_back(row); });
    table->AddDeletedListener(nullptr, [&](const auto& row) { deleted.push_back(row); });
    table->_handleRemovedOperation = [&](Table&, const std::shared_ptr<Row>& row) { cleaned.push_back(row); };
    table->_handleChangedOperation = [](Table&, const std::shared_ptr<Row>& stored, const std::shared_ptr<Row>& next) {
        next->note = (stored ? stored->note : QStringLiteral("none")) + QStringLiteral("+") + next->note;
        return next;
    };
    table->GetInitValues(5);
    ASSERT_TRUE(Until([&] { return table->DoneLoading(); }));
    ASSERT_EQ(Ranks(added), (std::vector<qint64>{10, 20, 30, 40, 50}));

    // A change inside the page is merged by the change operation.
    Write(MakeRow(30, QStringLiteral("new")));
    ASSERT_TRUE(Until([&] { return !changed.empty(); }));
    EXPECT_EQ(changed.back()->note, "+new");
    EXPECT_EQ(table->Entries().at(QStringLiteral("r030"))->note, "+new");

    // A new child ahead of the full page pushes its last record out: reported as removed, its
    // slot kept empty.
    Write(MakeRow(5));
    ASSERT_TRUE(Until([&] { return !deleted.empty(); }));
    EXPECT_EQ(Ranks(deleted), std::vector<qint64>{50});
    EXPECT_EQ(Ranks(cleaned), std::vector<qint64>{50});
    EXPECT_EQ(added.back()->rank, 5);
    ASSERT_TRUE(table->Entries().contains(QStringLiteral("r050")));
    EXPECT_EQ(table->Entries().at(QStringLiteral("r050")), nullptr);

    // The next page starts after 40 and brings 50 back: it is held again, not dropped.
    table->GetMoreValues(5, table->Entries().at(QStringLiteral("r040")));
    ASSERT_TRUE(Until([&] { return table->DoneLoading(); }));
    EXPECT_EQ(Ranks(added), (std::vector<qint64>{10, 20, 30, 40, 50, 5, 50, 60, 70, 80, 90}));
    ASSERT_TRUE(table->Entries().at(QStringLiteral("r050")));
    EXPECT_EQ(table->Entries().size(), 10u);

    // A removal in the database empties the slot; the id stays counted.
    ASSERT_TRUE(Result(Db().Remove(node.Child(QStringLiteral("r020")))).status.IsOk());
    ASSERT_TRUE(Until([&] { return deleted.size() == 2u; }));
    EXPECT_EQ(deleted.back()->rank, 20);
    EXPECT_EQ(table->Entries().at(QStringLiteral("r020")), nullptr);
    EXPECT_TRUE(table->DoneLoading());
}

TEST_F(TableTest, PushesAndSingleReads)
{
    Seed({10, 20, 30});
    std::vector<std::shared_ptr<Row>> added;
    auto table = MakeTable();
    table->AddAddedListener(nullptr, [&](const auto& row) { added.push_back(row); });
    table->GetInitValues(3);
    ASSERT_TRUE(Until([&] { return table->DoneLoading(); }));

    // Read-only by default: nothing is written.
    table->Push(MakeRow(1));
    t.Step();
    EXPECT_FALSE(Result(Db().Read(node.Child(QStringLiteral("r001")))).snapshot.Exists());

    // A pushed record enters the table only through its page's live query.
    table->Readonly = false;
    table->Push(MakeRow(1));
    ASSERT_TRUE(Until([&] { return added.size() == 4u; }));
    EXPECT_EQ(added.back()->rank, 1);
    table->Push(MakeRow(99)); // beyond every page: stored, never added
    ASSERT_TRUE(Until([&] { return Result(Db().Read(node.Child(QStringLiteral("r099")))).snapshot.Exists(); }));
    t.Step();
    EXPECT_EQ(added.size(), 4u);
    auto held = MakeRow(10, QStringLiteral("not written"));
    table->Push(held); // a held id: nothing
    auto bad = MakeRow(7);
    bad->id = QStringLiteral("a/b");
    table->Push(bad);
    t.Step();
    EXPECT_FALSE(Result(Db().Read(node.Child(QStringLiteral("r010")))).snapshot.RawJson().contains("not written"));
    EXPECT_FALSE(Result(Db().Read(node.Child(QStringLiteral("a")))).snapshot.Exists());

    // One record by id: held ones at once, others read once and not kept.
    std::optional<std::shared_ptr<Row>> got;
    table->Get(QStringLiteral("r020"), nullptr, [&](const auto& row) { got = row; });
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->rank, 20);
    got.reset();
    table->Get(QStringLiteral("r099"), nullptr, [&](const auto& row) { got = row; });
    ASSERT_TRUE(Until([&] { return got.has_value(); }));
    ASSERT_TRUE(*got);
    EXPECT_EQ((*got)->rank, 99);
    EXPECT_FALSE(table->Entries().contains(QStringLiteral("r099")));
    for (const char* id : {"  ", "r404", "r010/rank"}) {
        got.reset();
        table->Get(QString::fromUtf8(id), nullptr, [&](const auto& row) { got = row; });
        ASSERT_TRUE(Until([&] { return got.has_value(); })) << id;
        EXPECT_FALSE(*got) << id;
    }
}

TEST_F(TableTest, TableIdNoneDisablesItAndDropsItsQueries)
{
    Seed({10, 20, 30});
    std::vector<std::shared_ptr<Row>> added, deleted, cleaned; // outlive the table
    auto table = MakeTable();
    table->AddAddedListener(nullptr, [&](const auto& row) { added.push_back(row); });
    table->AddDeletedListener(nullptr, [&](const auto& row) { deleted.push_back(row); });
    table->_handleRemovedOperation = [&](Table&, const std::shared_ptr<Row>& row) { cleaned.push_back(row); };
    table->GetInitValues(3);
    ASSERT_TRUE(Until([&] { return table->DoneLoading() && added.size() == 3u; }));
    ASSERT_TRUE(Result(Db().Remove(node.Child(QStringLiteral("r010")))).status.IsOk());
    ASSERT_TRUE(Until([&] { return deleted.size() == 1u; }));
    cleaned.clear();

    table->SetTableID(std::nullopt);
    EXPECT_FALSE(table->IsEnabled());
    EXPECT_TRUE(table->Entries().empty());
    EXPECT_EQ(table->LoadTarget(), 0);
    EXPECT_EQ(cleaned.size(), 3u); // every slot, the empty one as none
    EXPECT_EQ(std::count(cleaned.begin(), cleaned.end(), nullptr), 1);
    EXPECT_EQ(deleted.size(), 1u);

    // Without a location nothing enables it: no listening, no pushes, no pages.
    Write(MakeRow(15));
    t.Step();
    EXPECT_EQ(added.size(), 3u);
    table->Readonly = false;
    table->AddAddedListener(nullptr, [&](const auto& row) { added.push_back(row); });
    table->Push(MakeRow(1));
    table->GetInitValues(3);
    t.Step();
    EXPECT_FALSE(table->IsEnabled());
    EXPECT_FALSE(Result(Db().Read(node.Child(QStringLiteral("r001")))).snapshot.Exists());

    // Nor without a start-at operation; once both are set, the listeners registered meanwhile
    // hear the table.
    table->SetTableID(uid);
    table->_startAtOperation = nullptr;
    EXPECT_FALSE(table->Enable());
    table->_startAtOperation = [](const Backend::Query& query, const std::shared_ptr<Row>& last) {
        return query.StartAt(QJsonValue(double(last->rank + 1)));
    };
    ASSERT_TRUE(table->Enable());
    table->GetInitValues(2);
    ASSERT_TRUE(Until([&] { return table->DoneLoading(); }));
    EXPECT_EQ(Ranks(std::vector<std::shared_ptr<Row>>(added.end() - 4, added.end())),
              (std::vector<qint64>{15, 15, 20, 20}));
}
