// The cases of the contract suite. They speak only through Backend::Client.
#include "BackendContract.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSemaphore>

#include <atomic>

using namespace Backend;

namespace {

// Parses one JSON value of any kind. QJsonDocument holds only an object or an array at the top, so
// the text is wrapped in brackets and the first element taken: "5" is parsed as [5] and gives 5.
QJsonValue J(const char* text)
{
    const QByteArray t(text);
    const QJsonDocument doc = QJsonDocument::fromJson('[' + t + ']');
    EXPECT_FALSE(doc.isNull()) << text;
    return doc.array().first();
}

// The keys in the order the snapshot gives its children. They are not sorted here, since that
// would hide a wrong order from the query cases.
QStringList Keys(const Snapshot& s)
{
    QStringList keys;
    for (const Snapshot& c : s.Children())
        keys << c.Key();
    return keys;
}

// An absent node reads as null with an OK status, so the cases expect QJsonValue() for whatever
// must not be there.
QJsonValue ReadValue(Database& db, const QString& path)
{
    const ReadResult r = Await(db.Read(Path(path)));
    EXPECT_TRUE(r.status.IsOk()) << qPrintable(r.status.ToString());
    return r.snapshot.Value();
}

// Waits for the answer, so the next call of a case starts after this write was acknowledged. A
// failed ASSERT leaves only this helper; the calling case goes on.
void Write(Database& db, const QString& path, const QJsonValue& value)
{
    const WriteResult r = Await(db.Set(Path(path), value));
    ASSERT_TRUE(r.status.IsOk()) << qPrintable(r.status.ToString());
}

// Turns each child event into one line of text, so a case can compare type, key, place and order
// at once. The cases pass it by std::ref, because a copy would collect lines of its own that the
// case never sees.
struct ChildLog {
    QStringList lines; // "added a after -", "removed b", ...
    void operator()(const ChildEvent& e)
    {
        // Picked by the number of the event type, so the names must stand in the order of
        // ChildEventType.
        static const char* names[] = {"added", "changed", "moved", "removed"};
        // An error is logged by its name alone; the key and the place are not looked at.
        if (!e.status.IsOk()) {
            lines << QStringLiteral("error ") + ErrorName(e.status.error);
            return;
        }
        QString line = QString::fromLatin1(names[int(e.type)]) + QLatin1Char(' ') + e.snapshot.Key();
        // A removed child has no place any more, so its line ends with the key. For the others "-"
        // stands for an empty previous key, that is, first in the range.
        if (e.type != ChildEventType::Removed)
            line += QStringLiteral(" after ") + (e.previousKey.isEmpty() ? QStringLiteral("-") : e.previousKey);
        lines << line;
    }
    // Empties the log as it hands the lines over, so the next check sees only what came later.
    QStringList Take() { return std::exchange(lines, {}); }
};

} // namespace

// The same data is read back at a leaf, at a record and at the parent of both records, so the
// depth of a read must not change what is seen.
TEST_P(BackendContract, KeepsTheTreeAndDropsWhatBecomesEmpty)
{
    Write(db(), "v2/UserSessions/u1/r1", J(R"({"name":"Draw","shots":10,"hits":[{"x":1,"y":2}],"timer":{"on":true}})"));
    Write(db(), "v2/UserSessions/u1/r2", J(R"({"name":"Reload","shots":null,"empty":{}})"));
    EXPECT_EQ(ReadValue(db(), "v2/UserSessions/u1/r1/timer/on"), QJsonValue(true));
    EXPECT_EQ(ReadValue(db(), "v2/UserSessions/u1/r1/hits"), J(R"([{"x":1,"y":2}])"));
    EXPECT_EQ(ReadValue(db(), "v2/UserSessions/u1/r2"), J(R"({"name":"Reload"})")); // nulls and {} are not kept
    EXPECT_EQ(
        ReadValue(db(), "v2/UserSessions/u1"),
        J(R"({"r1":{"name":"Draw","shots":10,"hits":[{"x":1,"y":2}],"timer":{"on":true}},"r2":{"name":"Reload"}})"));
    EXPECT_EQ(ReadValue(db(), "v2/UserSessions/u1/r1/hits/0"), QJsonValue()); // arrays are leaves

    // Writing inside a record, then removing its last member, removes it and its empty parents.
    Write(db(), "v2/UserSessions/u1/r2/name", J(R"("Turn")"));
    EXPECT_EQ(ReadValue(db(), "v2/UserSessions/u1/r2"), J(R"({"name":"Turn"})"));
    Write(db(), "v2/UserSessions/u1/r2/name", QJsonValue());
    // An empty object removes as null does. With r2 already gone, r1 was the last thing stored, so
    // u1, UserSessions and v2 itself vanish with it.
    Write(db(), "v2/UserSessions/u1/r1", J("{}"));
    EXPECT_EQ(ReadValue(db(), "v2/UserSessions"), QJsonValue());
    EXPECT_FALSE(Await(db().Read(Path("v2"))).snapshot.Exists());

    // A leaf replaced by an object, an object replaced by a leaf.
    Write(db(), "a/b", J("5"));
    // Writing below the leaf 5 turns a/b into an object; the 5 is replaced and not kept beside c.
    Write(db(), "a/b/c", J(R"("x")"));
    EXPECT_EQ(ReadValue(db(), "a"), J(R"({"b":{"c":"x"}})"));
    Write(db(), "a", J("7"));
    EXPECT_EQ(ReadValue(db(), "a/b/c"), QJsonValue());
    EXPECT_EQ(ReadValue(db(), "a"), J("7"));
    // The raw text of a read is what a record parser reads.
    Write(db(), "rec", J(R"({"b":[1,2],"a":"t"})"));
    // Both sides are compared as parsed objects, so the order of members and the spacing of the
    // raw text do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(Await(db().Read(Path("rec"))).snapshot.RawJson()).object(),
              J(R"({"a":"t","b":[1,2]})").toObject());
}

TEST_P(BackendContract, AnswersLaterOnTheMainThreadAndKeepsOrder)
{
    // The three calls are made without a turn of the event loop between them, so none may count as
    // finished below, however fast the work itself was done.
    QFuture<WriteResult> first = db().Set(Path("n"), J("1"));
    QFuture<WriteResult> second = db().Set(Path("n"), J("2"));
    QFuture<ReadResult> read = db().Read(Path("n"));
    EXPECT_FALSE(first.isFinished());
    EXPECT_FALSE(read.isFinished());
    QObject context;
    int heard = 0;
    db().ListenValue(Path("n"), &context, [&](const ValueEvent&) { ++heard; });
    EXPECT_EQ(heard, 0); // never inside the call
    // The read was asked last, so it must see 2, and its answer means that both writes before it
    // have been answered too.
    EXPECT_EQ(Await(read).snapshot.Value(), J("2"));
    EXPECT_TRUE(first.isFinished());
    EXPECT_TRUE(second.isFinished());
}

TEST_P(BackendContract, KeepsWhatWasAcknowledgedAcrossARestart)
{
    // This write is acknowledged before the restart; the fifty below are only asked for.
    Write(db(), "v2/UserData/u1", J(R"({"name":"Ann","doneWithSetup":true})"));
    QList<QFuture<WriteResult>> pending;
    // The futures are kept but not awaited, so the client is dropped while writes may still be
    // under way.
    for (int i = 0; i < 50; ++i)
        pending << db().Set(Path(QStringLiteral("v2/UserSessions/u1/r%1").arg(i)), QJsonObject{{"i", i}});
    // Going away waits for the writes it was asked for.
    Restart();
    for (const auto& f : pending)
        EXPECT_TRUE(f.isFinished());
    EXPECT_EQ(ReadValue(db(), "v2/UserData/u1/name"), J(R"("Ann")"));
    // The count shows that none of the fifty is missing, and r49, the last one asked for, that the
    // end of the queue was not cut off.
    const ReadResult all = Await(db().Read(Path("v2/UserSessions/u1")));
    EXPECT_EQ(all.snapshot.ChildrenCount(), 50);
    EXPECT_EQ(all.snapshot.Child("r49/i").Value().toInt(), 49);
}

TEST_P(BackendContract, MultiPathUpdatesChangeAllOrNothing)
{
    Write(db(), "v2/FollowData/a/b", J(R"({"id":"b","follows":1})"));
    // Three places change in one call. The paths count from the root given as the first argument,
    // and a leading slash makes no difference: two of them have one, the third has none.
    const WriteResult ok = Await(db().Update(Path(), {{"/v2/FollowData/a/b", J(R"({"id":"b","follows":2})")},
                                                      {"/v2/FollowData/b/a", J(R"({"id":"a","followedBy":2})")},
                                                      {"v2/Posts/a/p1/commentCount", J("0")}}));
    ASSERT_TRUE(ok.status.IsOk()) << qPrintable(ok.status.ToString());
    EXPECT_EQ(ReadValue(db(), "v2/FollowData"),
              J(R"({"a":{"b":{"id":"b","follows":2}},"b":{"a":{"id":"a","followedBy":2}}})"));
    EXPECT_EQ(ReadValue(db(), "v2/Posts/a/p1/commentCount"), J("0"));

    QObject context;
    int heard = 0;
    db().ListenValue(Path("v2/FollowData"), &context, [&](const ValueEvent&) { ++heard; });
    // A new listener is first told the value as it stands. That event has to be in before the
    // refused updates start, so that any further count can only come from a change.
    ASSERT_TRUE(SpinUntil([&] { return heard == 1; }));
    struct Case {
        const char* why;
        Updates updates;
        Error error;
    };
    // The first two lists open with an entry that would be valid by itself. Applied one by one,
    // they would set follows to 3 before the bad entry was met, and the read at the end expects 2.
    // In the third, one path lies inside the other, so the outcome would depend on the order of
    // the entries.
    const Case refused[] = {
        {"a bad key", {{"v2/FollowData/a/b/follows", J("3")}, {"v2/FollowData/b/a.x", J("1")}}, Error::InvalidPath},
        {"a bad member",
         {{"v2/FollowData/a/b/follows", J("3")}, {"v2/FollowData/b/a", J(R"({"a/b":1})")}},
         Error::InvalidData},
        {"overlapping paths", {{"v2/FollowData/a", J("1")}, {"v2/FollowData/a/b", J("2")}}, Error::InvalidData},
        {"no paths", {}, Error::InvalidData},
    };
    for (const Case& c : refused) {
        const WriteResult r = Await(db().Update(Path(), c.updates));
        EXPECT_EQ(r.status.error, c.error) << c.why;
    }
    // A refused update does not yet prove silence: an event already on its way is given the time
    // to arrive before the count is checked.
    Drain(db());
    EXPECT_EQ(heard, 1); // nothing changed, nobody heard anything
    EXPECT_EQ(ReadValue(db(), "v2/FollowData/a/b/follows"), J("2"));
}

TEST_P(BackendContract, OrdersAndBoundsQueries)
{
    // Mixed sort values, including missing ones, at record and at nested child level.
    Write(db(), "t", J(R"({
        "k1": {"v": 3, "m": {"n": 2}},
        "k2": {"v": "b"},
        "k3": {"v": 1, "m": {"n": 1}},
        "k4": {"w": 0},
        "k5": {"v": true},
        "k6": {"v": 3},
        "k7": {"v": false},
        "k8": {"v": "a"},
        "k9": {"v": {"x": 1}}
    })"));
    // The expected keys stand in one string, parted by spaces, so that selection and order are
    // compared together. An empty string means no children.
    struct Case {
        Query query;
        const char* keys;
    };
    // By "v" the order is: missing, false, true, numbers, strings, objects, and equal values go by
    // key. So k4 without a v comes first, then k7 (false), k5 (true), k3 (1), k1 and k6 (both 3),
    // k8 ("a"), k2 ("b") and k9 with its object.
    const Query t(Path("t"));
    // Bounds include their own value, and a key given with one splits the ties: StartAt(3, "k6")
    // leaves out k1, which has 3 as well, and EndAt(3, "k1") leaves out k6. EqualTo(null) finds
    // the child that has no such member. By "m/n" only k3 (1) and k1 (2) have a value, so they
    // follow the seven children that have none.
    const Case cases[] = {
        {t, "k1 k2 k3 k4 k5 k6 k7 k8 k9"},
        {t.OrderByChild("v"), "k4 k7 k5 k3 k1 k6 k8 k2 k9"},
        {t.OrderByChild("v").StartAt(3), "k1 k6 k8 k2 k9"},
        {t.OrderByChild("v").StartAt(3, QString("k6")), "k6 k8 k2 k9"},
        {t.OrderByChild("v").EndAt(3, QString("k1")), "k4 k7 k5 k3 k1"},
        {t.OrderByChild("v").EqualTo(3), "k1 k6"},
        {t.OrderByChild("v").EqualTo("a"), "k8"},
        {t.OrderByChild("v").EqualTo(true), "k5"},
        {t.OrderByChild("v").EqualTo(QJsonValue()), "k4"},
        {t.OrderByChild("v").StartAt(1).EndAt("a"), "k3 k1 k6 k8"},
        {t.OrderByChild("v").StartAt(1).LimitToFirst(2), "k3 k1"},
        {t.OrderByChild("v").EndAt("b").LimitToLast(3), "k6 k8 k2"},
        {t.OrderByChild("m/n"), "k2 k4 k5 k6 k7 k8 k9 k3 k1"},
        {t.OrderByKey().StartAt("k3").LimitToFirst(3), "k3 k4 k5"},
        {t.OrderByKey().EndAt("k2"), "k1 k2"},
        {t.LimitToLast(2), "k8 k9"},
        {Query(Path("t/k1")).OrderByKey(), "m v"},      // inside one record
        {Query(Path("nothing")).OrderByChild("v"), ""}, // a node that does not exist
    };
    // Limits count after the bounds are applied. EndAt("b") alone would end with k1 k6 k8 k2, and
    // LimitToLast(3) keeps k6 k8 k2, still in ascending order and not reversed.
    for (const Case& c : cases) {
        const ReadResult r = Await(db().Read(c.query));
        ASSERT_TRUE(r.status.IsOk()) << qPrintable(c.query.Describe()) << qPrintable(r.status.ToString());
        EXPECT_EQ(Keys(r.snapshot).join(' '), QString::fromLatin1(c.keys)) << qPrintable(c.query.Describe());
    }
    // A child picked by a query can also be reached by its path within the snapshot, here k6/v.
    const ReadResult page = Await(db().Read(t.OrderByChild("v").EqualTo(3)));
    EXPECT_EQ(page.snapshot.Child("k6/v").Value(), J("3"));
}

TEST_P(BackendContract, PagesThroughALargeTableLikeAFullSort)
{
    // Children written one by one and as one list, with repeated sort values; every page of a
    // random walk must match a sort of the whole.
    QJsonObject all;
    // The fixed seed gives the same table and the same pages on each run, so a failure can be
    // repeated.
    QRandomGenerator rng(7);
    for (int i = 0; i < 400; ++i) {
        // The 400 children share at most 100 sort values, 0 down to -99, so ties are certain and
        // the order by key within one value is tested as well.
        QJsonObject rec{{"_createdAt", -double(rng.bounded(100))}, {"text", QStringLiteral("c%1").arg(i)}};
        // The number is padded to four digits, id0009 before id0010, so the keys sort as text in
        // the order of their numbers.
        all.insert(QStringLiteral("id%1").arg(i, 4, 10, QLatin1Char('0')), rec);
    }
    Write(db(), "v2/PostComments/p1", all);
    const Query base = Query(Path("v2/PostComments/p1")).OrderByChild("_createdAt");
    QList<QPair<double, QString>> sorted;
    for (auto it = all.begin(); it != all.end(); ++it)
        sorted.append({it.value().toObject().value("_createdAt").toDouble(), it.key()});
    // Pairs compare by value and then by key, the same order the query must give for equal values.
    std::sort(sorted.begin(), sorted.end());
    for (int trial = 0; trial < 30; ++trial) {
        const double start = -double(rng.bounded(100));
        const int limit = 1 + int(rng.bounded(20));
        // The page worked out by hand: walk the full sort, skip what lies below start, stop taking
        // at limit. The start itself is included, and a page near the end of the table may be
        // shorter than the limit.
        QStringList expected;
        for (const auto& [value, key] : sorted)
            if (value >= start && expected.size() < limit)
                expected << key;
        const ReadResult r = Await(db().Read(base.StartAt(start).LimitToFirst(limit)));
        ASSERT_TRUE(r.status.IsOk());
        EXPECT_EQ(Keys(r.snapshot), expected) << "start " << start << " limit " << limit;
    }
}

TEST_P(BackendContract, ValueListenersHearEveryChangeAndEndWithTheirContext)
{
    // The listener may be another device: what it hears comes in its own time, in commit order,
    // so a change it must not hear would show up before the next one it must.
    Write(db(), "v2/UserTemplates/u1", J(R"({"folders":[{"name":"A"}]})"));
    // Held by a pointer so that it can be destroyed in the middle of the case, which is what has
    // to end the listener.
    auto context = std::make_unique<QObject>();
    QList<QJsonValue> heard;
    Subscription sub = listener().ListenValue(Path("v2/UserTemplates/u1"), context.get(), [&](const ValueEvent& e) {
        EXPECT_TRUE(e.status.IsOk());
        heard << e.snapshot.Value();
    });
    // Waits for the value as it stands before anything is written, so the first event cannot
    // already show one of the changes below.
    ASSERT_TRUE(SpinUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], J(R"({"folders":[{"name":"A"}]})"));
    EXPECT_TRUE(sub.IsActive());

    Write(db(), "v2/UserTemplates/u1/tournaments", J(R"([1])"));        // below
    Write(db(), "v2/UserTemplates/u2", J(R"({"folders":[]})"));         // beside: not heard
    Write(db(), "v2/UserTemplates/u1/folders", J(R"([{"name":"A"}])")); // the same value: not heard
    // Replaces the whole of v2, so u1 becomes {"x":1} and loses folders and tournaments at one
    // stroke. The listener far below must hear this as one new value, not one for each member.
    Write(db(), "v2", J(R"({"UserTemplates":{"u1":{"x":1}}})"));        // above
    Await(db().Remove(Path("v2/UserTemplates/u1/x")));                  // gone
    // The value at the start and then the three of the five changes that alter u1; the write to u2
    // and the one that repeats folders add nothing.
    const QList<QJsonValue> values = {J(R"({"folders":[{"name":"A"}]})"),
                                      J(R"({"folders":[{"name":"A"}],"tournaments":[1]})"), J(R"({"x":1})"),
                                      QJsonValue()};
    // Null is the last of the values and occurs nowhere before it, so hearing it marks the end
    // even for a listener that skipped some on the way.
    ASSERT_TRUE(SpinUntil([&] { return heard.last() == values.last(); }));
    // Leaves room for an event too many to arrive before the lists are compared.
    Drain(listener());
    if (GetParam().listenerHearsEveryValue) {
        EXPECT_EQ(heard, values);
    } else {
        // Never a value twice, none that was not stored, and in the order they were stored.
        qsizetype next = 0;
        // Walks both lists together. Since next only moves forward, what was heard must be the
        // stored values in order, with gaps allowed: first, third, fourth passes, while third and
        // then second runs next off the end and fails.
        for (const QJsonValue& value : heard) {
            while (next < values.size() && values[next] != value)
                ++next;
            // The step past a match uses that value up, so hearing the same one twice in a row
            // fails too.
            EXPECT_LT(next++, values.size()) << "heard out of turn or never stored";
        }
    }
    const qsizetype heardBefore = heard.size();

    // Destroying the context has to end the subscription without a call to Stop; otherwise the
    // write to u1 below would add to heard.
    context.reset();
    EXPECT_FALSE(sub.IsActive());
    Write(db(), "v2/UserTemplates/u1", J(R"({"y":1})"));
    QObject other;
    int count = 0;
    Subscription stopped = listener().ListenValue(Path("x"), &other, [&](const ValueEvent&) { ++count; });
    // Stopped before the event loop has turned, so not even the first value may be delivered:
    // count must stay 0 although x is written afterwards.
    stopped.Stop();
    Write(db(), "x", J("1"));
    // A listener that hears the last write has been told of everything before it.
    QList<QJsonValue> last;
    listener().ListenValue(Path("x"), &other, [&](const ValueEvent& e) { last << e.snapshot.Value(); });
    // Looks at the last value heard, so an earlier state of x may come first without failing the
    // case.
    ASSERT_TRUE(SpinUntil([&] { return !last.isEmpty() && last.last() == J("1"); }));
    EXPECT_EQ(heard.size(), heardBefore);
    EXPECT_EQ(count, 0);
}

TEST_P(BackendContract, ChildListenersFollowALimitedRange)
{
    // Times are stored negated: the later the post, the lower the number. An ascending sort then
    // has the newest first, and LimitToFirst gives the newest page.
    auto post = [](double createdAt) { return QJsonObject{{"_createdAt", createdAt}}; };
    Write(db(), "v2/Feed/Public/u1", QJsonObject{{"p1", post(-10)}, {"p2", post(-20)}, {"p3", post(-30)}});
    QObject context;
    ChildLog log;
    // Two children fit the range: p3 at -30 and p2 at -20. p1 at -10 is stored but stays outside.
    listener().ListenChildren(Query(Path("v2/Feed/Public/u1")).OrderByChild("_createdAt").LimitToFirst(2), &context,
                              std::ref(log));
    // The next `n` lines the listener hears; one that it should not have heard shows among them.
    auto next = [&](qsizetype n) {
        EXPECT_TRUE(SpinUntil([&] { return log.lines.size() >= n; })) << qPrintable(log.lines.join(", "));
        return log.Take();
    };
    EXPECT_EQ(next(2), QStringList({"added p3 after -", "added p2 after p3"}));

    // A newer post enters ahead of the full page and pushes the last one out.
    Write(db(), "v2/Feed/Public/u1/p4", post(-40));
    // p4 at -40 goes ahead of p3, and p2 no longer fits. The child pushed out is told before the
    // one that enters, so whoever mirrors the range never holds more than two.
    EXPECT_EQ(next(2), QStringList({"removed p2", "added p4 after -"}));

    // A change inside the range; a change that moves a child; a change outside the range.
    Write(db(), "v2/Feed/Public/u1/p3/likes", J("1"));
    // The new member does not touch the sort value, so p3 keeps its place behind p4 and no move is
    // told.
    EXPECT_EQ(next(1), QStringList({"changed p3 after p4"}));
    Write(db(), "v2/Feed/Public/u1/p3/_createdAt", J("-50"));
    // At -50 p3 passes p4 at -40 and becomes the first. One write gives two events, the move and
    // then the change, and both carry the new place.
    EXPECT_EQ(next(2), QStringList({"moved p3 after -", "changed p3 after -"}));
    // p1 at -10 is now the last of four, outside the range. If this write were heard, its line
    // would spoil the next comparison.
    Write(db(), "v2/Feed/Public/u1/p1/likes", J("1"));

    // Removing one inside the range lets the next come in.
    Await(db().Remove(Path("v2/Feed/Public/u1/p4")));
    // With p4 gone the order is p3 (-50), p2 (-20), p1 (-10), so p2 takes the free place and p1
    // still waits.
    EXPECT_EQ(next(2), QStringList({"removed p4", "added p2 after p3"}));

    // The whole node removed: everything goes.
    Await(db().Remove(Path("v2/Feed/Public/u1")));
    // p1 goes with the node as well, but it was never in the range: it must neither be told as
    // removed nor appear for a moment as the next to come in.
    EXPECT_EQ(next(2), QStringList({"removed p3", "removed p2"}));
    Drain(listener());
    EXPECT_TRUE(log.Take().isEmpty());
}

TEST_P(BackendContract, TransactionsRetryAndNeverLoseAnIncrement)
{
    Write(db(), "v2/PostLikes/p1", J(R"({"meta":{"_id":"p1","likeCount":0}})"));
    const Path count("v2/PostLikes/p1/meta/likeCount");
    QList<QFuture<TransactionResult>> all;
    // All twenty are asked for before the first is awaited, so they compete for one value. An
    // increment worked out on an old value and stored anyway would leave the count below 20.
    for (int i = 0; i < 20; ++i)
        all << db().RunTransaction(count,
                                   [](const QJsonValue& v) { return TransactionStep::Commit(v.toInteger() + 1); });
    for (auto& f : all) {
        const TransactionResult r = Await(f);
        EXPECT_TRUE(r.committed) << qPrintable(r.status.ToString());
    }
    EXPECT_EQ(ReadValue(db(), count.ToString()), J("20"));

    // A value that changes while the function runs makes it run again on the new value.
    QSemaphore started, resume;
    std::atomic<int> calls{0};
    QFuture<TransactionResult> slow = db().RunTransaction(count, [&](const QJsonValue& v) {
        // Only the first run waits. resume is released once, so a second run that waited too would
        // never end.
        if (calls.fetch_add(1) == 0) {
            started.release();
            resume.acquire();
        }
        return TransactionStep::Commit(v.toInteger() * 2);
    });
    ASSERT_TRUE(SpinUntil([&] { return started.available() > 0; }));
    // Write returns once 100 is acknowledged, and the function is still held at that point. So the
    // value has surely changed before the first run can offer its result.
    Write(db(), count.ToString(), J("100"));
    resume.release();
    const TransactionResult r = Await(slow);
    EXPECT_TRUE(r.committed);
    // The first run saw 20 and offered 40, but 100 had been stored meanwhile, so the function ran
    // again and 200 was committed. A result of 40 would mean that the write of 100 was lost.
    EXPECT_EQ(r.attempts, 2);
    EXPECT_EQ(r.snapshot.Value(), J("200"));
    EXPECT_EQ(ReadValue(db(), count.ToString()), J("200"));

    // Declining, or throwing, changes nothing and is reported as a failure.
    const TransactionResult aborted = Await(db().RunTransaction(Path("v2/Posts/u1/missing"), [](const QJsonValue& v) {
        // Nothing is stored at this path, so the function is handed null and declines.
        return v.isNull() ? TransactionStep::Abort() : TransactionStep::Commit(v);
    }));
    EXPECT_FALSE(aborted.committed);
    EXPECT_EQ(aborted.status.error, Error::Aborted);
    const TransactionResult threw = Await(db().RunTransaction(
        count, [](const QJsonValue&) -> TransactionStep { throw std::runtime_error("bad record"); }));
    EXPECT_FALSE(threw.committed);
    // The case asks only for a failure here and leaves open which error a throw is reported as.
    EXPECT_FALSE(threw.status.IsOk());
    const TransactionResult bad =
        Await(db().RunTransaction(count, [](const QJsonValue&) { return TransactionStep::Commit(J(R"({"a.b":1})")); }));
    // The function itself succeeds, but it offers a member name with a dot in it. What a
    // transaction commits is held to the same rules as what Set is given.
    EXPECT_EQ(bad.status.error, Error::InvalidData);
    EXPECT_EQ(ReadValue(db(), count.ToString()), J("200"));
}

TEST_P(BackendContract, RefusesBadInputAndKeepsWhatWasStored)
{
    Write(db(), "v2/UserData/u1", J(R"({"name":"Ann"})"));
    QObject context;
    int heard = 0;
    db().ListenValue(Path("v2/UserData/u1"), &context, [&](const ValueEvent&) { ++heard; });
    ASSERT_TRUE(SpinUntil([&] { return heard == 1; }));

    QJsonValue deep = J("1");
    // Wraps the 1 in forty objects, one inside the other, which is deeper than the backend
    // accepts.
    for (int i = 0; i < 40; ++i)
        deep = QJsonObject{{"d", deep}};
    struct Case {
        const char* why;
        QFuture<WriteResult> write;
        Error error;
    };
    // Building this array already sends all nine writes; the loop after it only collects the
    // answers. A bad key is reported by where it stands: InvalidPath in the path, InvalidData
    // inside the value. The row of 5000 brackets is balanced, so its depth is what is wrong with
    // it.
    Case cases[] = {
        {"truncated JSON", db().SetRawJson(Path("v2/UserData/u1"), R"({"name":"Bo)"), Error::InvalidData},
        {"not JSON", db().SetRawJson(Path("v2/UserData/u1"), "name=Bo"), Error::InvalidData},
        {"two values", db().SetRawJson(Path("v2/UserData/u1"), "1 2"), Error::InvalidData},
        {"nested too deep", db().Set(Path("v2/UserData/u1"), deep), Error::InvalidData},
        {"deep raw JSON", db().SetRawJson(Path("v2/UserData/u1"), QByteArray(5000, '[') + QByteArray(5000, ']')),
         Error::InvalidData},
        {"a bad member name", db().Set(Path("v2/UserData/u1"), J(R"({"$name":"Bo"})")), Error::InvalidData},
        {"a bad key in the path", db().Set(Path("v2/UserData/u1#"), J("1")), Error::InvalidPath},
        {"an empty key", db().Set(Path("v2//u1"), J("1")), Error::InvalidPath},
        {"a leaf at the root", db().Set(Path(), J("1")), Error::InvalidData},
    };
    for (Case& c : cases)
        EXPECT_EQ(Await(c.write).status.error, c.error) << c.why;
    // A good raw write after the refused ones shows that the refusals left the database working.
    EXPECT_TRUE(Await(db().SetRawJson(Path("v2/UserData/u2"), R"({"name":"Bo"})")).status.IsOk());

    // In turn: two orders in one query, an object as a bound, a limit of zero, a number as a bound
    // on keys, and an empty part in the child path.
    const Query badQueries[] = {
        Query(Path("t")).OrderByChild("a").OrderByKey(),
        Query(Path("t")).OrderByChild("a").StartAt(J(R"({"x":1})")),
        Query(Path("t")).LimitToFirst(0),
        Query(Path("t")).OrderByKey().StartAt(3),
        Query(Path("t")).OrderByChild("a..b"),
    };
    for (const Query& q : badQueries) {
        EXPECT_EQ(Await(db().Read(q)).status.error, Error::InvalidQuery) << qPrintable(q.Describe());
        // A listener has no future to carry the refusal, so the error reaches it as an event:
        // exactly one, with no child events beside it.
        ChildLog log;
        db().ListenChildren(q, &context, std::ref(log));
        Drain(db());
        EXPECT_EQ(log.lines, QStringList({"error InvalidQuery"})) << qPrintable(q.Describe());
    }
    Drain(db());
    // Only the first value was heard. The refused writes to u1 told nothing, and the good one went
    // to u2, beside it.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ReadValue(db(), "v2/UserData/u1"), J(R"({"name":"Ann"})"));
}

TEST_P(BackendContract, StoresFilesAtAddressesThatOutliveARestart)
{
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(1000, 'p');
    const UploadResult up = Await(files().Upload("Session/r-1.jpg", jpeg));
    ASSERT_TRUE(up.status.IsOk()) << qPrintable(up.status.ToString());
    EXPECT_TRUE(files().IsOwnAddress(up.address));
    EXPECT_EQ(Await(files().Download(up.address)).bytes, jpeg);

    const UploadResult again = Await(files().Upload("Session/r-1.jpg", QByteArray("new")));
    // A second upload to the same path replaces the bytes and keeps the address, so an address
    // already stored in a record goes on working.
    EXPECT_EQ(again.address, up.address);
    Restart();
    const DownloadResult down = Await(files().Download(up.address));
    ASSERT_TRUE(down.status.IsOk()) << qPrintable(down.status.ToString());
    // The restarted client must give the later bytes, not those of the first upload.
    EXPECT_EQ(down.bytes, QByteArray("new"));

    // Each row breaks the path rules in its own way: climbing out, an absolute path, a hidden
    // name, a backslash, a space, an empty part, no path at all, and dots in percent form. All
    // must come back as InvalidPath.
    const char* refused[] = {"../escape.jpg",   "/etc/passwd",     "Session/../../x.jpg", "Session/.hidden",
                             "Session\\x.jpg",  "Session/a b.jpg", "Session//x.jpg",      "",
                             "Session/%2e%2e/x"};
    for (const char* path : refused)
        EXPECT_EQ(Await(files().Upload(QString::fromLatin1(path), "x")).status.error, Error::InvalidPath) << path;
    EXPECT_EQ(Await(files().Download("https://example.invalid/x.jpg")).status.error, Error::InvalidPath);
    // This one begins with a genuine address and climbs out only at its end, so a check of the
    // beginning is not enough.
    EXPECT_EQ(Await(files().Download(up.address + "/../../../backend.db")).status.error, Error::InvalidPath);
    // A well formed address with no file behind it gives NotFound, which lets a caller tell a
    // missing file from a bad address.
    EXPECT_EQ(Await(files().Download(QString(up.address).replace("r-1", "r-2"))).status.error, Error::NotFound);
    EXPECT_TRUE(Await(files().Remove("Session/r-1.jpg")).status.IsOk());
    EXPECT_EQ(Await(files().Download(again.address)).status.error, Error::NotFound);
}

// ---- Access rules ---------------------------------------------------------------------------------

namespace {

// Failure messages print the number: 0 is Read, 1 Write, 2 Upload, 3 Download.
enum class Act { Read, Write, Upload, Download };

// One request tried as the owner of "{me}", as another user, and as nobody.
struct AccessCase {
    Act act;
    const char* path; // "{me}" is the owner's uid
    // Whether the request must be allowed, one column for each caller; tryAll is given the column
    // to compare with.
    bool owner, other, nobody;
};

// clang-format off
const AccessCase kAccess[] = {
    // The user's own nodes.
    {Act::Read,     "v2/UserData/{me}",                       true,  true,  false},
    {Act::Write,    "v2/UserData/{me}/settings",              true,  false, false},
    {Act::Read,     "v2/UserSessions/{me}",                   true,  false, false},
    {Act::Write,    "v2/UserSessions/{me}/r1",                true,  false, false},
    {Act::Read,     "v2/UserSessionDetails/{me}/r1",          true,  false, false},
    {Act::Write,    "v2/UserSessionDetails/{me}/r1",          true,  false, false},
    {Act::Read,     "v2/CompeteHistory/{me}",                 true,  false, false},
    {Act::Write,    "v2/CompeteHistory/{me}/m1",              true,  false, false},
    {Act::Read,     "v2/UserTemplates/{me}",                  true,  false, false},
    {Act::Write,    "v2/UserTemplates/{me}/t1",               true,  false, false},
    {Act::Read,     "v2/UserFirearms/{me}",                   true,  false, false},
    {Act::Write,    "v2/UserFirearms/{me}/f1",                true,  false, false},
    // Whole tables, the configuration, the legacy tables, anything else (the social nodes have
    // cases of their own).
    {Act::Read,     "v2/UserData",                            false, false, false},
    {Act::Write,    "v2/UserSessions",                        false, false, false},
    {Act::Read,     "v2/System/Config",                       true,  true,  true},
    {Act::Write,    "v2/System/Config/multitargetEnabled",    false, false, false},
    {Act::Read,     "Users/old1",                             false, false, false},
    {Act::Write,    "UserTemplates/old1",                     false, false, false},
    {Act::Read,     "v2/Posts/p1",                            false, false, false},
    {Act::Read,     "",                                       false, false, false},
    {Act::Write,    "elsewhere/{me}",                         false, false, false},
    // Pictures: a profile picture is its user's; a run's is its first storer's.
    {Act::Upload,   "Profile/{me}.jpg",                       true,  false, false},
    {Act::Download, "Profile/{me}.jpg",                       true,  true,  false},
    {Act::Upload,   "Session/run-1.jpg",                      true,  false, false},
    {Act::Download, "Session/run-1.jpg",                      true,  false, false},
    {Act::Upload,   "Other/{me}.jpg",                         false, false, false},
};
// clang-format on

} // namespace

TEST_P(BackendContract, AccessRulesTableOfWhoMayDoWhat)
{
    Restart(true); // one client per folder
    // Taken after Restart, which destroys the client from SetUp; a reference from before it would
    // dangle.
    Auth& auth = client_->Accounts();
    // Creating a user also signs them in. The owner is therefore created second: the writes, the
    // uploads and the first round below all run as the owner with no further sign-in.
    const AuthResult other = Await(auth.CreateUser("other@example.com", "other-pass"));
    ASSERT_TRUE(other.IsOk()) << qPrintable(other.message);
    const AuthResult owner = Await(auth.CreateUser("owner@example.com", "owner-pass"));
    ASSERT_TRUE(owner.IsOk()) << qPrintable(owner.message);
    const QString me = owner.user.uid;

    // What the owner has stored.
    const QJsonObject profile{{"name", "Ann"},
                              {"emailAddress", "owner@example.com"},
                              {"phoneNumber", "5551234567"},
                              {"codePhoneNumber", "+15551234567"},
                              {"players", QJsonObject{{"p1", QJsonObject{{"name", "Ann"}}}}}};
    // The profile holds one member that other users may see, name, and four that they may not.
    Write(db(), "v2/UserData/" + me, profile);
    for (const char* table : {"UserSessions", "UserSessionDetails", "CompeteHistory", "UserTemplates", "UserFirearms"})
        Write(db(), QStringLiteral("v2/%1/%2/r1").arg(table, me), QJsonObject{{"name", "Draw"}});
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(100, 'p');
    ASSERT_TRUE(Await(files().Upload("Profile/" + me + ".jpg", jpeg)).status.IsOk());
    // This upload makes the owner the first storer of the run's picture. It has to come before the
    // table is tried, which expects the other user to be refused at the same path.
    ASSERT_TRUE(Await(files().Upload("Session/run-1.jpg", jpeg)).status.IsOk());

    // Tries each row as whoever is signed in at the moment. It does not switch users itself: who
    // only labels the messages and names the probe, so the caller must have signed in the user
    // that fits the column.
    const auto tryAll = [&](const char* who, bool AccessCase::*expected) {
        for (const AccessCase& c : kAccess) {
            const QString path = QString::fromLatin1(c.path).replace("{me}", me);
            Status status;
            switch (c.act) {
            case Act::Read: status = Await(db().Read(Path(path))).status; break;
            case Act::Write:
                // Writes to a new child of the row's path, such as probe_owner, so an allowed
                // write leaves the stored records standing and the callers' probes do not meet.
                status = Await(db().Set(Path(path).Child(QStringLiteral("probe_%1").arg(who)), "x")).status;
                break;
            case Act::Upload: status = Await(files().Upload(path, jpeg)).status; break;
            case Act::Download:
                // Download takes an address and not a path, so one is put together from the
                // storage's scheme and the row's path.
                status = Await(files().Download(QString::fromLatin1(FileStorage::kScheme) + ":/" + path)).status;
                break;
            }
            const bool allowed = c.*expected;
            EXPECT_EQ(status.IsOk(), allowed)
                << who << " " << int(c.act) << " " << c.path << ": " << qPrintable(status.ToString());
            // A request that fails for another reason, such as a bad path or a missing file, must
            // not pass for a refusal.
            if (!allowed)
                EXPECT_EQ(status.error, Error::PermissionDenied) << who << " " << c.path;
        }
    };
    tryAll("owner", &AccessCase::owner);
    // The owner sees their whole profile; another user sees it without the private members.
    EXPECT_EQ(ReadValue(db(), "v2/UserData/" + me + "/emailAddress"), QJsonValue("owner@example.com"));

    // The caller changes on the same client, without a restart, and the next request is judged for
    // the new user.
    ASSERT_TRUE(Await(auth.SignIn(Credential::Email("other@example.com", "other-pass"))).IsOk());
    EXPECT_EQ(db().Caller().uid, other.user.uid);
    tryAll("other", &AccessCase::other);
    const QJsonObject seen = ReadValue(db(), "v2/UserData/" + me).toObject();
    EXPECT_EQ(seen.value("name"), QJsonValue("Ann"));
    // A private member is left out of the whole profile and reads as null by its own path.
    // ReadValue expects an OK status in both reads, so to another user the member looks absent,
    // not forbidden.
    for (const char* hidden : {"emailAddress", "phoneNumber", "codePhoneNumber", "players"}) {
        EXPECT_FALSE(seen.contains(hidden)) << hidden;
        EXPECT_EQ(ReadValue(db(), "v2/UserData/" + me + "/" + hidden), QJsonValue()) << hidden;
    }
    // A query straight into players must not get round the filter: one player is stored, none is
    // seen.
    EXPECT_EQ(Await(db().Read(Query(Path("v2/UserData/" + me + "/players")).OrderByKey())).snapshot.ChildrenCount(), 0);
    QObject context;
    QList<QJsonValue> heard;
    // What a listener is told has to be filtered in the same way as what a read gives.
    db().ListenValue(Path("v2/UserData/" + me), &context, [&](const ValueEvent& e) { heard << e.snapshot.Value(); });
    ASSERT_TRUE(SpinUntil([&] { return heard.size() == 1; }));
    EXPECT_FALSE(heard[0].toObject().contains("emailAddress"));

    auth.SignOut();
    EXPECT_TRUE(db().Caller().IsNone());
    // Without a user even the profile that others may read is refused; the configuration is the
    // one row still open.
    tryAll("nobody", &AccessCase::nobody);

    // The e-mail check before sign-up, open to anyone: a yes or a no, and nothing more.
    const Query byEmail = Query(Path("v2/UserData")).OrderByChild("emailAddress");
    const ReadResult used = Await(db().Read(byEmail.EqualTo("owner@example.com")));
    ASSERT_TRUE(used.status.IsOk()) << qPrintable(used.status.ToString());
    ASSERT_EQ(used.snapshot.ChildrenCount(), 1);
    const Snapshot match = used.snapshot.Children().first();
    // The match comes under a key that is not the owner's uid, and its value holds nothing but the
    // address that was asked about, so the caller learns only that it is in use.
    EXPECT_NE(match.Key(), me);
    EXPECT_EQ(match.Value(), QJsonValue(QJsonObject{{"emailAddress", "owner@example.com"}}));
    EXPECT_EQ(Await(db().Read(byEmail.EqualTo("free@example.com"))).snapshot.ChildrenCount(), 0);
    // A range would list addresses the caller does not know, and a test of another member would
    // search the profiles; both are denied.
    EXPECT_EQ(Await(db().Read(byEmail.StartAt("a").EndAt("z"))).status.error, Error::PermissionDenied);
    EXPECT_EQ(Await(db().Read(Query(Path("v2/UserData")).OrderByChild("name").EqualTo("Ann"))).status.error,
              Error::PermissionDenied);
}

// One update of every kind of path at once, as a store writes the rows of many together: each
// lands as it would alone.
TEST_P(BackendContract, AnUpdateOfManyKindsOfPathLandsAsEachWouldAlone)
{
    Write(db(), "m/gone", J(R"({"x":1})"));
    Write(db(), "m/record", J(R"({"a":1,"b":2})"));
    Write(db(), "m/branch", J(R"({"r1":{"v":1},"r2":{"v":2}})"));
    Write(db(), "m/replaced", J(R"({"old":true})"));
    // Null removes gone; record/b changes one member and leaves a alone; branch and replaced are
    // swapped whole, so r1, r2 and old must go. split and deep/er/new were not there before, and
    // the second needs its parents made too.
    Updates many{{"m/gone", QJsonValue()},
                 {"m/record/b", J("3")},
                 {"m/branch", J(R"({"v":9})")},
                 {"m/replaced", J(R"({"new":true})")},
                 {"m/split", J(R"({"s1":{"v":1},"s2":{"v":2}})")},
                 {"m/deep/er/new", J(R"({"n":1})")}};
    // These rows bring the update to 306 paths, all of which must land with the one call.
    for (int i = 0; i < 300; ++i)
        many.append({QStringLiteral("m/many/r%1").arg(i), QJsonObject{{"i", i}}});
    const WriteResult r = Await(db().Update(Path(), many));
    ASSERT_TRUE(r.status.IsOk()) << qPrintable(r.status.ToString());
    QJsonObject expected = J(R"({"record":{"a":1,"b":3},"branch":{"v":9},"replaced":{"new":true},
                                 "split":{"s1":{"v":1},"s2":{"v":2}},"deep":{"er":{"new":{"n":1}}}})")
                               .toObject();
    QJsonObject rows;
    for (int i = 0; i < 300; ++i)
        rows.insert(QStringLiteral("r%1").arg(i), QJsonObject{{"i", i}});
    expected.insert("many", rows);
    // Compares the whole of m at once, so anything left behind, such as gone or an old member of
    // branch, would show as an extra.
    EXPECT_EQ(ReadValue(db(), "m"), QJsonValue(expected));
    // Asked for by its own path too, so r1 is known to be gone and not merely left out of the read
    // of m.
    EXPECT_EQ(ReadValue(db(), "m/branch/r1"), QJsonValue());
    // Rows written in bulk must also be found by an ordered query, here two of the 300.
    EXPECT_EQ(Await(db().Read(Query(Path("m/many")).OrderByChild("i").LimitToLast(2))).snapshot.ChildrenCount(), 2);

    // Removing all of a branch but one new member leaves just that member.
    Updates emptied{{"m/many/fresh", J(R"({"i":-1})")}};
    // The new member stands first and 300 removals follow it. Emptying the branch of its old rows
    // must not drop the branch itself, since fresh is in it by then.
    for (int i = 0; i < 300; ++i)
        emptied.append({QStringLiteral("m/many/r%1").arg(i), QJsonValue()});
    ASSERT_TRUE(Await(db().Update(Path(), emptied)).status.IsOk());
    EXPECT_EQ(ReadValue(db(), "m/many"), J(R"({"fresh":{"i":-1}})"));
}
