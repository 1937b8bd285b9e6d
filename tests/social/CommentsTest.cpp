/*
 * Runs the comment list, the comment screen, the input field and a single row, and checks both
 * what they show and what the database holds. As signs a user in, so a post belongs to whoever was
 * signed in at Publish, and a comment to whoever is signed in when it is written. Lists fill some
 * time after the call that asks for them, so the tests wait with Until before reading the texts.
 */
#include "FeedFixture.h"

#include "social/feed/CommentControllers.h"

#include <QSignalSpy>

// The comment screen: the list's order and pages, writing a comment, and the field.
class CommentsTest : public FeedFixture {
protected:
    // Comments by the signed-in user, oldest first, a minute apart.
    void Comment(const std::shared_ptr<FeedPost>& post, int count)
    {
        // Starts an hour back, so that fifteen comments a minute apart all lie in the past: c14 is
        // 46 minutes old, and one written now is newer.
        const qint64 base = Json::NowMs() - 3600000;
        for (int i = 0; i < count; ++i) {
            auto comment = FeedPostComment::New(*Hub().UserID(), QStringLiteral("c%1").arg(i));
            // Times are stored negated, so ascending order puts the newest first: c14 has a
            // smaller value than c0.
            comment->_createdAt = -(base + i * 60000);
            const Backend::Path at =
                Backend::Path(QStringLiteral("v2/PostComments")).Child(post->ID()).Child(comment->ID());
            // A failed ASSERT leaves this helper but not the test that called it.
            ASSERT_TRUE(Result(FeedPostComment::Write(post->ID(), *post->userID, comment, at)));
        }
    }
    static QStringList Texts(const CommentListController& list)
    {
        QStringList texts;
        for (const auto& comment : list.Shown())
            texts << comment->comment.value_or(QString());
        return texts;
    }
    // Reading signs the named user in as well, so whoever acts next in the test is that user until
    // As is called again.
    QJsonObject NotificationsOf(const QString& name) { return Stored("v2/Notifications/" + As(name)).toObject(); }
};

TEST_F(CommentsTest, TheNewestTenComeFirstThenTheOlderFiveAndANewCommentStandsOnTopTrimmed)
{
    const QString poster = As(QStringLiteral("pia"));
    const auto post = Publish(QStringLiteral("Talked about"), 5);
    const QString reader = As(QStringLiteral("rob"));
    Comment(post, 15);
    const auto entry = std::make_shared<FeedPostReference>(*post);

    CommentListController list;
    Show(list);
    list.SetPost(FeedPostHandles::Wrap(entry));
    ASSERT_TRUE(Until([&] { return list.Model()->Count() == 10; }));
    QStringList expected;
    for (int i = 14; i >= 0; --i)
        expected << QStringLiteral("c%1").arg(i);
    EXPECT_EQ(Texts(list), expected.mid(0, 10));
    // Index 9 is the last of the ten rows shown, which asks for the next page; five comments are
    // left to fill it.
    list.HandleScrollAreaChanged(9);
    ASSERT_TRUE(Until([&] { return list.Model()->Count() == 15; }));
    EXPECT_EQ(Texts(list), expected);

    CommentScreenController screen;
    Show(screen);
    screen.SetPost(FeedPostHandles::Wrap(entry));
    ASSERT_TRUE(Result(screen.WriteComment(QStringLiteral("  Tight group!  "))));
    ASSERT_TRUE(Until([&] { return list.Model()->Count() == 16; }));
    EXPECT_EQ(Texts(list).first(), QStringLiteral("Tight group!"));
    // The seeded comments were counted on the post by their own writes: 15 and the new one make
    // 16.
    EXPECT_EQ(Stored(QStringLiteral("v2/Posts/%1/%2/commentCount").arg(poster, post->ID())).toInt(), 16);

    // The author heard of it, with the post's id.
    const QJsonObject told = NotificationsOf(QStringLiteral("pia"));
    ASSERT_EQ(told.size(), 1);
    const QJsonObject notification = told.begin()->toObject();
    EXPECT_EQ(notification.value("payload").toString(), post->ID());
    // The ID was kept from the sign-in above, because NotificationsOf has made pia the current
    // user by now.
    EXPECT_EQ(notification.value("senderID").toString(), reader);
    EXPECT_EQ(notification.value("type").toInt(), int(NotificationType::Comment_Recieved));
}

TEST_F(CommentsTest, NobodyIsToldOfAnOwnCommentNorOfOneThatWasNotStored)
{
    As(QStringLiteral("pia"));
    const auto post = Publish(QStringLiteral("Mine"), 0);
    CommentScreenController screen;
    Show(screen);
    screen.SetPost(FeedPostHandles::Wrap(std::make_shared<FeedPostReference>(*post)));
    EXPECT_TRUE(Result(screen.WriteComment(QStringLiteral("Note to self"))));
    EXPECT_TRUE(NotificationsOf(QStringLiteral("pia")).isEmpty());

    // A post that is gone: nothing is stored, and its author is not told.
    const QString poster = As(QStringLiteral("pia"));
    FeedPostReference lost(*post);
    // A fresh ID under which no post was stored; the rest of the entry still points to pia's post.
    lost._id = Json::NewGuid();
    // Another user writes this time, so that the silence cannot come from the rule about own
    // comments.
    As(QStringLiteral("rob"));
    screen.SetPost(FeedPostHandles::Wrap(std::make_shared<FeedPostReference>(lost)));
    QSignalSpy failed(&screen, &CommentScreenController::commentFailed);
    screen.MakeComment(QStringLiteral("Hello?"));
    // MakeComment hands back no result here; the failure is known by its signal.
    ASSERT_TRUE(Until([&] { return failed.count() == 1; }));
    EXPECT_FALSE(Stored(QStringLiteral("v2/PostComments/") + lost.ID()).isObject());
    EXPECT_TRUE(NotificationsOf(QStringLiteral("pia")).isEmpty());
    Q_UNUSED(poster)
}

TEST_F(CommentsTest, TheSendButtonWantsTextAndSendsItTrimmed)
{
    CommentFieldController field;
    Show(field);
    QSignalSpy sent(&field, &CommentFieldController::submit);
    QSignalSpy cleared(&field, &CommentFieldController::clear);
    struct Case {
        QString text;
        bool canSend;
    };
    for (const Case& c : {Case{"", false}, Case{"   \n\t", false}, Case{"  Nice  ", true}, Case{"x", true}}) {
        SCOPED_TRACE(c.text.toStdString());
        field.ValidateComment(c.text);
        EXPECT_EQ(field.CanSend(), c.canSend);
    }
    field.ValidateComment(QStringLiteral("  Nice group \n"));
    field.HandleSubmit();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.first().first().toString(), QStringLiteral("Nice group"));
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(field.CanSend());
    // The first submit left nothing to send, so a second press emits nothing.
    field.HandleSubmit();
    EXPECT_EQ(sent.count(), 1);
}

TEST_F(CommentsTest, AMegabyteCommentIsCutToWhatARowLaysOut)
{
    CommentListEntry row;
    // 1 << 20 is 1,048,576 characters.
    auto comment = FeedPostComment::New(QStringLiteral("someone"), QString(1 << 20, QLatin1Char('a')));
    row.Configure(comment);
    // The one extra character is the ellipsis that marks the cut.
    EXPECT_LE(row.Message().size(), CommentListEntry::MaxShownLength + 1);
    EXPECT_TRUE(row.Message().endsWith(QChar(0x2026)));
}
