// quorvalen-server over its real sockets: the session of a device, and what it does with input
// that breaks the protocol's rules (each such connection ends alone; the others go on).
#include "TestPostgres.h"
#include "TestServer.h"

#include "backend/protocol/Wire.h"

#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <QUuid>

using namespace Backend;

namespace {

// Keeps just the error code, so tests compare the kind of refusal and not its wording. Replies to
// auth calls carry their status inside "result" and are decoded from there instead.
Error ErrorOf(const QJsonObject& reply)
{
    return Wire::DecodeStatus(reply.value("status")).error;
}

// Without a token the key is left out altogether, not sent empty; that is how a guest greets.
QJsonObject Hello(const QString& token = {})
{
    QJsonObject hello{{"op", "hello"}, {"version", Wire::kVersion}};
    if (!token.isEmpty())
        hello.insert("token", token);
    return hello;
}

// The caller picks the writeId because the server recognises a repeated write by it: two writes
// meant to be separate need two different ids.
QJsonObject Set(const QString& path, const QJsonValue& value, const QString& writeId)
{
    return {{"op", "write"}, {"writeId", writeId}, {"path", path}, {"set", value}};
}

QJsonObject Read(const QString& path)
{
    return {{"op", "read"}, {"query", Wire::Encode(Query(Path(path)))}};
}

// A device's text frame, masked as a client's is.
QByteArray MaskedFrame(const QJsonObject& request)
{
    const QByteArray payload = Wire::Frame(request);
    // Just the 7-bit and 16-bit length forms are written below; from 65536 bytes on a frame would
    // need the 64-bit form.
    Q_ASSERT(payload.size() < 65536);
    // 0x81 is the final-fragment bit 0x80 with opcode 1: a whole text message in a single frame.
    QByteArray frame(1, char(0x81));
    // The second byte holds the mask bit 0x80 and the length. Up to 125 the length stands for
    // itself; 126 says that two more bytes follow, high byte first. A payload of 4096 bytes
    // therefore gives 0xFE, 0x10, 0x00.
    if (payload.size() < 126) {
        frame += char(0x80 | payload.size());
    } else {
        frame += char(0x80 | 126);
        frame += char(payload.size() >> 8);
        frame += char(payload.size() & 0xFF);
    }
    // The WebSocket protocol wants client frames masked, and any four bytes will do as the key.
    // Each payload byte is XORed with the key byte at its index modulo 4, and the server undoes it
    // with the same XOR.
    const char mask[4] = {0x11, 0x22, 0x33, 0x44};
    frame.append(mask, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame += char(payload[i] ^ mask[i % 4]);
    return frame;
}

// Reads until `bytes` holds `size` bytes; false when the server sent no more within the wait.
bool Gather(QTcpSocket& socket, QByteArray& bytes, qsizetype size)
{
    // `size` is the total wanted in `bytes`, not an amount to add. A read may bring more than
    // that, and the surplus stays in the buffer for the next frame. The ten seconds apply to each
    // wait, so a server that trickles data can take longer overall.
    while (bytes.size() < size) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(10000))
            return false;
        bytes += socket.readAll();
    }
    return true;
}

// The server's next text frame (unmasked), taken from the front of `bytes`.
std::optional<QJsonObject> ServerFrame(QTcpSocket& socket, QByteArray& bytes)
{
    // Two bytes are the shortest header. The low seven bits of the second one are the length or,
    // as 126 or 127, the sign that a longer length field follows.
    if (!Gather(socket, bytes, 2))
        return std::nullopt;
    qsizetype header = 2;
    quint64 size = uchar(bytes[1]) & 0x7F;
    if (size == 126) {
        if (!Gather(socket, bytes, 4))
            return std::nullopt;
        // Network order, high byte first: 0x01 0x2C gives 1 << 8 | 44 = 300. The casts to uchar
        // keep bytes above 0x7F from turning negative.
        size = quint64(uchar(bytes[2])) << 8 | uchar(bytes[3]);
        header = 4;
    } else if (size == 127) {
        if (!Gather(socket, bytes, 10))
            return std::nullopt;
        // The marker 127 is thrown away before the eight length bytes are shifted in, the highest
        // first.
        size = 0;
        for (int i = 2; i < 10; ++i)
            size = size << 8 | uchar(bytes[i]);
        header = 10;
    }
    // Offsets count from the front of the buffer, so the wait covers the header as well as the
    // payload.
    if (!Gather(socket, bytes, header + qsizetype(size)))
        return std::nullopt;
    const auto frame = Wire::ParseFrame(bytes.mid(header, qsizetype(size)));
    // Takes away exactly this frame. Bytes of a following frame that came in the same read stay at
    // the front for the next call; without the removal the same reply would be returned again.
    bytes.remove(0, header + qsizetype(size));
    return frame;
}

} // namespace

// Works on a bare socket so that the upgrade request and the first frames leave in one write,
// which a client that waits for the 101 answer would never do. The frames must then be answered as
// if they had come after the handshake.
TEST(Server, FramesSentWithTheUpgradeRequestAreItsFirstRequests)
{
    TestServer server;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.Port());
    ASSERT_TRUE(socket.waitForConnected(10000));
    // All in one write, before the answer: a hello, a request larger than the socket's own read
    // buffer, and one more.
    QByteArray sent = QByteArray("GET ") + Wire::kSocketPath +
                      " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    QJsonObject hello = Hello();
    // Requests are numbered by hand here, since no WireClient does it; the replies are matched to
    // these numbers further down.
    hello.insert("id", 1);
    sent += MaskedFrame(hello);
    QJsonObject padded{{"id", 2}, {"op", "read"}, {"query", Wire::Encode(Query(Path("a")))}};
    // The 4000 characters also push the payload past 125 bytes, so this frame takes the 16-bit
    // length form. "pad" means nothing to a read, and the request is still answered.
    padded.insert("pad", QString(4000, QChar('x')));
    sent += MaskedFrame(padded);
    sent += MaskedFrame({{"id", 3}, {"op", "read"}, {"query", Wire::Encode(Query(Path("b")))}});
    socket.write(sent);
    ASSERT_TRUE(socket.waitForBytesWritten(10000));

    QByteArray received;
    qsizetype end = -1;
    // Asks for one byte more than is held, so each round waits for fresh data until the blank line
    // that ends the HTTP headers has arrived. A silent server fails the assertion and ends the
    // test instead of looping.
    while ((end = received.indexOf("\r\n\r\n")) < 0)
        ASSERT_TRUE(Gather(socket, received, received.size() + 1)) << "no answer to the upgrade";
    EXPECT_TRUE(received.startsWith("HTTP/1.1 101")) << received.left(end).constData();
    // What follows the four delimiter bytes may already be the start of the first reply frame, so
    // the rest of the buffer is kept.
    received.remove(0, end + 4);
    // Frames are read strictly in arrival order, so this checks the order of the replies as well
    // as that none is missing.
    for (qint64 id = 1; id <= 3; ++id) {
        const auto reply = ServerFrame(socket, received);
        ASSERT_TRUE(reply) << "no reply to request " << id;
        EXPECT_EQ(reply->value("re").toInteger(), id);
        EXPECT_TRUE(reply->contains("status"));
    }
}

TEST(Server, ASessionSpeaksAsItsSignInAndHearsItsListeners)
{
    TestServer server;
    WireClient phone(server.Port());
    const QString uid = phone.SignUp("ana@example.com");
    const QString runs = "v2/UserSessions/" + uid;

    // The same account on a second device, by the token; a listener there hears the first's writes.
    WireClient tablet(server.Port());
    // The token alone carries the sign-in over: the reply must name the same uid, and signedOut
    // stays false because the token was accepted.
    const QJsonObject resumed = tablet.Call(Hello(phone.Token()));
    EXPECT_EQ(Wire::DecodeUser(resumed.value("user")).uid, uid);
    EXPECT_FALSE(resumed.value("signedOut").toBool());
    const QJsonObject listening = tablet.Call({{"op", "listen"},
                                               {"listener", 3},
                                               {"children", true},
                                               {"query", Wire::Encode(Query(Path(runs)).OrderByKey())}});
    EXPECT_EQ(ErrorOf(listening), Error::None);
    // A listener's first push holds what is already there, here nothing. It has to be taken before
    // the phone writes, or the next NextPush would return it in place of the added child.
    const auto initial = tablet.NextPush();
    ASSERT_TRUE(initial);
    EXPECT_EQ(initial->value("listener").toInt(), 3);
    EXPECT_TRUE(initial->value("events").toArray().isEmpty());

    const QJsonObject written = phone.Call(Set(runs + "/r1", QJsonObject{{"score", 97}}, "w-1"));
    EXPECT_EQ(ErrorOf(written), Error::None);
    const auto added = tablet.NextPush();
    ASSERT_TRUE(added);
    const ChildEvent event = Wire::DecodeChildEvent(added->value("events").toArray().at(0));
    EXPECT_EQ(event.type, ChildEventType::Added);
    EXPECT_EQ(event.snapshot.Key(), "r1");
    // The value was written as an object at r1 and is read one level deeper, so the tree must have
    // taken it apart by key.
    EXPECT_EQ(tablet.Call(Read(runs + "/r1/score")).value("value"), QJsonValue(97));

    // A guest, and a token that is no sign-in, speak as nobody and are refused the account's data.
    WireClient guest(server.Port());
    // A token that is not accepted does not end the connection. The hello is answered with
    // signedOut set and no user, and the device goes on as a guest.
    const QJsonObject stranger = guest.Call(Hello("not-a-token"));
    EXPECT_TRUE(stranger.value("signedOut").toBool());
    EXPECT_TRUE(stranger.value("user").isNull());
    EXPECT_EQ(ErrorOf(guest.Call(Read(runs))), Error::PermissionDenied);
    EXPECT_EQ(ErrorOf(guest.Call(Set(runs + "/r2", 1, "g-1"))), Error::PermissionDenied);

    // Signing out on the phone leaves it nobody, and its listener of the account ends; the
    // tablet's sign-in is its own.
    phone.Call({{"op", "listen"}, {"listener", 9}, {"query", Wire::Encode(Query(Path(runs)))}});
    // Takes the first push of listener 9, so that the next one can only be the news of its end.
    ASSERT_TRUE(phone.NextPush());
    EXPECT_TRUE(phone.Call({{"op", "auth"}, {"call", "SignOut"}}).contains("result"));
    const auto ended = phone.NextPush();
    ASSERT_TRUE(ended);
    // A listener that ends is told so by a push under its own number with an error status, not by
    // a reply to some request.
    EXPECT_EQ(ended->value("listener").toInt(), 9);
    EXPECT_EQ(ErrorOf(*ended), Error::PermissionDenied);
    EXPECT_EQ(ErrorOf(phone.Call(Read(runs))), Error::PermissionDenied);
    // Shows that the tablet kept both its sign-in and its listener. Had the guest's refused r2
    // been applied after all, the push taken next would name r2 and not r3.
    EXPECT_EQ(ErrorOf(tablet.Call(Set(runs + "/r3", 3, "t-3"))), Error::None);
    const auto heard = tablet.NextPush();
    ASSERT_TRUE(heard);
    EXPECT_EQ(Wire::DecodeChildEvent(heard->value("events").toArray().at(0)).snapshot.Key(), "r3");
}

// Uses a compare-and-set because a repeat that was judged afresh would show. After the first write
// the counter is 1 and no longer null, so "expected" would not match and the reply would report a
// conflict. No conflict on the repeats means that the server answered them from the writeId.
TEST(Server, AWriteSentAgainIsAppliedOnce)
{
    TestServer server;
    WireClient phone(server.Port());
    const QString counter = "v2/UserSessions/" + phone.SignUp("ben@example.com") + "/counter";

    // A compare-and-set from nothing to 1, sent three times as a device does after a lost reply.
    QJsonObject increment{
        {"op", "write"}, {"writeId", "inc-1"}, {"path", counter}, {"set", 1}, {"expected", QJsonValue()}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject reply = phone.Call(increment);
        EXPECT_EQ(ErrorOf(reply), Error::None);
        EXPECT_FALSE(reply.value("conflict").toBool()) << "repeat " << i;
    }
    // A new id from 1 to 2 goes through once more; the first id still answers as it did.
    increment["writeId"] = "inc-2";
    increment["set"] = 2;
    // The expected value moves on with the counter: 1 is what the first write left behind, so this
    // one matches and stores 2.
    increment["expected"] = 1;
    EXPECT_FALSE(phone.Call(increment).value("conflict").toBool());
    EXPECT_EQ(phone.Call(Read(counter)).value("value"), QJsonValue(2));
}

TEST(Server, AFrameThatBreaksTheRulesClosesOnlyItsConnection)
{
    TestServer server;
    // The brackets alone nest to kMaxJsonDepth, and the object around them adds one level more, so
    // the frame lies just past the limit while still being well-formed JSON.
    const std::string deep = "{\"id\":1,\"op\":\"read\",\"query\":" + std::string(Wire::kMaxJsonDepth, '[') +
                             std::string(Wire::kMaxJsonDepth, ']') + "}";
    // The filler by itself is as long as the largest frame allowed; the JSON around it takes the
    // whole over the limit.
    const std::string huge = "{\"id\":1,\"op\":\"read\",\"pad\":\"" + std::string(Wire::kMaxFrameBytes, 'x') + "\"}";
    // `greeted` tells whether a proper hello goes first. It is false for rows about the very first
    // frame and true for rows whose rule can only be reached once the session is open.
    struct Case {
        const char* name;
        bool greeted;
        std::string frame;
        int closeCode;
    };
    // In WebSocket's close codes 1008 stands for a policy violation and 1009 for a message too
    // big. The last row alone expects 1009, because its size is the reason and not its content.
    const Case cases[] = {
        {"not JSON", false, "hello?", 1008},
        {"an array", false, "[1]", 1008},
        {"a request before hello", false, R"({"id":1,"op":"read","query":{}})", 1008},
        {"no number", true, R"({"op":"read","query":{}})", 1008},
        {"a number that is not whole", true, R"({"id":1.5,"op":"read","query":{}})", 1008},
        {"an unknown op", true, R"({"id":2,"op":"drop"})", 1008},
        {"a second hello", true, R"({"id":2,"op":"hello","version":1})", 1008},
        {"an unknown version", false, R"({"id":1,"op":"hello","version":99})", 1008},
        {"a write without its id", true, R"({"id":2,"op":"write","path":"a","set":1})", 1008},
        {"a write of two kinds", true, R"({"id":2,"op":"write","writeId":"w","path":"a","set":1,"raw":"1"})", 1008},
        {"malformed updates", true, R"({"id":2,"op":"write","writeId":"w","path":"a","updates":{"b":1}})", 1008},
        {"JSON too deep", true, deep, 1008},
        {"a frame too large", true, huge, 1009},
    };
    for (const Case& c : cases) {
        // Each row needs a connection of its own, as the row before ended its own. The server is
        // shared by all rows, so one that brought it down would make the following rows fail too.
        WireClient device(server.Port());
        if (c.greeted)
            device.Call(Hello());
        // The text goes out as it stands, without the numbering that Call gives a request, which
        // is what lets a row leave out or spoil the id.
        device.SendText(c.frame);
        EXPECT_TRUE(device.Ended()) << c.name;
        EXPECT_EQ(device.ClosedWith(), c.closeCode) << c.name;
    }
    // The server goes on for everyone else; bad content in a sound frame is only an error.
    WireClient device(server.Port());
    device.Call(Hello());
    // These three share one connection, which has to survive each error to answer the next: a path
    // with "..", a negative limit, and raw text that is not valid JSON.
    EXPECT_EQ(ErrorOf(device.Call({{"op", "read"}, {"query", QJsonObject{{"path", "a/../b"}}}})), Error::InvalidPath);
    EXPECT_EQ(ErrorOf(device.Call({{"op", "read"}, {"query", QJsonObject{{"path", "a"}, {"limit", -1}}}})),
              Error::InvalidQuery);
    EXPECT_EQ(ErrorOf(device.Call({{"op", "write"}, {"writeId", "w"}, {"path", "a"}, {"raw", "{'x'"}})),
              Error::InvalidData);
}

TEST(Server, AFloodOfRequestsOrListenersIsBounded)
{
    // Both limits are set low so that a handful of requests is enough to reach them.
    Server::Options limits;
    limits.maxPendingRequests = 8;
    limits.maxListeners = 3;
    TestServer server(limits);
    WireClient device(server.Port());
    device.Call(Hello());

    // Listeners 1 to 3 fill the allowance and stay in place; the fourth is refused with a status
    // while the connection goes on, as the requests after it show.
    for (int i = 1; i <= 4; ++i) {
        const QJsonObject reply =
            device.Call({{"op", "listen"}, {"listener", i}, {"query", Wire::Encode(Query(Path("v2/System/Config")))}});
        EXPECT_EQ(ErrorOf(reply), i <= 3 ? Error::None : Error::Unavailable) << "listener " << i;
    }

    // Requests behind a slow account call (a password is hashed slowly on purpose) pile up: past
    // the limit they are refused at once, and every reply still comes in order.
    QList<qint64> ids{device.Request(
        {{"op", "auth"}, {"call", "CreateUser"}, {"email", "cy@example.com"}, {"password", "correct-horse"}})};
    // Request sends without waiting for an answer, unlike Call, so these twenty reads can arrive
    // while the account call is still at work and fill the eight places.
    for (int i = 0; i < 20; ++i)
        ids.append(device.Request(Read("v2/System/Config")));
    int refused = 0;
    // Each comparison counts as 0 or 1. The replies are collected in the order of sending, the
    // slow account call's first.
    for (const qint64 id : ids)
        refused += ErrorOf(device.Reply(id)) == Error::Unavailable;
    // How many are refused depends on timing, so only bounds are checked. At least one refusal
    // shows that the limit works; fewer than 20 among the 21 requests shows that reads which found
    // a place were still served.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 20);

    // Far past it, the connection is closed.
    device.Request(
        {{"op", "auth"}, {"call", "CreateUser"}, {"email", "di@example.com"}, {"password", "correct-horse"}});
    // A hundred more requests go out with no reply collected, twelve times the limit of eight. At
    // that distance the server gives up on refusing one by one and closes with 1008.
    for (int i = 0; i < 100; ++i)
        device.Request(Read("v2/System/Config"));
    EXPECT_TRUE(device.Ended());
    EXPECT_EQ(device.ClosedWith(), 1008);
}

TEST(Server, AClientThatNeverReadsIsClosedAndTheOthersGoOn)
{
    Server::Options limits;
    // Less than a single value pushed below: 256 KB of room against chunks of 512 KB.
    limits.maxSendBytes = 256 * 1024;
    TestServer server(limits);
    WireClient sleeper(server.Port(), 4096);
    const QString uid = sleeper.SignUp("ed@example.com");
    const QString node = "v2/UserSessions/" + uid + "/big";
    // From here on the sleeper reads nothing until the check at the end, while its listener makes
    // each write to the node due to it as a push.
    sleeper.Call({{"op", "listen"}, {"listener", 1}, {"query", Wire::Encode(Query(Path(node)))}});

    WireClient writer(server.Port());
    // The writer takes over the sleeper's sign-in by its token, since the node belongs to that
    // account and a guest would be refused.
    writer.Call(Hello(sleeper.Token()));
    // The index is appended to the same filler, so each write changes the value and causes a push,
    // and the final read can tell the last write by its two closing digits.
    const QString chunk(512 * 1024, QLatin1Char('x'));
    // Each write is waited for. A server held up by the connection that does not read would show
    // here, as a missing or failed reply to the writer.
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(ErrorOf(writer.Call(Set(node, chunk + QString::number(i), "big-" + QString::number(i)))),
                  Error::None);
    EXPECT_EQ(writer.Call(Read(node)).value("value").toString().right(2), "31");
    // 16 MB of pushes were due; the sleeper had far less room, so it was closed on its way.
    EXPECT_TRUE(sleeper.Ended());
}

namespace {

// The way to the test cluster through a port of its own, shut (nothing listens there) until it is
// opened; then each connection is passed through to the cluster, on a thread of the door's own.
class Door final : public QThread {
public:
    // Finds a port by listening once without naming one, and notes the number. The probe closes at
    // the end of the constructor, so the port is known and can go into a database address while
    // connections to it are refused.
    Door(QString host, quint16 target) : host_(std::move(host)), target_(target)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port_ = probe.serverPort();
    }
    // quit ends the event loop in run, and wait holds until the thread has left it, because run
    // still uses the members destroyed next. On a door that was never opened both have nothing to
    // do.
    ~Door() override
    {
        quit();
        wait();
    }
    quint16 Port() const { return port_; }
    // Starts the thread and blocks until run has tried to listen. The semaphore also orders the
    // access to open_: the thread writes it before the release, and it is read here after the
    // acquire.
    bool Open()
    {
        start();
        listening_.acquire();
        return open_;
    }

protected:
    void run() override
    {
        // The listening server and its sockets are created inside run so that they belong to this
        // thread, whose event loop delivers their signals. Made in the constructor, they would
        // belong to the thread of the test.
        QTcpServer server;
        open_ = server.listen(QHostAddress::LocalHost, port_);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* in = server.nextPendingConnection()) {
                // The outgoing socket is a child of the incoming one, so deleting the incoming
                // socket frees the pair.
                auto* out = new QTcpSocket(in);
                // Joins one direction: bytes are copied as they arrive, and a hang-up on one side
                // is passed on to the other. It is called twice, once for each direction.
                const auto pass = [](QTcpSocket* from, QTcpSocket* to) {
                    QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
                    QObject::connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
                };
                // The device's bytes wait in its socket until the cluster answers.
                QObject::connect(out, &QTcpSocket::connected, in, [in, out, pass] {
                    pass(in, out);
                    pass(out, in);
                    // readyRead has already fired for bytes that came before the cluster answered
                    // and does not fire again for them, so they are moved by hand once. Without
                    // this the opening message of the database protocol could be stuck and both
                    // sides would wait.
                    out->write(in->readAll());
                });
                QObject::connect(in, &QTcpSocket::disconnected, in, &QObject::deleteLater);
                out->connectToHost(host_, target_);
            }
        });
        // Released whether or not listening worked; otherwise Open would block for ever on a
        // failure instead of returning false.
        listening_.release();
        exec();
    }

private:
    QString host_;
    quint16 target_;
    quint16 port_ = 0;
    bool open_ = false;
    QSemaphore listening_;
};

} // namespace

TEST(Server, AServerStartedWhileItsDatabaseIsDownAnswersNotReadyUntilItIsThere)
{
    REQUIRE_TEST_POSTGRES();
    // A fresh UUID names the database, so nothing left by another test or run is found in it.
    const QUrl database(TestPostgres::Database(QUuid::createUuid().toString()));
    ASSERT_FALSE(database.host().isEmpty()) << "the cluster is reached over TCP";
    Door door(database.host(), quint16(database.port()));
    // Same address with the port alone exchanged for the door's, so the server's connections are
    // refused until the door is opened and reach the real cluster afterwards.
    QUrl shut = database;
    shut.setPort(door.Port());
    Server::Options options;
    options.database = shut.toString();
    TestServer server(options);
    ASSERT_NE(server.Port(), 0) << "the server did not start";

    // Up, not ready: the tree and the accounts answer Unavailable, which a device asks again.
    EXPECT_EQ(HttpCall(server.Port(), "GET", "/health").status, 503);
    WireClient early(server.Port());
    early.Call(Hello());
    EXPECT_EQ(ErrorOf(early.Call(Read("v2/Config"))), Error::Unavailable);
    // An auth call answers with a "result" whose own status holds the error, so it is decoded with
    // DecodeAuthResult and not with ErrorOf.
    const QJsonObject refused =
        early.Call({{"op", "auth"}, {"call", "CreateUser"}, {"email", "al@example.com"}, {"password", "long-pass"}});
    EXPECT_EQ(Wire::DecodeAuthResult(refused.value("result")).status.error, Error::Unavailable);

    ASSERT_TRUE(door.Open());
    // Each part finds the database on its next try; a device asks again meanwhile, as this does.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto again = [&](const std::function<bool()>& answered) {
        bool done = answered();
        while (!done && std::chrono::steady_clock::now() < until)
            done = answered();
        return done;
    };
    ASSERT_TRUE(again([&] { return HttpCall(server.Port(), "GET", "/health").status == 200; }))
        << "the server did not find its database";
    // Both are declared outside the lambda so that they keep what the last attempt brought; the
    // picture upload further down needs the token.
    AuthResult made;
    QString token;
    ASSERT_TRUE(again([&] {
        const QJsonObject reply = early.Call(
            {{"op", "auth"}, {"call", "CreateUser"}, {"email", "al@example.com"}, {"password", "long-pass"}});
        made = Wire::DecodeAuthResult(reply.value("result"));
        token = reply.value("token").toString();
        // Stops at any outcome but Unavailable. A real failure thus ends the wait at once and is
        // reported by the assertion that follows, not hidden behind retries.
        return made.status.error != Error::Unavailable;
    }));
    ASSERT_TRUE(made.IsOk()) << qPrintable(made.message);
    const QString run = "v2/UserSessions/" + made.user.uid + "/r1";
    EXPECT_EQ(ErrorOf(early.Call(Set(run, QJsonObject{{"score", 9}}, "w-1"))), Error::None);
    EXPECT_EQ(early.Call(Read(run + "/score")).value("value"), QJsonValue(9));
    HttpAnswer stored;
    // The picture store is asked again on its own, because it may find the database later than the
    // accounts did. Over HTTP the same "not yet" is status 503.
    ASSERT_TRUE(again([&] {
        stored = HttpCall(server.Port(), "PUT", "/v1/files/Session/r1.jpg", JpegBytes(), token);
        return stored.status != 503;
    }));
    EXPECT_EQ(stored.status, 200) << stored.body.constData();
}

// The pictures of one server on SQLite (a folder), or of two servers on one PostgreSQL (a table),
// where every picture stored through one is served by the other.
class Pictures : public ::testing::TestWithParam<bool> {
protected:
    // On PostgreSQL both servers get the same options and so the same database, which is what lets
    // one serve the other's pictures. With the parameter false second_ stays null and a single
    // server plays both parts.
    void SetUp() override
    {
        Server::Options options;
        if (GetParam()) {
            REQUIRE_TEST_POSTGRES();
            options.database = TestPostgres::Database(QUuid::createUuid().toString());
            ASSERT_FALSE(options.database.isEmpty());
            second_ = std::make_unique<TestServer>(options);
        }
        first_ = std::make_unique<TestServer>(options);
    }
    // Where pictures are stored, and where they are fetched.
    TestServer& Storer() { return *first_; }
    // Falls back to the first server when there is no second, so the test bodies are the same for
    // either store.
    TestServer& Fetcher() { return second_ ? *second_ : *first_; }

private:
    std::unique_ptr<TestServer> first_, second_;
};

// The parameter is turned into a readable name, so a failure says which store it happened on.
INSTANTIATE_TEST_SUITE_P(Stores, Pictures, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TwoServersOnPostgres" : "Sqlite"; });

TEST_P(Pictures, AreJpegsOfSignedInUsersAtAddressesThatNameNothing)
{
    TestServer& storer = Storer();
    TestServer& server = Fetcher();
    WireClient owner(storer.Port());
    const QString uid = owner.SignUp("fay@example.com");
    WireClient other(server.Port());
    other.SignUp("gus@example.com");

    const QByteArray jpeg = JpegBytes(4096);
    const HttpAnswer stored = HttpCall(storer.Port(), "PUT", "/v1/files/Session/run-7.jpg", jpeg, owner.Token());
    ASSERT_EQ(stored.status, 200) << stored.body.constData();
    const QString address = stored.Json().value("address").toString();
    // The address carries the port of the server that stored the picture and then exactly 32
    // hexadecimal digits: neither the file name nor the user can be read from it.
    const QRegularExpression random(
        QStringLiteral("^http://127\\.0\\.0\\.1:%1/v1/files/[0-9a-f]{32}$").arg(storer.Port()));
    EXPECT_TRUE(random.match(address).hasMatch()) << qPrintable(address);
    EXPECT_FALSE(address.contains("run-7") || address.contains(uid));
    const std::string target = address.mid(address.indexOf("/v1/")).toStdString();

    EXPECT_EQ(HttpCall(server.Port(), "GET", target, {}, owner.Token()).body, jpeg);
    // An existing picture gives 403 to another user and to a request without a token, while an
    // address that was never given out gives its asker 404.
    EXPECT_EQ(HttpCall(server.Port(), "GET", target, {}, other.Token()).status, 403);
    EXPECT_EQ(HttpCall(server.Port(), "GET", target).status, 403);
    EXPECT_EQ(HttpCall(server.Port(), "GET", "/v1/files/0123456789abcdef0123456789abcdef", {}, owner.Token()).status,
              404);
    // Stored again, through either server, the address stays.
    EXPECT_EQ(HttpCall(server.Port(), "PUT", "/v1/files/Session/run-7.jpg", jpeg, owner.Token())
                  .Json()
                  .value("address")
                  .toString()
                  .section('/', -1),
              address.section('/', -1));

    struct Case {
        const char* name;
        std::string target;
        QByteArray body;
        bool signedIn;
        int status;
    };
    // The rows are sent to the fetching server. The second body is one byte over kMaxPictureBytes,
    // so it tests the exact edge. In the fourth, %2e is an encoded dot: the path is harmless to
    // look at and climbs only once it is decoded.
    const Case cases[] = {
        {"not a JPEG", "/v1/files/Session/a.jpg", QByteArray(4096, 'p'), true, 415},
        {"over 5 MB", "/v1/files/Session/b.jpg", JpegBytes(Wire::kMaxPictureBytes + 1), true, 413},
        {"a path that climbs", "/v1/files/Session/../../escape.jpg", jpeg, true, 400},
        {"a climb in disguise", "/v1/files/Session/%2e%2e/escape.jpg", jpeg, true, 400},
        {"an absolute path", "/v1/files//etc/escape.jpg", jpeg, true, 400},
        {"someone else's picture", "/v1/files/Session/run-7.jpg", jpeg, false, 403},
        {"without a sign-in", "/v1/files/Session/c.jpg", jpeg, false, 403},
    };
    for (const Case& c : cases) {
        // signedIn means "as the owner". When it is false the run-7 row uses the other user's
        // token, to try a picture that belongs to someone else, and the remaining row sends none
        // at all.
        const QString token =
            !c.signedIn ? (c.target.find("run-7") != std::string::npos ? other.Token() : QString()) : owner.Token();
        EXPECT_EQ(HttpCall(server.Port(), "PUT", c.target, c.body, token).status, c.status) << c.name;
    }
    // The status alone would not show a file written before the refusal, so the data folder of
    // each server is looked at as well.
    for (const TestServer* one : {&storer, &server})
        EXPECT_FALSE(QFile::exists(QDir(one->DataDir()).filePath("escape.jpg")));
    EXPECT_EQ(HttpCall(server.Port(), "GET", target, {}, owner.Token()).body, jpeg);
    EXPECT_EQ(HttpCall(server.Port(), "GET", "/health").status, 200);
}

// A post's picture is stored under the post's id before the post, then read as the post is: the
// file rules look at the stored tree, on either store and from either server.
TEST_P(Pictures, APostsPictureIsReadAsItsPostAndStoredByItsPosterOnly)
{
    // The poster talks to the storing server and the other two to the fetching one. On PostgreSQL
    // what one server wrote must therefore decide what the other allows.
    WireClient poster(Storer().Port()), follower(Fetcher().Port()), stranger(Fetcher().Port());
    const QString p = poster.SignUp("pat@example.com"), f = follower.SignUp("fay@example.com");
    stranger.SignUp("sam@example.com");
    // An update write from the root: the path is empty and the keys are full paths, so entries in
    // different branches change in one request.
    const auto update = [](WireClient& who, const QString& id, const Updates& updates) {
        return ErrorOf(who.Call({{"op", "write"}, {"writeId", id}, {"path", ""}, {"updates", Wire::Encode(updates)}}));
    };
    // The follower asks, the poster accepts.
    ASSERT_EQ(update(follower, "ask",
                     {{"v2/FollowData/" + f + "/" + p + "/followerOf", 1},
                      {"v2/FollowData/" + p + "/" + f + "/followedBy", 1}}),
              Error::None);
    // Both sides of the relation go from 1, asked, to 2, accepted. Each step writes the follower's
    // entry and the poster's together, so the two agree throughout.
    ASSERT_EQ(update(poster, "accept",
                     {{"v2/FollowData/" + p + "/" + f + "/followedBy", 2},
                      {"v2/FollowData/" + f + "/" + p + "/followerOf", 2}}),
              Error::None);

    const QByteArray jpeg = JpegBytes(2048);
    // Maps each post's id to the path its picture is fetched by, without host and port.
    std::map<QString, std::string> address;
    for (const auto& [id, visibility] :
         {std::pair{QStringLiteral("friends"), 1}, {QStringLiteral("open"), 0}, {QStringLiteral("hidden"), 2}}) {
        // The picture has to go first because the post carries its address in imageUrl. Until the
        // post is written there is none whose rules could apply to the picture.
        const std::string path = ("/v1/files/Post/" + id + ".jpg").toStdString();
        const HttpAnswer stored = HttpCall(Storer().Port(), "PUT", path, jpeg, poster.Token());
        ASSERT_EQ(stored.status, 200) << stored.body.constData();
        const QString at = stored.Json().value("address").toString();
        address[id] = at.mid(at.indexOf("/v1/")).toStdString();
        const QJsonObject post{{"_id", id},      {"userID", p},        {"visibility", visibility},
                               {"name", "Draw"}, {"_createdAt", 1000}, {"commentCount", 0},
                               {"imageUrl", at}};
        ASSERT_EQ(update(poster, "post-" + id, {{"v2/Posts/" + p + "/" + id, post}}), Error::None) << qPrintable(id);
    }

    // {post, follower, stranger}: the post's own reading rules, the poster reads all.
    const struct {
        QString id;
        int follower, stranger;
    } seen[] = {{"friends", 200, 403}, {"open", 200, 200}, {"hidden", 403, 403}};
    for (const auto& s : seen) {
        const std::string& at = address[s.id];
        EXPECT_EQ(HttpCall(Fetcher().Port(), "GET", at, {}, poster.Token()).body, jpeg) << qPrintable(s.id);
        EXPECT_EQ(HttpCall(Fetcher().Port(), "GET", at, {}, follower.Token()).status, s.follower) << qPrintable(s.id);
        EXPECT_EQ(HttpCall(Fetcher().Port(), "GET", at, {}, stranger.Token()).status, s.stranger) << qPrintable(s.id);
        // Even the open post's picture needs a sign-in: without a token the answer is 403 for all
        // three.
        EXPECT_EQ(HttpCall(Fetcher().Port(), "GET", at).status, 403) << qPrintable(s.id);
    }

    // Only the poster replaces it, even for one who may read it; a picture before its post is its
    // first storer's.
    const QByteArray hostile = JpegBytes(1024);
    EXPECT_EQ(HttpCall(Fetcher().Port(), "PUT", "/v1/files/Post/open.jpg", hostile, follower.Token()).status, 403);
    EXPECT_EQ(HttpCall(Fetcher().Port(), "PUT", "/v1/files/Post/open.jpg", hostile, stranger.Token()).status, 403);
    EXPECT_EQ(HttpCall(Storer().Port(), "PUT", "/v1/files/Post/open.jpg", jpeg, poster.Token()).status, 200);
    // No post with this id exists. The stranger stores first and is accepted; the follower's
    // attempt that comes second is refused.
    EXPECT_EQ(HttpCall(Fetcher().Port(), "PUT", "/v1/files/Post/unborn.jpg", jpeg, stranger.Token()).status, 200);
    EXPECT_EQ(HttpCall(Fetcher().Port(), "PUT", "/v1/files/Post/unborn.jpg", hostile, follower.Token()).status, 403);
    // The refused bodies were 1024 bytes and the poster's 2048, so a replacement that had gone
    // through in spite of its 403 would show here.
    EXPECT_EQ(HttpCall(Fetcher().Port(), "GET", address["open"], {}, stranger.Token()).body, jpeg);
}

TEST(Server, SigtermStopsCleanlyAndKeepsWhatWasAcknowledged)
{
    QTemporaryDir data;
    // Port 0 lets the system choose, so the real port is read from the first line the program
    // prints: "listening on 4711" gives its third word, 4711. Waiting for that line also ensures
    // that the server is listening before a client connects.
    auto start = [&data](QProcess& process) {
        process.start(QUORVALEN_SERVER_BINARY, {"--port", "0", "--data-dir", data.path()});
        EXPECT_TRUE(process.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        EXPECT_TRUE(line.startsWith("listening on ")) << qPrintable(line);
        return quint16(line.section(' ', 2).toUInt());
    };
    QString token, node;
    {
        // The inner block ends the first process before another is started on the same data
        // folder. The process is declared before its client, so the client goes first on the way
        // out.
        QProcess process;
        WireClient phone(start(process));
        node = "v2/UserSessions/" + phone.SignUp("hal@example.com") + "/r1";
        token = phone.Token();
        EXPECT_EQ(ErrorOf(phone.Call(Set(node, 42, "w-1"))), Error::None);
        process.terminate(); // SIGTERM
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(phone.Ended());
        // Nothing secret reaches the log.
        EXPECT_FALSE(process.readAllStandardError().contains(token.toUtf8()));
    }
    QProcess again;
    WireClient phone(start(again));
    // The token was issued by the first process, so the second can only know it from the data
    // folder: sign-ins outlast a restart just as the tree does.
    EXPECT_EQ(Wire::DecodeUser(phone.Call(Hello(token)).value("user")).IsNone(), false);
    EXPECT_EQ(phone.Call(Read(node)).value("value"), QJsonValue(42));
    again.terminate();
    EXPECT_TRUE(again.waitForFinished(10000));
}

TEST(Server, TlsFromCertificateFilesCarriesEveryConnection)
{
    QTemporaryDir keys;
    const QString cert = QDir(keys.path()).filePath("cert.pem"), key = QDir(keys.path()).filePath("key.pem");
    QProcess openssl;
    // Makes a self-signed certificate for localhost, valid for a day; -nodes leaves the key
    // without a passphrase, so the server can load it unattended. The test needs an openssl
    // program on the path.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                              "-keyout", key, "-out", cert});
    ASSERT_TRUE(openssl.waitForFinished(30000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().constData();

    Server::Options options;
    options.tlsCert = cert;
    options.tlsKey = key;
    TestServer server(options);
    // No authority vouches for a self-signed certificate, so the check is handed the certificate
    // itself.
    EXPECT_EQ(HttpsHealth(server.Port(), cert), 200);
    // Plain text on the same port is not spoken to.
    EXPECT_EQ(HttpCall(server.Port(), "GET", "/health").status, 0);
}

TEST(Server, AResetByItsMailLinkEndsTheSignInsStillOpen)
{
    TestServer server;
    WireClient phone(server.Port());
    phone.SignUp("ivy@example.com");
    WireClient tablet(server.Port());
    // The tablet shares the account but takes no part in the reset, so what it hears later must
    // come from the server unasked.
    tablet.Call(Hello(phone.Token()));
    EXPECT_TRUE(
        phone.Call({{"op", "auth"}, {"call", "SendPasswordReset"}, {"email", "ivy@example.com"}}).contains("result"));

    // The mail waits in the accounts' outbox; its link's code opens the server's page.
    QString code;
    {
        // The connection has a name of its own, and the block around it destroys the query and the
        // handle before removeDatabase, which Qt requires for a connection that is no longer in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "outbox");
        db.setDatabaseName(QDir(server.DataDir()).filePath("accounts.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The highest id is the newest mail, the one the reset call has just put there.
        ASSERT_TRUE(q.exec("SELECT text FROM outbox ORDER BY id DESC LIMIT 1") && q.next());
        // The match stops at the first character outside the set, such as "&" or a space. "%" is
        // in the set, so an encoded code stays encoded and can go unchanged into the address and
        // the form below.
        code = QRegularExpression("code=([A-Za-z0-9_%-]+)").match(q.value(0).toString()).captured(1);
    }
    QSqlDatabase::removeDatabase("outbox");
    ASSERT_FALSE(code.isEmpty());
    const std::string page = "/v1/reset-password?code=" + code.toStdString();
    // Opening the page does not use up the code, as the POST with the same code still succeeds.
    EXPECT_EQ(HttpCall(server.Port(), "GET", page).status, 200);
    EXPECT_EQ(HttpCall(server.Port(), "POST", "/v1/reset-password",
                       "code=" + code.toUtf8() + "&password=brand-new-pass&confirm=brand-new-pass", {},
                       "application/x-www-form-urlencoded")
                  .status,
              200);

    // This push concerns the whole session and names no listener. The connection itself stays
    // open, and the read after it is answered as a guest's.
    const auto ended = tablet.NextPush();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->value("push").toString(), "signedOut");
    EXPECT_EQ(ErrorOf(tablet.Call(Read("v2/UserSessions/x"))), Error::PermissionDenied);
}
