/*
 * Checks following, profile access and friend suggestions by letting several accounts write their
 * own records and then looking at the controls as one of them. The fixture creates users and
 * follow relations under the account that has the right to write each part, so helpers change who
 * is signed in and a test must choose the viewer again afterwards. Components are shown on a
 * shared item, configured and then polled until their data has arrived. The last tests need no
 * backend: they check how phone numbers and address book files are read.
 */
#include "DataFixture.h"

#include "data/cache/CachedTable.h"
#include "data/cache/CachedValue.h"
#include "platform/config/Settings.h"
#include "platform/device/VCardContacts.h"
#include "platform/text/Localisation.h"
#include "social/people/FindFriendsController.h"
#include "social/people/FollowButton.h"
#include "social/people/ProfileScreenController.h"
#include "social/people/ProfileSummary.h"

#include <QFile>
#include <QJsonObject>
#include <QQuickItem>

// The follow controls, other users' profiles and find friends, over the embedded backend with its
// access rules on: every write the screens make must be one the rules accept.
class People : public DataFixture {
protected:
    void SetUp() override { Ready(); }

    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    QJsonValue Stored(const QString& path) { return Result(Db().Read(Backend::Path(path))).snapshot.Value(); }
    // Signs in as `name` and points the hub at them.
    QString As(const QString& name)
    {
        // SignIn changes the backend session alone, while SetUserID moves the hub. Some tests
        // below call SignIn by itself to write as another user while the screens go on showing the
        // first one's view.
        const QString id = SignIn(name);
        Hub().SetUserID(id);
        // User dereferences the profile straight after this call, so a value must be present by
        // then.
        EXPECT_TRUE(Until([this] { return Hub().UserData->HasValue(); }));
        return id;
    }
    // A finished profile that search shows, written by its owner.
    QString User(const QString& name, Constants::Visibility visibility = Constants::Visibility::Public,
                 const QString& phone = {}, const QString& shownName = {})
    {
        // The new user stays signed in afterwards, so the last User call of a test decides who is
        // looking.
        const QString id = As(name);
        auto profile = Hub().UserData->Value();
        // The shown name falls back to the account name; search tests pass their own to make a
        // name look like a phone number.
        profile->name = shownName.isEmpty() ? name : shownName;
        profile->doneWithSetup = true;
        profile->profileVisibility = visibility;
        if (!phone.isEmpty())
            profile->phoneNumber = phone;
        EXPECT_TRUE(Result(Hub().UserData->WriteChanges()));
        return id;
    }
    // `follower` asks to follow `followed`, who accepts when `accepted`.
    void Follow(const QString& follower, const QString& followed, bool accepted)
    {
        // Each step is written by the side it belongs to: the request by the follower, the
        // acceptance by the followed user. Both ids must be in `ids` beforehand, since at() throws
        // for an unknown name. Afterwards the follower is signed in for a pending request and the
        // followed user for an accepted one.
        As(follower);
        ASSERT_TRUE(Result(FollowData::WriteDirection(ids.at(follower), ids.at(followed), FollowData::State::Pending)));
        if (!accepted)
            return;
        As(followed);
        // The arguments keep their order, follower first, because it is the same direction being
        // moved from Pending to Yes.
        ASSERT_TRUE(Result(FollowData::WriteDirection(ids.at(follower), ids.at(followed), FollowData::State::Yes)));
    }
    template <typename C>
    void Show(C& component)
    {
        // The item is set before completion is reported, and one step then lets the component
        // react. Some tests configure their component after this call, as a screen would once it
        // is already up.
        component.SetItem(&screen);
        component.componentComplete();
        t.Step();
    }

    // Maps the short account names to the ids that SignIn returned. Tests fill it themselves;
    // Follow does not add to it.
    std::map<QString, QString> ids;
    QQuickItem screen;
};

TEST_F(People, FollowingSendsOneRequestAndOneNotificationHoweverOftenItIsPressed)
{
    const QString bea = User(QStringLiteral("bea"));
    const QString ann = User(QStringLiteral("ann"));
    FollowButton button;
    Show(button);
    button.Configure(bea);
    // Until the follow record has been read, the button cannot know whether a request already
    // exists, so pressing waits for this.
    ASSERT_TRUE(Until([&] { return button.FollowDataReady(); }));
    EXPECT_EQ(button.GetLook(), FollowButton::Follow);
    EXPECT_TRUE(button.Clickable());

    EXPECT_TRUE(button.TryRequestFollow());
    EXPECT_EQ(button.GetLook(), FollowButton::Pending) << "before the database answers";
    EXPECT_FALSE(button.Clickable());
    EXPECT_FALSE(button.TryRequestFollow()) << "the second press finds the request pending";
    // Click is the way a press in the interface arrives, so it must be as harmless on a pending
    // request as the direct call above.
    button.Click();

    // The look changed before the write was done, so the stored value is waited for. 1 is the
    // pending state, kept under both users.
    ASSERT_TRUE(
        Until([&] { return Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(ann, bea)).toInt() == 1; }));
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followedBy").arg(bea, ann)).toInt(), 1);
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followedBy").arg(ann, bea)).toInt(), 0)
        << "only the direction asked for is written";

    // The list is read as Bea, its owner, and not as the sender.
    As(QStringLiteral("bea"));
    QJsonObject notifications;
    ASSERT_TRUE(Until([&] {
        notifications = Stored(QStringLiteral("v2/Notifications/%1").arg(bea)).toObject();
        return !notifications.isEmpty();
    }));
    // The first notification has arrived by now; the extra steps give a duplicate time to show up
    // before the count is taken.
    for (int i = 0; i < 20; ++i)
        t.Step();
    notifications = Stored(QStringLiteral("v2/Notifications/%1").arg(bea)).toObject();
    ASSERT_EQ(notifications.size(), 1);
    const QJsonObject sent = notifications.begin()->toObject();
    EXPECT_EQ(sent.value("type").toInt(), int(NotificationType::FollowRequest_Sent));
    EXPECT_EQ(sent.value("senderID").toString(), ann);
    // The payload may be absent or stored as null; a value is what must not be there.
    EXPECT_FALSE(sent.contains("payload") && !sent.value("payload").isNull());
}

TEST_F(People, TheButtonShowsTheRelationOrTheWayToOnesOwnProfile)
{
    // The ids are stored before Follow is called, because it looks them up by name.
    const QString bea = ids["bea"] = User(QStringLiteral("bea"));
    const QString cid = ids["cid"] = User(QStringLiteral("cid"));
    const QString ann = ids["ann"] = User(QStringLiteral("ann"));
    Follow(QStringLiteral("ann"), QStringLiteral("bea"), true);
    Follow(QStringLiteral("ann"), QStringLiteral("cid"), false);
    As(QStringLiteral("ann"));

    struct Case {
        QString user;
        FollowButton::Look look;
        bool clickable;
    };
    // One user for each relation: accepted, pending, and the viewer's own account. The button is
    // made afresh in each round, so no look is carried over from the case before.
    for (const Case& c : {Case{bea, FollowButton::Following, false}, Case{cid, FollowButton::Pending, false},
                          Case{ann, FollowButton::Profile, true}}) {
        SCOPED_TRACE(c.look);
        FollowButton button;
        Show(button);
        button.Configure(c.user);
        ASSERT_TRUE(Until([&] { return button.GetLook() != FollowButton::Loading; }));
        EXPECT_EQ(button.GetLook(), c.look);
        EXPECT_EQ(button.Clickable(), c.clickable);
        // This holds for the own profile too: its button can be clicked, but it leads to the
        // profile and makes no request.
        EXPECT_FALSE(button.TryRequestFollow());
    }
}

TEST_F(People, TheSummaryCountsAcceptedFollowersAndFollowedUsersOnly)
{
    // The users are created in this order, and the relations are added once all the ids are known.
    for (const char* name : {"xia", "amy", "ben", "cal", "dan", "vic"})
        ids[name] = User(QString::fromLatin1(name));
    Follow(QStringLiteral("amy"), QStringLiteral("xia"), true);
    Follow(QStringLiteral("ben"), QStringLiteral("xia"), true);
    Follow(QStringLiteral("xia"), QStringLiteral("cal"), true);
    Follow(QStringLiteral("dan"), QStringLiteral("xia"), false); // pending: not counted
    // The viewer is a third user with no relation to the one shown, so the numbers cannot come
    // from the viewer's own follow data.
    As(QStringLiteral("vic"));

    ProfileSummary summary;
    Show(summary);
    summary.Configure(Hub().GetOtherUserProfile(ids["xia"]));
    EXPECT_TRUE(summary.Loading());
    ASSERT_TRUE(Until([&] { return !summary.Loading(); }));
    EXPECT_EQ(summary.Name(), "xia");
    // Amy and Ben were accepted and Dan is pending, which makes two followers. Cal accepted the
    // request, which makes one followed user.
    EXPECT_EQ(summary.Followers(), 2);
    EXPECT_EQ(summary.Following(), 1);
    EXPECT_EQ(summary.GetFollowButton()->GetLook(), FollowButton::Follow);
}

TEST_F(People, AProfileShowsItsPostsOnlyWhereItsVisibilityAndOurRelationAllow)
{
    using V = Constants::Visibility;
    ids["pub"] = User(QStringLiteral("pub"), V::Public);
    ids["fry"] = User(QStringLiteral("fry"), V::FriendsOnly);
    ids["frp"] = User(QStringLiteral("frp"), V::FriendsOnly);
    ids["prv"] = User(QStringLiteral("prv"), V::Private);
    ids["own"] = User(QStringLiteral("own"), V::Private);
    // An accepted follower opens the friends-only profile but not the private one, so both
    // relations are made to tell the two visibilities apart.
    for (const char* followed : {"fry", "prv"})
        Follow(QStringLiteral("own"), QString::fromLatin1(followed), true);
    Follow(QStringLiteral("own"), QStringLiteral("frp"), false);
    As(QStringLiteral("own"));

    struct Case {
        const char* user;
        ProfileScreenController::Shown shown;
        const char* table; // the name of the posts' table, when shown
    };
    // The friends-only setting is tried with an accepted and with a pending request, and just the
    // accepted one shows posts. A private profile is closed even to an accepted follower, yet its
    // owner sees it, through a table of another kind.
    const std::vector<Case> cases{
        {"pub", ProfileScreenController::Posts, "PublicFeedTable"},
        {"fry", ProfileScreenController::Posts, "FriendsFeedTable"},
        {"frp", ProfileScreenController::AccessDenied, nullptr},
        {"prv", ProfileScreenController::AccessDenied, nullptr},
        {"own", ProfileScreenController::Posts, "Private feed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        ProfileScreenController controller;
        Show(controller);
        controller.Activate(ids[c.user]);
        // The decision needs both the profile and the relation, so the state is read after Waiting
        // has ended.
        ASSERT_TRUE(Until([&] { return controller.GetShown() != ProfileScreenController::Waiting; }));
        EXPECT_EQ(controller.GetShown(), c.shown);
        // A denied profile must have no table at all, rather than an empty one.
        ASSERT_EQ(controller.PostTable() != nullptr, c.table != nullptr);
        // The table's name tells which feed was chosen; the rest of the name after the prefix is
        // not checked.
        if (c.table)
            EXPECT_TRUE(controller.PostTable()->_name().startsWith(QLatin1String(c.table)))
                << qPrintable(controller.PostTable()->_name());
    }
}

TEST_F(People, TheGateIsDecidedAnewEachTimeTheProfileIsShownAgain)
{
    ids["fry"] = User(QStringLiteral("fry"), Constants::Visibility::FriendsOnly);
    ids["own"] = User(QStringLiteral("own"));
    Follow(QStringLiteral("own"), QStringLiteral("fry"), false);
    As(QStringLiteral("own"));
    ProfileScreenController controller;
    Show(controller);
    controller.Activate(ids["fry"]);
    ASSERT_TRUE(Until([&] { return controller.GetShown() == ProfileScreenController::AccessDenied; }));

    // Accepted while the profile stands open: it shows once it is shown again.
    SignIn(QStringLiteral("fry"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(ids["own"], ids["fry"], FollowData::State::Yes)));
    SignIn(QStringLiteral("own"));
    // The hub's copy must have changed first. Otherwise the next check would pass simply because
    // the acceptance had not arrived yet.
    ASSERT_TRUE(
        Until([&] { return Hub().GetOurFollowData(ids["fry"])->Value()->followerOf == FollowData::State::Yes; }));
    EXPECT_EQ(controller.GetShown(), ProfileScreenController::AccessDenied) << "not applied to the open screen";
    // Hiding and showing the item is what makes the controller decide again; its user is not
    // activated a second time.
    screen.setVisible(false);
    t.Step();
    screen.setVisible(true);
    ASSERT_TRUE(Until([&] { return controller.GetShown() == ProfileScreenController::Posts; }));
}

TEST_F(People, AGuestHasNoRelationsAndSeesNoProfiles)
{
    Hub().SetUserID(std::nullopt);
    FollowButton button;
    Show(button);
    button.Configure(QStringLiteral("someone"));
    // Without a user there is nothing to fetch, so the result is expected at once and no wait is
    // needed.
    EXPECT_EQ(button.GetLook(), FollowButton::Hidden);
    EXPECT_FALSE(button.TryRequestFollow());
    ProfileScreenController controller;
    Show(controller);
    controller.Activate(QStringLiteral("someone"));
    EXPECT_EQ(controller.GetShown(), ProfileScreenController::Nothing);
}

TEST_F(People, ASearchRunsThreeQueriesAndFollowAllAsksEveryoneListedOnce)
{
    // The same digits stand in the name and in the phone number, so two of the queries find this
    // user and the list holds two rows for one person.
    ids["num"] = User(QStringLiteral("num"), Constants::Visibility::Public, QStringLiteral("5551234567"),
                      QStringLiteral("5551234567 Club"));
    ids["hid"] = User(QStringLiteral("hid"), Constants::Visibility::Private, {}, QStringLiteral("5551234567 Hidden"));
    ids["me"] = User(QStringLiteral("me"));
    FindFriendsController finder;
    Show(finder);
    finder.SetSearchText(QStringLiteral("5551234567"));
    ASSERT_TRUE(Until([&] { return finder.Suggestions().size() == 2; }))
        << "by name and by number; never the private one";
    // Results come in separately, so the size is checked again after some steps to catch a row
    // that arrives late.
    for (int i = 0; i < 30; ++i)
        t.Step();
    EXPECT_EQ(finder.Suggestions().size(), 2u);
    EXPECT_EQ(finder.Suggestions()[0]->UserID(), finder.Suggestions()[1]->UserID());
    EXPECT_EQ(finder.FollowAll(), nullptr) << "no follow-all for a text search";

    // A row can ask only after its follow record has been read. The request then goes through one
    // row and the effect is looked for in the other.
    ASSERT_TRUE(Until([&] { return finder.Suggestions()[0]->CanRequestFollow(); }));
    EXPECT_TRUE(finder.Suggestions()[1]->TryRequestFollow());
    EXPECT_FALSE(finder.Suggestions()[0]->CanRequestFollow()) << "both rows share one follow record";

    // A new search drops the rows of the one before.
    finder.SetSearchText(QStringLiteral("nobody"));
    for (int i = 0; i < 30; ++i)
        t.Step();
    EXPECT_TRUE(finder.Suggestions().empty());
}

TEST_F(People, ContactsAreSuggestedUnderAFollowAllRowThatWaitsForEveryRow)
{
    // Bob is friends-only, which still allows him to be suggested; the searches leave out private
    // profiles.
    ids["ada"] = User(QStringLiteral("ada"), Constants::Visibility::Public, QStringLiteral("5551110001"));
    ids["bob"] = User(QStringLiteral("bob"), Constants::Visibility::FriendsOnly, QStringLiteral("5551110002"));
    ids["cyd"] = User(QStringLiteral("cyd"), Constants::Visibility::Public, QStringLiteral("5551110003"));
    ids["me"] = User(QStringLiteral("me"));
    const QString book = t.dataDir() + QStringLiteral("/contacts.vcf");
    QFile file(book);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ada's first number is cut to 5551110001 and matches, while 555-0001 is too short to search
    // for. The second card holds two numbers and leads to two users. The stranger's number belongs
    // to nobody, so four searchable numbers give three suggestions.
    file.write("BEGIN:VCARD\nVERSION:3.0\nFN:Ada\nTEL:+1 (555) 111-0001\nTEL:555-0001\nEND:VCARD\n"
               "BEGIN:VCARD\nVERSION:3.0\nFN:Bob and Cyd\nTEL:555 111 0002\nTEL:5551110003\nEND:VCARD\n"
               "BEGIN:VCARD\nVERSION:3.0\nFN:Stranger\nTEL:5559999999\nEND:VCARD\n");
    file.close();
    Settings settings;
    settings.Set(QStringLiteral("contacts.file"), book);
    // The path has to be in the settings before the finder reads the contacts.
    t.runtime().SetSettings(settings);

    t.runtime().Text().SetLanguage("en");
    FindFriendsController finder;
    // The mode is chosen before the component is completed, so its first load is already one of
    // contacts and not of a text search.
    finder.SetSearchMode(FindFriendsController::Contacts);
    Show(finder);
    ASSERT_TRUE(Until([&] { return finder.Suggestions().size() == 3; }));
    FollowAllSuggestion* all = finder.FollowAll();
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->Ready()) << "pictures still loading";
    // The row for following all becomes ready later than the suggestions themselves, so the list
    // having three entries is not enough to read its label.
    ASSERT_TRUE(Until([&] { return all->Ready() && all->Count() == 3; }));
    EXPECT_EQ(all->Label(), "3 Athletes to follow");
    for (FollowSuggestion* row : finder.Suggestions())
        if (row->UserID() == ids["ada"])
            EXPECT_TRUE(row->TryRequestFollow());
    // Ada's row stays listed, but a user who has been asked no longer counts towards the label.
    EXPECT_EQ(all->Label(), "2 Athletes to follow");

    // One of them turns private while listed: their row leaves the list.
    const QString cyd = ids["cyd"];
    SignIn(QStringLiteral("cyd"));
    const QString visibility = QStringLiteral("v2/UserData/%1/profileVisibility").arg(cyd);
    // Cyd changes the profile under Cyd's own sign-in, by writing the single member. The hub goes
    // on watching as the first user, whose session is restored on the next line but one.
    ASSERT_TRUE(Result(Db().SetRawJson(Backend::Path(visibility), "2")).status.IsOk());
    SignIn(QStringLiteral("me"));
    ASSERT_TRUE(Until([&] { return finder.Rows().size() == 2; }));
    // Three suggestions, less Ada who was asked and Cyd who went private, leaves Bob. The singular
    // form is used for one.
    EXPECT_EQ(all->Label(), "1 Athlete to follow");
    t.runtime().Text().SetLanguage("es");
    // The label is made from the current language when it is read, so switching needs no new
    // search.
    EXPECT_EQ(all->Label(), "1 tirador a seguir");
    t.runtime().Text().SetLanguage("en");

    all->Click();
    // Bob was the last one who could be asked, so the row hides without waiting for the write to
    // be stored.
    EXPECT_FALSE(all->Shown()) << "nobody left to ask";
    ASSERT_TRUE(Until([&] {
        return Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(ids["me"], ids["bob"])).toInt() == 1;
    }));
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(ids["me"], cyd)).toInt(), 0)
        << "the user who left the list is not asked";
}

TEST(FindFriends, PhoneNumbersAreSearchedByTheirLastTenCharacters)
{
    struct Case {
        const char* written;
        const char* searched; // none: skipped
    };
    // Signs, spaces, brackets, tabs and line breaks are dropped before the cut. "+44 (20)
    // 7946-0958" becomes 442079460958, and its last ten are 2079460958, so country prefixes do not
    // matter. "555-1234" leaves seven characters, fewer than ten, and gives no search at all.
    const Case cases[] = {
        {"1 (555) 123-4567", "5551234567"},   {"+1 555 123 4567", "5551234567"},
        {"+44 (20) 7946-0958", "2079460958"}, {"555-1234", nullptr},
        {"5551234567", "5551234567"},         {"+15551234567", "5551234567"},
        {"\t555 123\n4567", "5551234567"},    {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const auto searched = FindFriendsController::NormalisePhoneNumber(QString::fromUtf8(c.written));
        // This is an assertion because the value is dereferenced below, which is valid just when
        // one is present.
        ASSERT_EQ(searched.has_value(), c.searched != nullptr);
        if (c.searched)
            EXPECT_EQ(*searched, QString::fromLatin1(c.searched));
    }
}

TEST(FindFriends, TheAddressBookReadsEveryVCardVersionAndSkipsABrokenCard)
{
    // Each card tries another form. The first has no FN and a number folded over two lines, where
    // the leading space of the continuation is dropped. The second has a group prefix before TEL
    // and an escaped comma. The last good one has a quoted parameter and a tel: address with an
    // extension. Line endings change from CRLF to LF part of the way through.
    const QByteArray book = "BEGIN:VCARD\r\n"
                            "VERSION:2.1\r\n"
                            "N:Doe;Jane;;;\r\n"
                            "TEL;CELL;PREF:+1-555-123-4567\r\n"
                            "TEL;HOME:555 765\r\n"
                            " 4321\r\n"
                            "END:VCARD\r\n"
                            "BEGIN:VCARD\r\n"
                            "VERSION:3.0\r\n"
                            "FN:Rob\\, the range officer\r\n"
                            "item1.TEL;TYPE=CELL:(555) 222-3333\r\n"
                            "END:VCARD\r\n"
                            "BEGIN:VCARD\r\n"
                            "VERSION:3.0\r\n"
                            "FN:Broken\r\n"
                            "this line has no value\r\n"
                            "TEL:5550000000\r\n"
                            "END:VCARD\r\n"
                            "BEGIN:VCARD\n"
                            "VERSION:4.0\n"
                            "FN:Quinn\n"
                            "TEL;VALUE=uri;TYPE=\"voice,cell\":tel:+1-555-444-5555;ext=12\n"
                            "END:VCARD\n"
                            "BEGIN:VCARD\n"
                            "VERSION:4.0\n"
                            "FN:Never ended\n"
                            "TEL:5556667777\n";
    const VCardContacts::Parsed parsed = VCardContacts::Parse(book);
    // The card with a line lacking a colon and the card without an END are the two skipped. A
    // fault costs just its own card: Quinn comes after the first of them and is still read.
    EXPECT_EQ(parsed.skippedCards, 2);
    ASSERT_EQ(parsed.contacts.size(), 3u);
    EXPECT_EQ(parsed.contacts[0].name, "Jane Doe");
    // The unfolded number joins as "555 765" and "4321". The parser keeps the punctuation as
    // written; cutting numbers down for a search is NormalisePhoneNumber's work.
    EXPECT_EQ(parsed.contacts[0].phoneNumbers, (QStringList{"+1-555-123-4567", "555 7654321"}));
    EXPECT_EQ(parsed.contacts[1].name, "Rob, the range officer");
    EXPECT_EQ(parsed.contacts[1].phoneNumbers, (QStringList{"(555) 222-3333"}));
    EXPECT_EQ(parsed.contacts[2].name, "Quinn");
    EXPECT_EQ(parsed.contacts[2].phoneNumbers, (QStringList{"+1-555-444-5555"}));
}
