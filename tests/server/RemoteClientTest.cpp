#include "BackendContract.h"
#include "SwitchedServer.h"

#include "backend/remote/RemoteClient.h"
#include "backend/remote/WebSocketConnection.h"

#include <QSemaphore>
#include <QSignalSpy>

using namespace Backend;

namespace {

// The remote client against a real server in this process, behind a line the test can cut, with
// its waits stepped by the test.
class RemoteClientTest : public ::testing::Test {
protected:
    struct Wait {
        int ms;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        server_ = std::make_unique<SwitchedServer>();
    }
    void TearDown() override
    {
        client_.reset();
        server_.reset();
    }

    std::unique_ptr<Client> Make()
    {
        RemoteOptions options{dir_.path()};
        options.connection = [this] { return server_->Connect(); };
        options.openAccess = true;
        options.schedule = [this](int ms, QObject* context, std::function<void()> work) {
            waits_.append({ms, context, std::move(work)});
        };
        return MakeRemoteClient(options);
    }
    // Starts a client; when the server is down it starts from its copy once the wait runs out.
    void Start()
    {
        client_ = Make();
        auto check = client_->CheckDependencies();
        SpinUntil([&] { return check.isFinished() || !waits_.isEmpty(); }, 2000);
        if (!check.isFinished())
            RunWaits();
        ASSERT_TRUE(Await(check).IsAvailable());
    }
    void Restart()
    {
        client_.reset();
        waits_.clear();
        Start();
    }
    // Runs the waits the client has asked for so far (a reconnect, the start-up wait).
    QList<int> RunWaits()
    {
        QList<int> ms;
        for (Wait& w : std::exchange(waits_, {})) {
            ms << w.ms;
            if (w.context)
                w.work();
        }
        return ms;
    }
    // Brings the server back and lets the client find it.
    void BringBack()
    {
        server_->SetUp(true);
        // A refused connection is heard in its own time: the client has asked to try again first.
        ASSERT_TRUE(SpinUntil([&] { return !waits_.isEmpty(); }, 2000));
        RunWaits();
        ASSERT_TRUE(SpinUntil([&] { return client_->Line().IsOnline(); }, 2000));
    }
    void Settle() { Drain(client_->Db()); }
    void SignIn(const QString& email)
    {
        AuthResult made = Await(client_->Accounts().SignIn(Credential::Email(email, "secret-pass")));
        if (made.error == AuthError::UserNotFound)
            made = Await(client_->Accounts().CreateUser(email, "secret-pass"));
        ASSERT_TRUE(made.IsOk()) << qPrintable(made.message);
    }
    QStringList WriteIdsFor(const QString& path) const { return server_->WriteIdsFor(path); }

    QTemporaryDir dir_;
    std::unique_ptr<SwitchedServer> server_;
    std::unique_ptr<Client> client_;
    QList<Wait> waits_;
};

TEST_F(RemoteClientTest, AWriteIsKeptBeforeItIsSentAndSurvivesARestartUntilAcknowledged)
{
    Start();
    SignIn("ann@example.com");
    QObject context;
    QList<QJsonValue> heard;
    client_->Db().ListenValue(Path("runs"), &context, [&](const ValueEvent& e) { heard << e.snapshot.Value(); });
    ASSERT_TRUE(SpinUntil([&] { return heard.size() == 1; }));

    server_->SetUp(false);
    ASSERT_TRUE(SpinUntil([&] { return !client_->Line().IsOnline(); }));
    // Offline, the write is kept, the listener hears of it before its future, and the app goes on.
    bool heardFirst = false;
    auto written = client_->Db().Set(Path("runs/r1"), QJsonObject{{"score", 48}});
    const qsizetype before = heard.size();
    while (!written.isFinished()) {
        QCoreApplication::processEvents();
        heardFirst = heardFirst || heard.size() > before;
    }
    EXPECT_TRUE(heardFirst);
    EXPECT_TRUE(written.result().status.IsOk());
    EXPECT_EQ(heard.last(), QJsonValue(QJsonObject{{"r1", QJsonObject{{"score", 48}}}}));
    EXPECT_EQ(server_->Value("runs/r1"), QJsonValue());

    // The app restarts with the server still down: it starts from the copy, the write still waits.
    Restart();
    EXPECT_EQ(Await(client_->Db().Read(Path("runs/r1"))).snapshot.Value(), QJsonValue(QJsonObject{{"score", 48}}));
    EXPECT_EQ(client_->Accounts().CurrentUser().email, "ann@example.com");

    BringBack();
    Settle();
    EXPECT_EQ(server_->Value("runs/r1"), QJsonValue(QJsonObject{{"score", 48}}));
    EXPECT_EQ(WriteIdsFor("runs/r1").size(), 1);

    // Acknowledged: a later restart sends nothing again.
    Restart();
    Settle();
    EXPECT_EQ(WriteIdsFor("runs/r1").size(), 1);
}

TEST_F(RemoteClientTest, AWriteWhoseReplyWasLostIsResentWithItsIdAndAppliedOnce)
{
    Start();
    SignIn("ann@example.com");
    server_->CutAfterNextWrite();
    ASSERT_TRUE(Await(client_->Db().Set(Path("count"), 1)).status.IsOk());
    ASSERT_TRUE(SpinUntil([&] { return !client_->Line().IsOnline(); }));
    ASSERT_EQ(server_->Value("count"), QJsonValue(1)) << "applied before the line dropped";
    server_->SetUp(false);
    // Changed meanwhile by another device: a second application would undo that.
    server_->Write("count", 5);
    BringBack();
    Settle();

    const QStringList ids = WriteIdsFor("count");
    ASSERT_EQ(ids.size(), 2) << "sent once, and again after the reconnect";
    EXPECT_EQ(ids.at(0), ids.at(1));
    EXPECT_EQ(server_->Value("count"), QJsonValue(5)) << "applied once";
    Restart();
    Settle();
    EXPECT_EQ(WriteIdsFor("count").size(), 2) << "acknowledged the second time";
}

TEST_F(RemoteClientTest, AWriteNeverGoesOutUnderAnotherUser)
{
    Start();
    SignIn("ann@example.com");
    const QString ann = client_->Accounts().CurrentUser().uid;
    server_->SetUp(false);
    ASSERT_TRUE(SpinUntil([&] { return !client_->Line().IsOnline(); }));
    ASSERT_TRUE(Await(client_->Db().Set(Path("notes/ann"), "kept")).status.IsOk());

    // Ann signs out and Bob signs in before the server is back: her write waits for her.
    client_->Accounts().SignOut();
    BringBack();
    SignIn("bob@example.com");
    Settle();
    EXPECT_TRUE(WriteIdsFor("notes/ann").isEmpty());
    EXPECT_EQ(server_->Value("notes/ann"), QJsonValue());
    // Bob's copy does not show Ann's data.
    EXPECT_EQ(Await(client_->Db().Read(Path("notes/ann"))).snapshot.Value(), QJsonValue());

    client_->Accounts().SignOut();
    SignIn("ann@example.com");
    EXPECT_EQ(client_->Accounts().CurrentUser().uid, ann);
    Settle();
    EXPECT_EQ(server_->Value("notes/ann"), QJsonValue("kept"));
}

TEST_F(RemoteClientTest, ASignInSwitchLetsNoWorkOfThePreviousAccountGoOutAsTheNewOne)
{
    Start();
    SignIn("bob@example.com");
    client_->Accounts().SignOut();
    SignIn("ann@example.com");
    Settle();

    // A transaction of Ann's has read and is deciding when Bob signs in on the phone.
    auto entered = std::make_shared<QSemaphore>();
    auto release = std::make_shared<QSemaphore>();
    auto transaction = client_->Db().RunTransaction(Path("counter"), [entered, release](const QJsonValue& current) {
        entered->release();
        release->acquire();
        return TransactionStep::Commit(current.toInt(0) + 1);
    });
    ASSERT_TRUE(SpinUntil([&] { return entered->available() > 0; }));
    auto bob = client_->Accounts().SignIn(Credential::Email("bob@example.com", "secret-pass"));
    // Ann writes and stores a run's picture while his sign-in is still under way.
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(64, 'p');
    const UploadResult up = Await(client_->Files().Upload("Session/r1.jpg", jpeg));
    ASSERT_TRUE(up.status.IsOk());
    ASSERT_TRUE(Await(client_->Db().Set(Path("runs/r1"), QJsonObject{{"picture", up.address}})).status.IsOk());
    release->release();

    // Her transaction fails to her, rather than being applied as Bob.
    const TransactionResult result = Await(transaction);
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.status.error, Error::Aborted) << qPrintable(result.status.ToString());
    ASSERT_TRUE(Await(bob).IsOk());
    Settle();
    EXPECT_EQ(server_->Value("counter"), QJsonValue());
    EXPECT_EQ(server_->Value("runs/r1"), QJsonValue()) << "her run waits for her";
    // Bob's own work starts clean.
    const TransactionResult his = Await(client_->Db().RunTransaction(
        Path("counter"), [](const QJsonValue& current) { return TransactionStep::Commit(current.toInt(0) + 10); }));
    EXPECT_TRUE(his.committed) << qPrintable(his.status.ToString());
    EXPECT_EQ(server_->Value("counter"), QJsonValue(10));

    // Back as Ann, her run and its picture go out as hers.
    client_->Accounts().SignOut();
    SignIn("ann@example.com");
    Settle();
    ASSERT_TRUE(SpinUntil([&] { return !server_->Value("runs/r1").isNull(); }));
    const QString address = server_->Value("runs/r1/picture").toString();
    ASSERT_TRUE(address.contains("/v1/files/")) << qPrintable(address);
    EXPECT_EQ(Await(client_->Files().Download(address)).bytes, jpeg);
}

TEST_F(RemoteClientTest, ReconnectsWithAGrowingCappedJitteredBackOff)
{
    Start();
    server_->SetUp(false);
    ASSERT_TRUE(SpinUntil([&] { return !waits_.isEmpty(); }));
    QList<int> waits;
    for (int attempt = 0; attempt < 12; ++attempt) {
        waits << RunWaits();
        ASSERT_TRUE(SpinUntil([&] { return !waits_.isEmpty(); })) << "no retry after attempt " << attempt;
    }
    ASSERT_EQ(waits.size(), 12);
    for (int i = 0; i < waits.size(); ++i) {
        const int ceiling = std::min(60000, 500 << i);
        EXPECT_GE(waits[i], ceiling / 2) << i;
        EXPECT_LE(waits[i], ceiling) << i;
    }
    EXPECT_GE(waits.last(), 30000) << "it reaches the cap";
    // Back: the next failure starts from the first wait again.
    BringBack();
    server_->SetUp(false);
    ASSERT_TRUE(SpinUntil([&] { return !waits_.isEmpty(); }));
    EXPECT_LE(waits_.first().ms, 500);
}

TEST_F(RemoteClientTest, ListenersAreRestoredAfterAReconnectAndHearWhatChangedMeanwhile)
{
    Start();
    server_->Write("board/a", 1);
    QObject context;
    QList<QJsonValue> values;
    QList<QString> added;
    client_->Db().ListenValue(Path("board/a"), &context, [&](const ValueEvent& e) { values << e.snapshot.Value(); });
    client_->Db().ListenChildren(Query(Path("board")), &context, [&](const ChildEvent& e) {
        if (e.type == ChildEventType::Added)
            added << e.snapshot.Key();
    });
    ASSERT_TRUE(SpinUntil([&] { return values.size() == 1 && added.size() == 1; }));

    server_->SetUp(false);
    ASSERT_TRUE(SpinUntil([&] { return !client_->Line().IsOnline(); }));
    server_->Write("board/a", 2);
    server_->Write("board/b", 3);
    BringBack();
    ASSERT_TRUE(SpinUntil([&] { return values.size() == 2 && added.size() == 2; }));
    EXPECT_EQ(values.last(), QJsonValue(2));
    EXPECT_EQ(added.last(), "b");
    // And they go on hearing the server.
    server_->Write("board/a", 4);
    ASSERT_TRUE(SpinUntil([&] { return values.size() == 3; }));
    EXPECT_EQ(values.last(), QJsonValue(4));
}

// The copy is emptied when someone signs in, but a listener of what everyone reads never hears
// it gone for a moment (the app would take its defaults for the configuration).
TEST_F(RemoteClientTest, ASignInLeavesTheListenersOnTheServersValue)
{
    Start();
    server_->Write("config/minimumVersion", "2.1");
    QObject context;
    QList<QJsonValue> heard;
    client_->Db().ListenValue(Path("config"), &context, [&](const ValueEvent& e) { heard << e.snapshot.Value(); });
    ASSERT_TRUE(SpinUntil([&] { return heard.size() == 1; }));
    SignIn("ann@example.com");
    server_->Write("config/minimumVersion", "2.2");
    ASSERT_TRUE(SpinUntil([&] { return heard.last() == QJsonValue(QJsonObject{{"minimumVersion", "2.2"}}); }));
    EXPECT_FALSE(heard.contains(QJsonValue())) << "never empty on the way";
}

// A sign-out ends at the server the listeners that heard as the account, and the client asks for
// them again as nobody: a listener of what everyone reads hears no failure on the way.
TEST_F(RemoteClientTest, ASignOutLeavesAListenerOfWhatEveryoneReadsListening)
{
    Start();
    SignIn("ann@example.com");
    server_->Write("config/minimumVersion", "2.1");
    QObject context;
    QList<ValueEvent> heard;
    client_->Db().ListenValue(Path("config"), &context, [&](const ValueEvent& e) { heard << e; });
    ASSERT_TRUE(SpinUntil([&] { return heard.size() == 1; }));
    client_->Accounts().SignOut();
    server_->Write("config/minimumVersion", "2.2");
    const QJsonValue later(QJsonObject{{"minimumVersion", "2.2"}});
    EXPECT_TRUE(SpinUntil([&] { return heard.last().snapshot.Value() == later; }));
    for (const ValueEvent& e : heard)
        EXPECT_TRUE(e.status.IsOk()) << e.status.ToString().toStdString();
}

TEST_F(RemoteClientTest, OfflineTheCopyAnswersWhatItHoldsAndNothingElse)
{
    Start();
    SignIn("ann@example.com");
    server_->Write("held/x", 7);
    ASSERT_EQ(Await(client_->Db().Read(Path("held"))).snapshot.Value(), QJsonValue(QJsonObject{{"x", 7}}));
    server_->SetUp(false);
    ASSERT_TRUE(SpinUntil([&] { return !client_->Line().IsOnline(); }));

    EXPECT_EQ(Await(client_->Db().Read(Path("held/x"))).snapshot.Value(), QJsonValue(7));
    EXPECT_EQ(Await(client_->Db().Read(Path("never-read"))).status.error, Error::Unavailable);
    QObject context;
    QList<ValueEvent> heldEvents, otherEvents;
    client_->Db().ListenValue(Path("held"), &context, [&](const ValueEvent& e) { heldEvents << e; });
    client_->Db().ListenValue(Path("never-read"), &context, [&](const ValueEvent& e) { otherEvents << e; });
    ASSERT_TRUE(SpinUntil([&] { return heldEvents.size() == 1 && otherEvents.size() == 1; }));
    EXPECT_TRUE(heldEvents.first().status.IsOk());
    EXPECT_EQ(otherEvents.first().status.error, Error::Unavailable);
    // A compare-and-set needs the server.
    const TransactionResult t = Await(client_->Db().RunTransaction(
        Path("held/x"), [](const QJsonValue& v) { return TransactionStep::Commit(v.toInt() + 1); }));
    EXPECT_EQ(t.status.error, Error::Unavailable);
    EXPECT_FALSE(t.committed);
}

TEST_F(RemoteClientTest, AStartWithNeitherServerNorCopyIsUnreachable)
{
    server_->SetUp(false);
    client_ = Make();
    const DependencyCheck check = Await(client_->CheckDependencies());
    EXPECT_EQ(check.status, DependencyStatus::ServerUnreachable);
    EXPECT_EQ(Await(client_->Db().Set(Path("a"), 1)).status.error, Error::Unavailable);
}

TEST_F(RemoteClientTest, ARefusedWriteIsToldAndTakenBackFromTheCopy)
{
    // A server with its rules, by which anyone reads the configuration and nobody writes it; the
    // client checks none, so that the server's verdict is the one heard.
    server_ = std::make_unique<SwitchedServer>(false);
    Start();
    SignIn("ann@example.com");
    QObject context;
    QList<QJsonValue> heard;
    client_->Db().ListenValue(Path("v2/System/Config/title"), &context,
                              [&](const ValueEvent& e) { heard << e.snapshot.Value(); });
    ASSERT_TRUE(SpinUntil([&] { return heard.size() == 1; }));
    QSignalSpy refused(&client_->Line(), &Connectivity::writeRefused);

    EXPECT_TRUE(Await(client_->Db().Set(Path("v2/System/Config/title"), "mine")).status.IsOk());
    ASSERT_TRUE(SpinUntil([&] { return refused.size() == 1; }));
    EXPECT_EQ(refused.first().first().toString(), "v2/System/Config/title");
    ASSERT_TRUE(SpinUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (QList<QJsonValue>{QJsonValue(), "mine", QJsonValue()}));
    EXPECT_EQ(Await(client_->Db().Read(Path("v2/System/Config/title"))).snapshot.Value(), QJsonValue());
}

TEST_F(RemoteClientTest, APictureTakenOfflineIsUploadedAndTheRunNamesItsServerAddress)
{
    Start();
    SignIn("ann@example.com");
    server_->SetUp(false);
    ASSERT_TRUE(SpinUntil([&] { return !client_->Line().IsOnline(); }));
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(64, 'p');
    const UploadResult up = Await(client_->Files().Upload("Session/r1.jpg", jpeg));
    ASSERT_TRUE(up.status.IsOk());
    ASSERT_TRUE(Await(client_->Db().Set(Path("runs/r1"), QJsonObject{{"picture", up.address}})).status.IsOk());
    // Shown here at once, from what waits to go.
    EXPECT_EQ(Await(client_->Files().Download(up.address)).bytes, jpeg);

    Restart();
    BringBack();
    Settle();
    ASSERT_TRUE(SpinUntil([&] { return !server_->Value("runs/r1").isNull(); }));
    const QString address = server_->Value("runs/r1/picture").toString();
    const QString files = QStringLiteral("http://127.0.0.1:%1/v1/files/").arg(server_->Port());
    ASSERT_TRUE(address.startsWith(files)) << qPrintable(address);
    EXPECT_EQ(HttpCall(server_->Port(), "GET", address.mid(address.indexOf("/v1/")).toStdString()).body, jpeg);
    EXPECT_EQ(Await(client_->Files().Download(address)).bytes, jpeg);
    EXPECT_EQ(Await(client_->Files().Download(up.address)).bytes, jpeg) << "the device's address still opens it";

    // A write that names the picture once it is there goes out with the server's address too.
    ASSERT_TRUE(Await(client_->Db().Set(Path("runs/r2"), QJsonObject{{"picture", up.address}})).status.IsOk());
    ASSERT_TRUE(SpinUntil([&] { return !server_->Value("runs/r2").isNull(); }));
    EXPECT_EQ(server_->Value("runs/r2/picture").toString(), address);
}

TEST(ServerAddress, OnlyLoopbackMayGoUnencrypted)
{
    const struct {
        const char* address;
        bool usable;
    } cases[] = {
        {"https://quorvalen.example", true}, {"wss://quorvalen.example:8443", true},
        {"http://127.0.0.1:8080", true},     {"ws://localhost:8080", true},
        {"ws://[::1]:8080", true},           {"http://quorvalen.example", false},
        {"ws://192.168.1.20:8080", false},   {"http://127.0.0.1.example", false},
        {"ftp://quorvalen.example", false},  {"quorvalen.example", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckServerAddress(QUrl(c.address)).isEmpty(), c.usable) << c.address;
}

} // namespace
