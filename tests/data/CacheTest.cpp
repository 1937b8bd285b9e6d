/*
 * Drives CachedList and CachedValue directly, without the hub, over the preference store and an
 * embedded backend. Without a table id the copy lies in the preferences under the origin path;
 * with one, the node is the origin followed by that id. Tests with a table id set name and origin
 * first, then the id, then start the fetch and run frames until FetchFinished. Result runs frames
 * too, so an answer that is on its way can arrive during an awaited write. What the cache shows is
 * then compared with what the store or the backend holds.
 */
#include "DataFixture.h"

#include "platform/storage/PreferenceStore.h"

namespace {

// Replaces whatever id New gave, so a test can foretell the key the element is stored under.
std::shared_ptr<Firearm> Gun(const QString& id, const QString& name)
{
    auto gun = Firearm::New(name);
    gun->id = id;
    return gun;
}

} // namespace

class CacheTest : public DataFixture {
protected:
    // The tests use Db() straight away, so the backend must be ready first; a failed assertion
    // here keeps the test body from running.
    void SetUp() override { Ready(); }
    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    PreferenceStore& Prefs() { return t.runtime().Preferences(); }
};

TEST_F(CacheTest, GuestListKeepsItsCopyUnderTheRootsLocation)
{
    CachedList<Firearm> list;
    list.SetName(QStringLiteral("Firearms"));
    list.SetOrigin(Backend::Path(QStringLiteral("v2/UserFirearms")));
    list._fallbackFactory = [] { return std::make_shared<Json::List<Firearm>>(); };
    int heard = 0;
    list.AddListener(nullptr, [&](const auto&) { ++heard; });
    EXPECT_TRUE(list._isNewValue()); // nothing stored: the fallback
    // An id with a quote in it is refused, as is the blank one below; the text read back later
    // holds g1 alone.
    EXPECT_TRUE(Result(list.Push(Gun(QStringLiteral("a\"b"), QStringLiteral("Escaped")))) == false);
    EXPECT_TRUE(Result(list.Push(Gun(QStringLiteral("g1"), QStringLiteral("One")))));
    EXPECT_FALSE(Result(list.Push(Gun(QStringLiteral(" "), QStringLiteral("Blank")))));
    // Counts the calls over the three pushes together, so it does not say which of them were
    // heard.
    EXPECT_EQ(heard, 2);
    const QString text = Prefs().GetString(QStringLiteral("v2/UserFirearms"));
    // Compares a prefix: name must come first in the record, and the members after it are left
    // open.
    EXPECT_TRUE(text.startsWith(QStringLiteral("{\"g1\":{\"name\":\"One\"")));

    auto read = list.ReadData(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front()->name, "One");
    // Blank text reads as no list at all, not as an empty one.
    EXPECT_FALSE(list.ReadData(QStringLiteral("  ")));

    // Emptied, the copy goes; an empty list has no text.
    list.PeekValue()->clear();
    // The value was changed in place, so this call is what brings the store into line; it answers
    // true although it leaves no text behind.
    EXPECT_TRUE(Result(list.WriteChanges()));
    EXPECT_FALSE(Prefs().HasKey(QStringLiteral("v2/UserFirearms")));
}

TEST_F(CacheTest, AnUnreadableGuestCopyIsKeptAsideAndItsElementsSurvive)
{
    CachedList<Firearm> list;
    list.SetName(QStringLiteral("Firearms"));
    list.SetOrigin(Backend::Path(QStringLiteral("v2/UserFirearms")));
    list._fallbackFactory = [] { return std::make_shared<Json::List<Firearm>>(); };

    // Cut off inside the record, so the text as a whole is not JSON and no element can be taken
    // from it.
    Prefs().SetString(QStringLiteral("v2/UserFirearms"), QStringLiteral("{\"g1\":{\"name\":"));
    list.LoadGuestData();
    EXPECT_EQ(Prefs().GetString(list.UnreadableGuestKey()), "{\"g1\":{\"name\":");

    // One element that is no record stays in the copy when the list is written again.
    Prefs().SetString(QStringLiteral("v2/UserFirearms"),
                      QStringLiteral("{\"bad\":17,\"g2\":{\"name\":\"Two\",\"id\":\"g2\"}}"));
    // Loading again replaces the value with what the store now holds. This text parses, but 17 is
    // no record, so g2 alone reaches the list.
    list.LoadGuestData();
    ASSERT_EQ(list.PeekValue()->size(), 1u);
    // The future is not awaited: the next line relies on a guest push having written its copy by
    // the time Push returns.
    list.Push(Gun(QStringLiteral("g3"), QStringLiteral("Three")));
    const QString text = Prefs().GetString(QStringLiteral("v2/UserFirearms"));
    EXPECT_TRUE(text.contains(QStringLiteral("\"bad\":17")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"g3\"")));
}

TEST_F(CacheTest, AWholeListWriteTouchesOnlyTheElementsItHasSeen)
{
    // Paths are built from the id SignIn answers, which need not be the name passed in.
    const QString u1 = SignIn(QStringLiteral("u1"));
    const Backend::Path node(QStringLiteral("v2/UserFirearms/") + u1);
    ASSERT_TRUE(Result(Db().SetRawJson(node.Child(QStringLiteral("g1")), R"({"name":"One","id":"g1"})")).status.IsOk());
    ASSERT_TRUE(Result(Db().SetRawJson(node.Child(QStringLiteral("bad")), R"({"name":5,"id":[1]})")).status.IsOk());

    CachedList<Firearm> list;
    list.SetName(QStringLiteral("Firearms"));
    list.SetOrigin(Backend::Path(QStringLiteral("v2/UserFirearms")));
    // With updates on, g9 could reach the cache before the write, and the test needs an element
    // the cache has not seen.
    list._listenForRemoteUpdates = false;
    list.SetTableID(u1);
    list.StartFetch();
    ASSERT_TRUE(Until([&] { return list.FetchFinished(); }));
    ASSERT_EQ(list.PeekValue()->size(), 2u); // the bad member costs only its own members

    // Another phone adds a firearm meanwhile; this cache never saw it.
    ASSERT_TRUE(
        Result(Db().SetRawJson(node.Child(QStringLiteral("g9")), R"({"name":"Other","id":"g9"})")).status.IsOk());
    // Removes g1 from the cached value without telling the cache. The write must work out the
    // removal from what it fetched: g1 was seen and is gone, so it is deleted; g9 was not seen, so
    // it stays.
    std::erase_if(*list.PeekValue(), [](const auto& g) { return g->ID() == "g1"; });
    EXPECT_TRUE(Result(list.WriteChanges()));

    auto stored = Result(Db().Read(node));
    EXPECT_FALSE(stored.snapshot.HasChild(QStringLiteral("g1")));
    EXPECT_TRUE(stored.snapshot.HasChild(QStringLiteral("g9")));
}

TEST_F(CacheTest, AnElementStoredWithoutItsIdIsKnownByItsKeyAtEveryLoad)
{
    const QString u1 = SignIn(QStringLiteral("u1"));
    const Backend::Path node(QStringLiteral("v2/UserFirearms/") + u1);
    // Four ways an id can be stored: left out, null, of the wrong type, and equal to the key.
    ASSERT_TRUE(Result(Db().SetRawJson(node, R"({"left":{"name":"No id"},"nulled":{"name":"Null","id":null},)"
                                             R"("wrong":{"name":"Number","id":7},"own":{"name":"Own","id":"own"}})"))
                    .status.IsOk());
    // Makes a new list at each call, so nothing but the backend carries over from one load to the
    // next. It writes the list back before answering, which is what the second load then reads.
    auto load = [&] {
        CachedList<Firearm> list;
        list.SetName(QStringLiteral("Firearms"));
        list.SetOrigin(Backend::Path(QStringLiteral("v2/UserFirearms")));
        list._listenForRemoteUpdates = false;
        list.SetTableID(u1);
        list.StartFetch();
        EXPECT_TRUE(Until([&] { return list.FetchFinished(); }));
        QStringList ids;
        for (const auto& gun : *list.PeekValue())
            ids.append(gun->ID());
        ids.sort();
        EXPECT_TRUE(Result(list.WriteChanges()));
        return ids;
    };
    const QStringList expected{"left", "nulled", "own", "wrong"};
    EXPECT_EQ(load(), expected);
    // Written back, each is still one element at its own key.
    EXPECT_EQ(load(), expected);
    // An element written back under some other key would show up here as a fifth child.
    EXPECT_EQ(Result(Db().Read(node)).snapshot.Children().size(), 4);
    // The record under left had no id at first; the write back stored the key as its id.
    EXPECT_EQ(Result(Db().Read(node.Child(QStringLiteral("left")))).snapshot.Value()["id"].toString(), "left");
}

TEST_F(CacheTest, APushWhileTheFirstFetchIsUnderWayIsWritten)
{
    const QString u1 = SignIn(QStringLiteral("u1"));
    CachedList<Firearm> list;
    list.SetName(QStringLiteral("Firearms"));
    list.SetOrigin(Backend::Path(QStringLiteral("v2/UserFirearms")));
    list._fallbackFactory = [] { return std::make_shared<Json::List<Firearm>>(); };
    list.SetTableID(u1);
    list.StartFetch();
    // No frame has run since StartFetch, so the answer cannot have been delivered. This makes sure
    // the push really comes before the first value.
    ASSERT_FALSE(list.PeekValue());
    EXPECT_TRUE(Result(list.Push(Gun(QStringLiteral("g1"), QStringLiteral("One")))));
    ASSERT_TRUE(Until([&] { return list.FetchFinished(); }));
    EXPECT_TRUE(Result(Db().Read(Backend::Path(QStringLiteral("v2/UserFirearms/") + u1 + QStringLiteral("/g1"))))
                    .snapshot.Exists());
}

TEST_F(CacheTest, AValueThatCouldNotBeReadIsNeverWrittenOver)
{
    const QString u1 = SignIn(QStringLiteral("u1"));
    const Backend::Path node(QStringLiteral("v2/UserTemplates/") + u1);
    // A string where a record is expected: the fetch finishes, but gives nothing the cache can
    // use.
    ASSERT_TRUE(Result(Db().Set(node, QJsonValue(QStringLiteral("not a record")))).status.IsOk());
    CachedValue<UserTemplates> cache;
    cache.SetName(QStringLiteral("Templates"));
    cache.SetOrigin(Backend::Path(QStringLiteral("v2/UserTemplates")));
    cache._fallbackFactory = [] { return UserTemplates::New(); };
    cache.SetTableID(u1);
    cache.StartFetch();
    ASSERT_TRUE(Until([&] { return cache.FetchFinished(); }));
    EXPECT_TRUE(cache._isNewValue());
    ASSERT_TRUE(cache.PeekValue()); // the fallback is shown
    // The value shown is the fallback; writing it would replace data the cache could not read.
    EXPECT_FALSE(Result(cache.WriteChanges()));
    EXPECT_EQ(Result(Db().Read(node)).snapshot.Value().toString(), "not a record");

    // Once the node reads, writing is allowed again.
    ASSERT_TRUE(Result(Db().SetRawJson(node, R"({"id":"lib"})")).status.IsOk());
    // No second StartFetch is needed: this cache still listens for remote updates, and the new
    // value arrives while frames run.
    ASSERT_TRUE(Until([&] { return !cache._isNewValue(); }));
    EXPECT_TRUE(Result(cache.WriteChanges()));
}

TEST_F(CacheTest, ListenersAndTableChanges)
{
    CachedValue<UserProfile> cache;
    cache.SetName(QStringLiteral("User Data"));
    cache.SetOrigin(Backend::Path(QStringLiteral("v2/UserData")));
    cache._fallbackFactory = [] { return UserProfile::New(std::nullopt); };
    cache.SetTableID(QStringLiteral("u1"));
    EXPECT_TRUE(cache.Value()); // bound and idle: the fallback, and a fetch starts
    ASSERT_TRUE(Until([&] { return cache.FetchFinished(); }));

    int lasting = 0, once = 0;
    cache.AddListener(nullptr, [&](const auto&) { ++lasting; });
    EXPECT_EQ(lasting, 1); // after a delivery: at once
    cache.SetTableID(QStringLiteral("u2"));
    // Added after the table change, since the change drops the listeners registered before it.
    cache.AddOneTimeListener(nullptr, [&](const auto&) { ++once; });
    {
        // Dies at the end of this block, before the fetch delivers, so its listener must not be
        // called.
        QObject receiver;
        cache.AddOneTimeListener(&receiver, [&](const auto&) { ADD_FAILURE() << "called after its receiver"; });
    }
    cache.StartFetch();
    ASSERT_TRUE(Until([&] { return cache.FetchFinished(); }));
    EXPECT_EQ(lasting, 1); // dropped with the old table
    EXPECT_EQ(once, 1);

    cache.Readonly = true;
    EXPECT_FALSE(Result(cache.WriteChanges()));
}
