/*
 * Publishes finished runs as posts and checks what is stored: the post itself, the feed entries
 * that carry its picture's size, and who may download that picture. The fixture sets up a poster,
 * an accepted follower and a stranger, and waits until the hub knows the follower before any run
 * is published. Helpers build a run with or without a stored picture and wait for the publishing
 * to finish; tests then change accounts to read as each person. The last test goes through the
 * signals and toasts that the summary relies on.
 */
#include "DataFixture.h"

#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserSession.h"
#include "data/runs/TrainingSession.h"
#include "data/social/SocialRecords.h"
#include "data/storage/StorageManager.h"
#include "platform/device/Device.h"
#include "platform/device/Toasts.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "social/publish/PostPublisher.h"

#include <QJsonObject>

using Outcome = PostPublisher::Outcome;

// Publishing a run from the summary, through the embedded backend with its access rules on: the
// post, its picture under the post's id, and who may read that picture.
class PublishTest : public DataFixture {
protected:
    // The follower's request and the poster's acceptance are each written under their own sign-in.
    // The poster is signed in last, so runs and posts made by the tests are the poster's.
    void SetUp() override
    {
        Ready();
        poster = As(QStringLiteral("pia"));
        follower = As(QStringLiteral("fay"));
        stranger = As(QStringLiteral("sam"));
        As(QStringLiteral("fay"));
        ASSERT_TRUE(Result(FollowData::WriteDirection(follower, poster, FollowData::State::Pending)));
        As(QStringLiteral("pia"));
        ASSERT_TRUE(Result(FollowData::WriteDirection(follower, poster, FollowData::State::Yes)));
        // The push reads the poster's followers from the hub's live copy, as the app does.
        ASSERT_TRUE(Until([&] {
            const auto follows = Hub().FollowerData->PeekValue();
            return follows && std::any_of(follows->begin(), follows->end(), [&](const auto& f) {
                       // The record must already be in the accepted state; a pending one would not
                       // make Fay a reader of friends-only posts.
                       return f && f->ID() == follower && f->followedBy == FollowData::State::Yes;
                   });
        }));
    }

    QString As(const QString& name)
    {
        const QString id = SignIn(name);
        Hub().SetUserID(id);
        return id;
    }
    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    Backend::FileStorage& Files() { return FirebaseManager::Instance()->Files(); }
    QJsonValue Stored(const QString& path) { return Result(Db().Read(Backend::Path(path))).snapshot.Value(); }

    // The hub's current run, ended, of a template a guest made; its one result has a picture that
    // the poster stored, unless `picture` is false.
    std::shared_ptr<TrainingSession> Run(bool picture = true)
    {
        auto run = Hub().NewTraining(UserSession::New(QStringLiteral("guest-made")));
        auto result = MatchPlayerDetails::New(*run->session);
        // 27 points over 3 shots give the average of 9.0 that the stored post is checked for.
        result->score = 27;
        result->noOfShots = 3;
        if (picture) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            // The outer optional tells whether the callback has run, the inner one whether it was
            // given an address. That way a failed upload ends the wait and is reported by the
            // check below, instead of looking like one still running.
            std::optional<std::optional<QString>> address;
            StorageManager::Instance()->StorePicture(image, result->ID(), StorageManager::PictureType::Session, nullptr,
                                                     [&](const auto& a) { address = a; });
            EXPECT_TRUE(Until([&] { return address.has_value(); }, 0));
            result->imageURL = address.value_or(std::nullopt);
            EXPECT_TRUE(result->imageURL);
        }
        run->AddSessionDetail(result);
        // The run is ended after its result has been added, so it is a finished run that gets
        // published.
        run->SetActive(false);
        return run;
    }
    static QString Picture(const std::shared_ptr<TrainingSession>& run)
    {
        // Takes the first result, so the run must have one, as those made by Run do. With no
        // picture it gives an empty string, which publishing takes as none.
        return run->sessionDetails.front()->imageURL.value_or(QString());
    }
    PostPublisher::Result Publish(const std::shared_ptr<TrainingSession>& run, const QString& picture,
                                  Constants::Visibility visibility = Constants::Visibility::FriendsOnly)
    {
        // The clock stands still: the picture's upload would otherwise run into its timeout.
        QFuture<PostPublisher::Result> done =
            PostPublisher::PublishRun(run, QStringLiteral("Evening drill"), picture, visibility);
        EXPECT_TRUE(Until([&] { return done.isFinished(); }, 0));
        // Calling result() on an unfinished future would block the thread for good, so a timed-out
        // wait gives a default result and the test goes on to fail.
        return done.isFinished() && done.resultCount() > 0 ? done.result() : PostPublisher::Result{};
    }

    QString poster, follower, stranger;
};

TEST_F(PublishTest, ARunIsPostedByTheSignedInUserWithItsPictureUnderThePostsId)
{
    const auto run = Run();
    const QString runPicture = Picture(run);
    const PostPublisher::Result published = Publish(run, runPicture);
    ASSERT_EQ(published.outcome, Outcome::Published);
    const QString id = published.post->ID();
    // The picture's address is built from the post's id, so it differs from the address the run's
    // picture was stored under.
    const QString picture = QStringLiteral("quorvalen-file:/Post/%1.jpg").arg(id);

    const QJsonObject post = Stored(QStringLiteral("v2/Posts/%1/%2").arg(poster, id)).toObject();
    EXPECT_EQ(post.value("userID").toString(), poster); // not the guest who made the template
    EXPECT_EQ(post.value("name").toString(), QStringLiteral("Evening drill"));
    EXPECT_EQ(post.value("visibility").toInt(), int(Constants::Visibility::FriendsOnly));
    EXPECT_FLOAT_EQ(float(post.value("avgScore").toDouble()), 9.0f);
    EXPECT_EQ(post.value("imageUrl").toString(), picture);

    // The follower's feed holds it with the picture's size, and they read the post's picture,
    // though not the run's own; a stranger reads neither.
    As(QStringLiteral("fay"));
    // The entry is read as the follower, from the follower's own feed, where the push has to have
    // placed it.
    const QJsonObject entry = Stored(QStringLiteral("v2/Feed/Follow/%1/%2").arg(follower, id)).toObject();
    EXPECT_EQ(entry.value("imageWidth").toInt(), 64);
    EXPECT_EQ(entry.value("imageHeight").toInt(), 48);
    const Backend::DownloadResult read = Result(Files().Download(picture));
    ASSERT_TRUE(read.status.IsOk()) << qPrintable(read.status.ToString());
    EXPECT_EQ(StorageManager::Decode(read.bytes).size(), QSize(64, 48));
    // The post has its own copy under its own address; being allowed to read that one opens
    // nothing on the original.
    EXPECT_EQ(Result(Files().Download(runPicture)).status.error, Backend::Error::PermissionDenied);
    As(QStringLiteral("sam"));
    EXPECT_EQ(Result(Files().Download(picture)).status.error, Backend::Error::PermissionDenied);
}

TEST_F(PublishTest, APostWithoutAPictureIsStoredAndOneWhosePictureIsGoneSaysSo)
{
    struct Case {
        const char* what;
        bool runPicture;
        QString address;
        Outcome outcome;
    };
    // An address of spaces counts as no picture and is a plain success. An address with no file
    // behind it still gives a stored post, but with an outcome that tells the user the picture is
    // lacking.
    const Case cases[] = {
        {"no picture", false, QString(), Outcome::Published},
        {"blank address", false, QStringLiteral("  "), Outcome::Published},
        {"picture gone", false, QStringLiteral("quorvalen-file:/Session/gone.jpg"), Outcome::PublishedWithoutPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PostPublisher::Result published = Publish(Run(c.runPicture), c.address, Constants::Visibility::Public);
        ASSERT_EQ(published.outcome, c.outcome);
        const QString id = published.post->ID();
        const QJsonObject post = Stored(QStringLiteral("v2/Posts/%1/%2").arg(poster, id)).toObject();
        // Without this check a post that was not stored would pass the next one, since a missing
        // member also reads as an empty string.
        ASSERT_FALSE(post.isEmpty());
        EXPECT_TRUE(post.value("imageUrl").toString().isEmpty());
        const QJsonObject entry = Stored(QStringLiteral("v2/Feed/Public/%1/%2").arg(poster, id)).toObject();
        // The default of -1 tells a stored 0 from a missing member: the size must be written even
        // when there is no picture.
        EXPECT_EQ(entry.value("imageWidth").toInt(-1), 0);
        EXPECT_EQ(entry.value("imageHeight").toInt(-1), 0);
    }
}

TEST_F(PublishTest, TheSummarysPublishFailsAloudWhenThereIsNothingToPost)
{
    PostPublisher publisher;
    QStringList toasts;
    // The toasts are collected because a failure has to be seen by the user as well as signalled
    // to the caller.
    QObject::connect(Runtime::Current().GetDevice().GetToasts(), &Toasts::shown, &publisher,
                     [&](const QString& message, int) { toasts << message; });
    int failed = 0;
    QString published;
    QObject::connect(&publisher, &PostPublisher::failed, [&] { ++failed; });
    QObject::connect(&publisher, &PostPublisher::published, [&](const QString& id) { published = id; });

    // A session that is not the current run's.
    const auto run = Run(false);
    // The session is a new one that no run holds, so it is refused before anything is sent: the
    // signal and the single toast are there when the call returns.
    publisher.Publish(QVariant::fromValue(UserSession::New(poster)), QStringLiteral("Drill"), QString(), 0);
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(toasts, QStringList{Localisation::Text("POST.FAILED")});

    // The current run's, as the summary hands it over, with a visibility out of range.
    publisher.Publish(QVariant::fromValue(run->GetUserSession()), QStringLiteral("Drill"), QString(), 7);
    ASSERT_TRUE(Until([&] { return !published.isEmpty(); }));
    EXPECT_EQ(Stored(QStringLiteral("v2/Posts/%1/%2/visibility").arg(poster, published)).toInt(-1),
              int(Constants::Visibility::Private));
    // The count still stands at the one failure from the first attempt.
    EXPECT_EQ(failed, 1);

    // No one signed in: no post is made.
    Hub().SetUserID(std::nullopt);
    // The same run was published a moment ago, so the missing user is what makes this attempt
    // fail.
    EXPECT_EQ(Publish(run, QString()).outcome, Outcome::Failed);
}
