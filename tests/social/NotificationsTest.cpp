/*
 * Drives the notification list and the unread badge through real database writes, then checks both
 * the rows on screen and the records left behind. The fixture signs in two accounts and leaves the
 * recipient current, so a test can put notifications into that user's list, show a component on a
 * shared item and wait for rows to load. Pressing rows, hiding the screen or disabling the
 * controller then triggers the writes under test. Results are read back from the database under
 * whichever account is signed in, so tests switch accounts before looking at the other user's
 * list.
 */
#include "DataFixture.h"

#include "data/cache/CachedList.h"
#include "data/cache/CachedValue.h"
#include "data/records/UserProfile.h"
#include "data/social/SocialRecords.h"
#include "platform/text/Localisation.h"
#include "social/common/FeedPostHandle.h"
#include "social/notifications/NotificationController.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>

using UI::Social::NotificationController;
using UI::Social::NotificationCounter;
using UI::Social::NotificationEntry;

// Noon of a fixed day: a notification some minutes old is still today's at any hour of the run.
const QDateTime kNow(QDate(2026, 6, 30), QTime(12, 0));

// The notifications screen and badge over the embedded backend with its access rules on, as two
// real accounts: Bea, who asks and comments, and Ana, whose notifications they are.
class Notifications : public DataFixture {
protected:
    // The language is fixed first because the tests compare whole English sentences. Ana signs in
    // last and so stays the current user, whose list Receive fills; Bea needs a written profile
    // name because the row messages begin with it.
    void SetUp() override
    {
        t.runtime().Text().SetLanguage("en");
        Ready();
        bea = As(QStringLiteral("bea"), QStringLiteral("Bea Soto"));
        ana = As(QStringLiteral("ana"), QStringLiteral("Ana Ruiz"));
    }

    // Signs in as that account, with a finished profile of that name.
    QString As(const QString& account, const QString& name = {})
    {
        // Both the backend session and the hub have to move to the account: the first decides
        // whose rights a write has, the second whose data the screens show. With no name given,
        // the stored profile is left as it is, which is how tests switch back to an account in
        // mid-test.
        const QString id = SignIn(account);
        Hub().SetUserID(id);
        if (!name.isEmpty()) {
            // The fetch must have finished before the profile is edited, since Value() is
            // dereferenced right below.
            EXPECT_TRUE(Until([&] { return Hub().UserData->FetchFinished(); }));
            Hub().UserData->Value()->name = name;
            Hub().UserData->Value()->doneWithSetup = true;
            EXPECT_TRUE(Result(Hub().UserData->WriteChanges()));
        }
        return id;
    }
    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    bool Write(const QString& path, const QByteArray& json)
    {
        return Result(Acknowledge(Db().SetRawJson(Backend::Path(path), json), path));
    }
    // Reads from the database instead of the hub's lists, so it shows what was really written. A
    // path with nothing stored gives a null value, which the tests use to prove that no record was
    // made.
    QJsonValue Stored(const QString& path) { return Result(Db().Read(Backend::Path(path))).snapshot.Value(); }
    QString Node(const QString& user) { return QStringLiteral("v2/Notifications/%1").arg(user); }

    // A notification from Bea into the signed-in user's own list, made `minutesAgo` before now.
    std::shared_ptr<Notification> Receive(NotificationType type, int minutesAgo = 0,
                                          const std::optional<QString>& payload = std::nullopt)
    {
        auto n = Notification::New(bea, type, payload);
        // The age is turned into seconds before kNow: 30 minutes is -1800 seconds, so 11:30 on the
        // same day. The time is set before Send so that the stored record carries it.
        n->SetCreatedAt(kNow.addSecs(-60 * minutesAgo));
        EXPECT_TRUE(Result(n->Send(*Hub().UserID())));
        return n;
    }

    // Does by hand what the QML engine would do for a declared component: gives it its item, then
    // reports it complete. Components shown this way share one item, so Hide and ShowAgain act on
    // all of them together.
    template <typename C>
    void Show(C& component)
    {
        component.SetItem(&screen);
        component.componentComplete();
        t.Step();
    }
    void Hide()
    {
        screen.setVisible(false);
        t.Step();
    }
    void ShowAgain()
    {
        screen.setVisible(true);
        t.Step();
    }

    // Waits until the screen lists `count` rows, each with its sender's message.
    bool Lists(NotificationController& c, int count)
    {
        // The count alone is not enough, because a row can exist before its sender's name has been
        // fetched. Until gives false if this does not come about, so callers assert on the result.
        return Until([&] {
            const auto& rows = c.RowModel()->Rows();
            return rows.size() == count &&
                   std::all_of(rows.begin(), rows.end(), [](NotificationEntry* r) { return !r->Loading(); });
        });
    }
    // Keeps the order of the model, so comparing the result with a list checks the sorting as well
    // as the members.
    QStringList Ids(NotificationController& c)
    {
        QStringList ids;
        for (NotificationEntry* row : c.RowModel()->Rows())
            ids << row->NotificationID();
        return ids;
    }
    // Gives the model's own row, or null when the id is not listed. The pointer should not be kept
    // across a Hide and ShowAgain; look the row up again after that.
    NotificationEntry* Row(NotificationController& c, const QString& id)
    {
        for (NotificationEntry* row : c.RowModel()->Rows())
            if (row->NotificationID() == id)
                return row;
        return nullptr;
    }

    QString bea, ana;
    // As a fixture member it outlives the controllers and badges, which are locals of the test
    // bodies.
    QQuickItem screen;
};

// The three notifications are sent oldest first, at 11:30, 11:40 and 11:50, so the expected order
// is the reverse of the order of arrival and cannot come out right by merely appending.
TEST_F(Notifications, NewestFirstWithTheMessageAndButtonOfEachKindAndNewOnesOnTop)
{
    const auto request = Receive(NotificationType::FollowRequest_Sent, 30);
    const auto comment = Receive(NotificationType::Comment_Recieved, 20, QStringLiteral("post-1"));
    const auto accepted = Receive(NotificationType::FollowRequest_Accepted, 10);
    // A kind this version does not know is left out.
    ASSERT_TRUE(Write(Node(ana) + "/odd", R"({"_id":"odd","senderID":"x","unread":true,"type":0,"_createdAt":1})"));

    NotificationController c;
    // The clock is replaced before the screen is shown, so that the rows' dates are worked out
    // against kNow and not the real day.
    c.now = [] { return kNow; };
    Show(c);
    // Four records are stored, but the one of type 0 must not become a row.
    ASSERT_TRUE(Lists(c, 3));
    EXPECT_EQ(Ids(c), QStringList({accepted->ID(), comment->ID(), request->ID()}));
    struct Expect {
        QString id, message;
        bool button;
        QString buttonText;
    };
    const Expect expected[] = {
        {accepted->ID(), "Bea Soto accepted your follow request!", false, ""},
        {comment->ID(), "Bea Soto has commented on your post!", true, "Go to Post"},
        {request->ID(), "Bea Soto has sent a follow request", true, "Accept"},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.message.toStdString());
        NotificationEntry* row = Row(c, e.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Message(), e.message);
        EXPECT_EQ(row->ButtonShown(), e.button);
        // The text is compared just for rows with a button; what a hidden button would say is left
        // open.
        if (e.button)
            EXPECT_EQ(row->ButtonText(), e.buttonText);
        EXPECT_TRUE(row->Unread());
        EXPECT_TRUE(row->Date().startsWith("Today at ")) << row->Date().toStdString();
    }

    // One arrives while the screen is open: on top, and the rows there keep their place and
    // content, with no loading cover.
    const QList<NotificationEntry*> before = c.RowModel()->Rows();
    // Made at kNow itself, ten minutes after the newest row so far, so it belongs at the top.
    const auto late = Receive(NotificationType::Comment_Recieved, 0, QStringLiteral("post-2"));
    ASSERT_TRUE(Until([&] { return c.RowCount() == 4; }));
    const QList<NotificationEntry*> after = c.RowModel()->Rows();
    EXPECT_EQ(after.first()->NotificationID(), late->ID());
    // The lists hold pointers, so equality means the very same row objects were kept and moved
    // down by one, not rebuilt with equal content.
    EXPECT_EQ(after.mid(1), before);
    for (NotificationEntry* row : before) {
        EXPECT_FALSE(row->Loading());
        EXPECT_FALSE(row->Message().isEmpty());
    }
}

// DateText takes the time, the current time and a locale as arguments, so these cases need neither
// a screen nor a stored notification.
TEST_F(Notifications, TheDateIsTodayOrTheDayWithTheTime)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime now(QDate(2023, 3, 3), QTime(9, 30));
    struct Case {
        QDateTime at;
        QString text;
    };
    // The calendar day decides, not the time elapsed. 3:07 PM is later than the 9:30 AM taken as
    // now and is still today, while 9:05 PM the evening before is under 13 hours old and gets its
    // full date. The last case has the same day and month in another year.
    const Case cases[] = {
        {QDateTime(QDate(2023, 3, 3), QTime(15, 7)), "Today at 3:07 PM"},
        {QDateTime(QDate(2023, 3, 3), QTime(0, 0)), "Today at 12:00 AM"},
        {QDateTime(QDate(2023, 3, 2), QTime(21, 5)), "March 2, 2023 at 9:05 PM"},
        {QDateTime(QDate(2022, 3, 3), QTime(9, 30)), "March 3, 2022 at 9:30 AM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationEntry::DateText(c.at, now, english), c.text);
    // The month is the device's culture's.
    EXPECT_EQ(NotificationEntry::DateText(cases[2].at, now, QLocale(QLocale::Spanish, QLocale::Spain))
                  .startsWith("marzo 2, 2023 at 9:05"),
              true);
    // In Spanish the day, the order and the words are Spanish too.
    t.runtime().Text().SetLanguage("es");
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    EXPECT_TRUE(NotificationEntry::DateText(cases[2].at, now, spanish).startsWith("2 de marzo de 2023 a las 9:05"))
        << NotificationEntry::DateText(cases[2].at, now, spanish).toStdString();
    EXPECT_TRUE(NotificationEntry::DateText(cases[0].at, now, spanish).startsWith("Hoy a las 3:07"));
    t.runtime().Text().SetLanguage("en");
}

TEST_F(Notifications, TheBadgeCountsUnreadUpToPlus99AndLeavingTheScreenClearsIt)
{
    // The badge is shown while the list is still empty, so each later count has to reach it as a
    // live change.
    NotificationCounter badge;
    Show(badge);
    // A kind the screen leaves out is not counted: nothing could ever mark it read.
    ASSERT_TRUE(Write(Node(ana) + "/odd", R"({"_id":"odd","senderID":"x","unread":true,"type":0,"_createdAt":1})"));
    // Waiting until the hub holds the record gives the next check its meaning: the badge is hidden
    // although the notification has arrived, not because it is still on its way.
    ASSERT_TRUE(Until([&] { return Hub().Notifications->FetchFinished() && Hub().Notifications->Get("odd"); }));
    EXPECT_FALSE(badge.Shown());

    // Adds `to - from` unread notifications in a single update keyed by their new ids. The steps
    // below therefore add 1, 98, 1 and 40 records, for totals of 1, 99, 100 and 140.
    auto seed = [&](int from, int to) {
        Backend::Updates updates;
        for (int i = from; i < to; ++i) {
            auto n = Notification::New(ana, NotificationType::FollowRequest_Accepted, std::nullopt);
            updates.append({n->ID(), ToQJson(Json::Dump(*n))});
        }
        ASSERT_TRUE(Result(Acknowledge(Db().Update(Backend::Path(Node(ana)), updates), "seed")));
    };
    struct Step {
        int total;
        bool shown;
        QString text;
    };
    int total = 0;
    for (const Step& s : {Step{1, true, "1"}, Step{99, true, "99"}, Step{100, true, "+99"}, Step{140, true, "+99"}}) {
        seed(total, s.total);
        total = s.total;
        // Count() goes on past the limit and reaches 140; it is the text that stops at "+99", from
        // 100 upwards.
        ASSERT_TRUE(Until([&] { return badge.Count() == s.total; })) << s.total;
        EXPECT_EQ(badge.Shown(), s.shown);
        EXPECT_EQ(badge.Text(), s.text);
    }

    NotificationController c;
    Show(c);
    // The rows must all be listed before the screen is left, because leaving marks the rows shown
    // and not whatever the database holds.
    ASSERT_TRUE(Until([&] { return c.RowCount() == total; }));
    // Disabling the controller stands for leaving the screen.
    c.SetEnabled(false);
    ASSERT_TRUE(Until([&] { return badge.Count() == 0; }));
    EXPECT_FALSE(badge.Shown());
    QJsonObject stored = Stored(Node(ana)).toObject();
    // The record of unknown type had no row to be marked through, so it is taken out before the
    // others are checked.
    stored.remove("odd");
    EXPECT_EQ(stored.size(), total);
    for (const QJsonValue& n : stored)
        EXPECT_FALSE(n.toObject().value("unread").toBool(true));
}

TEST_F(Notifications, LeavingMarksReadOnlyTheShownRowsThatAreStillListed)
{
    const auto shown = Receive(NotificationType::Comment_Recieved, 5, QStringLiteral("post-1"));
    const auto removed = Receive(NotificationType::FollowRequest_Accepted, 4);
    NotificationController c;
    Show(c);
    ASSERT_TRUE(Lists(c, 2));

    // Removed elsewhere while the screen was open, and one that reached the list but was never
    // shown (the screen had not been told of it yet).
    ASSERT_TRUE(Write(Node(ana) + "/" + removed->ID(), "null"));
    // Writing null deletes the record, and the open screen has to drop its row before the test
    // goes on.
    ASSERT_TRUE(Until([&] { return c.RowCount() == 1; }));
    const auto unseen = Notification::New(bea, NotificationType::FollowRequest_Sent, std::nullopt);
    // Staged in the hub's list but not written to the database, which is why its path must still
    // be empty after the screen is left.
    Hub().Notifications->AppendStaged(unseen);

    c.SetEnabled(false);
    // The default of true keeps the wait going while the flag is missing, so it ends on a stored
    // false alone.
    ASSERT_TRUE(Until([&] { return !Stored(Node(ana) + "/" + shown->ID() + "/unread").toBool(true); }));
    EXPECT_TRUE(unseen->unread);
    EXPECT_TRUE(Stored(Node(ana) + "/" + unseen->ID()).isNull());
    // Only the member was written: the record is whole, and the removed one stays removed.
    const QJsonObject record = Stored(Node(ana) + "/" + shown->ID()).toObject();
    EXPECT_EQ(record.value("payload").toString(), "post-1");
    EXPECT_EQ(record.value("senderID").toString(), bea);
    EXPECT_TRUE(Stored(Node(ana) + "/" + removed->ID()).isNull());
    // Leaving also empties the list; the rows are built again at the next showing.
    EXPECT_EQ(c.RowCount(), 0);
}

TEST_F(Notifications, AcceptingAPendingRequestAcceptsItOnceAndTellsTheSender)
{
    // Bea writes the request and its notification under her own sign-in, so that the access rules
    // judge them as hers. Ana must be current again before the screen opens.
    As(QStringLiteral("bea"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(bea, ana, FollowData::State::Pending)));
    ASSERT_TRUE(Result(Notification::New(bea, NotificationType::FollowRequest_Sent, std::nullopt)->Send(ana)));
    As(QStringLiteral("ana"));

    NotificationController c;
    Show(c);
    ASSERT_TRUE(Lists(c, 1));
    NotificationEntry* row = c.RowModel()->Rows().first();
    ASSERT_EQ(row->ButtonText(), "Accept");
    row->Click();
    // The button is disabled at once, before the database has answered, so a second press cannot
    // start a second acceptance.
    EXPECT_FALSE(row->ButtonEnabled());
    ASSERT_TRUE(Until([&] { return row->ButtonText() == "Accepted!"; }));
    EXPECT_TRUE(row->Accepted());
    EXPECT_FALSE(row->ButtonEnabled());
    // One direction of following is stored twice, under each user: Ana's record says followedBy
    // and Bea's says followerOf. Both must reach 2, the accepted state.
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followedBy").arg(ana, bea)).toInt(), 2);
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(bea, ana)).toInt(), 2);
    // Ana's own direction stays as it was: she does not follow Bea.
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(ana, bea)).toInt(0), 0);

    // Opened again, the row offers "Accept" again; pressing it changes and sends nothing.
    Hide();
    ShowAgain();
    ASSERT_TRUE(Lists(c, 1));
    // The rows were rebuilt by the new showing, so the earlier pointer must not be used again.
    row = c.RowModel()->Rows().first();
    EXPECT_EQ(row->ButtonText(), "Accept");
    EXPECT_TRUE(row->ButtonEnabled());
    EXPECT_FALSE(row->Accepted());
    row->Click();
    // Nothing is expected to change, so there is no condition to wait for; a fixed stretch of time
    // gives an unwanted write the chance to happen.
    t.Run(0.5);
    EXPECT_EQ(row->ButtonText(), "Accept");

    As(QStringLiteral("bea"));
    const QJsonObject told = Stored(Node(bea)).toObject();
    // One record after two presses shows that the second press sent no further notification.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.begin()->toObject().value("type").toInt(), int(NotificationType::FollowRequest_Accepted));
    EXPECT_EQ(told.begin()->toObject().value("senderID").toString(), ana);
}

TEST_F(Notifications, ARequestThatIsNotPendingIsNotAccepted)
{
    // A request notification with no request behind it (Bea never asked, or it was undone).
    Receive(NotificationType::FollowRequest_Sent);
    NotificationController c;
    Show(c);
    ASSERT_TRUE(Lists(c, 1));
    NotificationEntry* row = c.RowModel()->Rows().first();
    row->Click();
    t.Run(0.5);
    EXPECT_EQ(row->ButtonText(), "Accept");
    // The press must not create a follow record where none existed, nor send Bea an acceptance.
    EXPECT_TRUE(Stored(QStringLiteral("v2/FollowData/%1/%2").arg(ana, bea)).isNull());
    As(QStringLiteral("bea"));
    EXPECT_TRUE(Stored(Node(bea)).isNull());
}

TEST_F(Notifications, GoToPostOpensTheCommentedPostAndAMissingPostOpensNothing)
{
    auto post = std::make_shared<FeedPost>();
    post->_id = Json::NewGuid();
    // Ana is both the post's author and the signed-in user, so the push is made in her own name.
    post->userID = ana;
    post->name = QStringLiteral("Evening drill");
    post->_createdAt = Json::NowMs();
    ASSERT_TRUE(Result(post->Push()));
    const auto found = Receive(NotificationType::Comment_Recieved, 1, post->ID());
    const auto missing = Receive(NotificationType::Comment_Recieved, 0, QStringLiteral("no-such-post"));

    NotificationController c;
    QSignalSpy opened(&c, &NotificationController::openPost);
    QSignalSpy profiles(&c, &NotificationController::openProfile);
    Show(c);
    ASSERT_TRUE(Lists(c, 2));

    // The missing post is tried first, while the spy is still empty, so a wrongly opened post
    // could not be mistaken for the right one. The loading state must end even though nothing is
    // found.
    Row(c, missing->ID())->Click();
    EXPECT_TRUE(c.LoadingPost());
    ASSERT_TRUE(Until([&] { return !c.LoadingPost(); }));
    EXPECT_EQ(opened.size(), 0);

    Row(c, found->ID())->Click();
    ASSERT_TRUE(Until([&] { return opened.size() == 1; }));
    EXPECT_FALSE(c.LoadingPost());
    // The signal carries the post wrapped in a variant, and Unwrap turns it back into a handle
    // that can be checked for null.
    const FeedPostHandle handle = FeedPostHandles::Unwrap(opened.first().first());
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->ID(), post->ID());

    // Showing the sender's profile needs no fetch, so the signal is expected as soon as the call
    // returns.
    Row(c, found->ID())->ShowProfile();
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles.first().first().toString(), bea);
}
