/*
 * Checks how pictures are uploaded, fetched and kept in memory by the storage service, and which
 * addresses it refuses. Uploads go to a file storage and web addresses to a PictureWeb; FakeWeb
 * and SilentFiles stand in for these where a test must decide when, or whether, an answer comes. A
 * callback checked straight after a call proves an answer from memory or an instant refusal, while
 * Until() marks an answer that arrives later. Remaking the service between steps drops what it
 * holds in memory, so the next request has to go to the stored file.
 */
#include "DataFixture.h"

#include "data/storage/PictureWeb.h"
#include "data/storage/StorageManager.h"

#include <QBuffer>
#include <QFile>
#include <QPromise>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// The default size is the 40 by 30 that the tests later expect of a fetched picture.
QImage Filled(QColor colour, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Encodes in memory, to serve as the body of a web answer.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A web whose answers the test gives, one request at a time.
class FakeWeb final : public PictureWeb {
public:
    // QPromise can be moved but not copied; the shared pointer lets the vector hold it while Get()
    // still uses it.
    struct Request {
        QUrl url;
        std::shared_ptr<QPromise<WebAnswer>> promise;
    };
    // Records the request and returns a future that stays open until Answer(). The byte limit is
    // ignored here, so only the test with the real network web covers it.
    QFuture<WebAnswer> Get(const QUrl& url, qint64) override
    {
        auto promise = std::make_shared<QPromise<WebAnswer>>();
        promise->start();
        requests.push_back({url, promise});
        return promise->future();
    }
    // The index counts Get() calls from 0 over all addresses, including those left unanswered. A
    // request that was never made throws in at(), and each one can be answered only once.
    void Answer(size_t i, WebAnswer answer)
    {
        requests.at(i).promise->addResult(std::move(answer));
        requests.at(i).promise->finish();
    }
    // Never shrinks, so its size is the number of downloads started so far.
    std::vector<Request> requests;
};

// A storage whose uploads never answer.
class SilentFiles final : public Backend::FileStorage {
public:
    // The promise has to be kept: a QPromise destroyed before it finishes cancels its future, and
    // the upload would then end instead of staying silent.
    QFuture<Backend::UploadResult> Upload(const QString& path, const QByteArray&) override
    {
        paths.push_back(path);
        auto promise = std::make_shared<QPromise<Backend::UploadResult>>();
        promise->start();
        pending.push_back(promise);
        return promise->future();
    }
    // A default-made QFuture holds no result, so this storage suits tests that only upload.
    QFuture<Backend::DownloadResult> Download(const QString&) override { return {}; }
    QFuture<Backend::WriteResult> Remove(const QString&) override { return {}; }
    bool IsOwnAddress(const QString&) const override { return false; }
    std::vector<QString> paths;
    std::vector<std::shared_ptr<QPromise<Backend::UploadResult>>> pending;
};

} // namespace

class StorageTest : public DataFixture {
protected:
    void SetUp() override { Ready(); }
    // Asks for the instance on each call because RemakeInstance() replaces it; a reference kept
    // across that would point at the old one.
    StorageManager& Storage() { return *StorageManager::Instance(); }
    // The service takes ownership of the web. The returned reference is good only while the
    // service keeps it, so not after another SetWeb() or a remake.
    FakeWeb& UseFakeWeb()
    {
        auto web = std::make_unique<FakeWeb>();
        FakeWeb& fake = *web;
        Storage().SetWeb(std::move(web));
        return fake;
    }
    // Stores under the Session type and waits for the answer. The outer optional says whether the
    // callback came, the inner one whether there is an address; a missing callback fails the
    // expectation and also returns none.
    std::optional<QString> Store(const QImage& picture, const QString& id)
    {
        std::optional<std::optional<QString>> answer;
        Storage().StorePicture(picture, id, StorageManager::PictureType::Session, nullptr,
                               [&](const std::optional<QString>& address) { answer = address; });
        EXPECT_TRUE(Until([&] { return answer.has_value(); }, 0));
        return answer.value_or(std::nullopt);
    }
};

TEST_F(StorageTest, AnUploadIsAJpegAtItsPlaceAndIsAnsweredFromMemory)
{
    const auto address = Store(Filled(Qt::red), QStringLiteral("abc"));
    // The address is built from type and id: Session and abc give /Session/abc.jpg, and the file
    // lies at the same place below the files folder.
    ASSERT_EQ(address, QStringLiteral("quorvalen-file:/Session/abc.jpg"));
    QFile file(t.dataDir() + QStringLiteral("/files/Session/abc.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // JPEG data starts with these three bytes, so the picture was encoded on the way and not
    // stored as given.
    EXPECT_TRUE(file.readAll().startsWith("\xFF\xD8\xFF"));

    // Kept as its JPEG bytes, and answered at once without a download.
    auto entry = Storage().CachedEntry(QUrl(*address));
    ASSERT_TRUE(entry && entry->isFinished);
    EXPECT_TRUE(entry->encoded.startsWith("\xFF\xD8\xFF"));
    QImage shown;
    // The size is checked right after the call, without waiting, so the callback must have run
    // inside it.
    Storage().GetPicture(*address, nullptr, [&](const QImage& p) { shown = p; });
    ASSERT_EQ(shown.size(), QSize(40, 30));
    // JPEG is lossy, so the colour at the centre is compared with a threshold and not exactly.
    EXPECT_GT(qRed(shown.pixel(20, 15)), 200);

    // A new upload to the same address replaces the picture in memory too.
    EXPECT_EQ(Store(Filled(Qt::blue), QStringLiteral("abc")), address);
    Storage().GetPicture(*address, nullptr, [&](const QImage& p) { shown = p; });
    EXPECT_GT(qBlue(shown.pixel(20, 15)), 200);
    // Little red left means that the first picture is gone from memory, not only from the folder.
    EXPECT_LT(qRed(shown.pixel(20, 15)), 60);

    // A fresh service (as after a restart) fetches it from the data folder.
    StorageManager::RemakeInstance();
    t.Step();
    QImage fetched;
    Storage().GetPicture(*address, nullptr, [&](const QImage& p) { fetched = p; });
    // Memory is empty after the remake, so this answer has to be waited for.
    ASSERT_TRUE(Until([&] { return !fetched.isNull(); }));
    EXPECT_EQ(fetched.size(), QSize(40, 30));
}

TEST_F(StorageTest, RequestsForOneAddressShareOneDownloadAndAFailureStays)
{
    FakeWeb& web = UseFakeWeb();
    const QString address = QStringLiteral("https://pictures.example/p/1.png");
    QImage first, second;
    int answers = 0;
    // Both requests are made before any answer exists, so the second has to join the download
    // already under way.
    Storage().GetPicture(address, nullptr, [&](const QImage& p) { first = p, ++answers; });
    Storage().GetPicture(address, nullptr, [&](const QImage& p) { second = p, ++answers; });
    ASSERT_EQ(web.requests.size(), 1u);
    EXPECT_EQ(web.requests[0].url, QUrl(address));
    web.Answer(0, {Png(Filled(Qt::green)), {}});
    ASSERT_TRUE(Until([&] { return answers == 2; }));
    EXPECT_EQ(first.size(), QSize(40, 30));
    EXPECT_EQ(second, first);

    // Later requests come from memory; a forced refresh downloads again.
    Storage().GetPicture(address, nullptr, [&](const QImage& p) { EXPECT_FALSE(p.isNull()); });
    EXPECT_EQ(web.requests.size(), 1u);
    // The last argument forces a new download. This request, index 1, is left unanswered, so the
    // next address gets index 2.
    Storage().GetPicture(
        address, nullptr, [](const QImage&) {}, true);
    EXPECT_EQ(web.requests.size(), 2u);

    // A failed download answers none, now and for the rest of the run.
    const QString broken = QStringLiteral("http://pictures.example/gone.jpg");
    bool failed = false;
    Storage().GetPicture(broken, nullptr, [&](const QImage& p) { failed = p.isNull(); });
    web.Answer(2, {{}, QStringLiteral("404")});
    ASSERT_TRUE(Until([&] { return failed; }));
    bool again = false;
    // Checked without waiting: the failure itself is remembered, and the request count stays at 3.
    Storage().GetPicture(broken, nullptr, [&](const QImage& p) { again = p.isNull(); });
    EXPECT_TRUE(again);
    EXPECT_EQ(web.requests.size(), 3u);

    // Bytes that are no picture, or a picture beyond the bounds, are none as well.
    const QString huge = QStringLiteral("http://pictures.example/huge.png");
    bool refused = false;
    Storage().GetPicture(huge, nullptr, [&](const QImage& p) { refused = p.isNull(); });
    // One bit per pixel keeps this picture near 2 MB in memory, where 32 bits would take about 67
    // MB.
    web.Answer(3, {Png(QImage(4097, 4097, QImage::Format_Mono)), {}});
    ASSERT_TRUE(Until([&] { return refused; }));
    // The refused picture still has an entry, but one without bytes.
    EXPECT_TRUE(Storage().CachedEntry(QUrl(huge))->encoded.isEmpty());

    // An answer for a receiver that is gone is not delivered.
    {
        // Destroyed at the end of the block, while its download is still open.
        QObject receiver;
        Storage().GetPicture(QStringLiteral("http://pictures.example/late.png"), &receiver,
                             [](const QImage&) { ADD_FAILURE() << "answered after its receiver"; });
    }
    // The download itself goes on without its receiver, so it can be answered; the step gives a
    // wrong delivery the chance to happen and fail the test.
    web.Answer(4, {Png(Filled(Qt::white)), {}});
    t.Step();
}

TEST_F(StorageTest, AddressesOutsideTheRulesAnswerNoneAtOnce)
{
    FakeWeb& web = UseFakeWeb();
    // Covers blank text, text without a scheme, schemes that are not accepted, the storage's own
    // scheme with a host, and a web address without one.
    const char* refused[] = {"",
                             "   ",
                             "no address at all",
                             "file:///etc/passwd",
                             "ftp://pictures.example/a.jpg",
                             "data:image/png;base64,iVBORw0KGgo=",
                             "quorvalen-file://elsewhere/Session/a.jpg",
                             "http:///no-host.jpg"};
    for (const char* text : refused) {
        bool answered = false;
        // Only a null picture delivered inside the call sets the flag, so silence fails as well.
        Storage().GetPicture(QString::fromUtf8(text), nullptr, [&](const QImage& p) { answered = p.isNull(); });
        EXPECT_TRUE(answered) << text;
    }
    EXPECT_TRUE(web.requests.empty());

    // Starts as true so that a callback that never comes fails the check.
    bool sprite = true;
    Storage().GetSprite(QStringLiteral(" "), nullptr, [&](const std::optional<Sprite>& s) { sprite = s.has_value(); });
    EXPECT_FALSE(sprite);
    // An empty QUrl gets no callback at all, unlike the empty string above, which is answered with
    // a null picture.
    Storage().GetPicture(QUrl(), nullptr, [](const QImage&) { ADD_FAILURE() << "an empty address answered"; });

    // A picture that is there comes as a sprite of itself, turned about its centre.
    const auto address = Store(Filled(Qt::gray, QSize(8, 4)), QStringLiteral("s1"));
    ASSERT_TRUE(address);
    std::optional<Sprite> shown;
    Storage().GetSprite(*address, nullptr, [&](const std::optional<Sprite>& s) { shown = s; });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rect, QRectF(0, 0, 8, 4));
    // The pivot is a fraction of the size, not a pixel position.
    EXPECT_EQ(shown->pivot, QPointF(0.5, 0.5));
    // An 8 by 4 picture at width 100 is 100 * 4 / 8 = 50 high. With 40 as the third argument the
    // height is that of width 40, so 20, and an empty size gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(ImageExtensions::GetDesiredHeight(shown->texture.size(), 100), 50);
    EXPECT_DOUBLE_EQ(ImageExtensions::GetDesiredHeight(shown->texture.size(), 100, 40), 20);
    EXPECT_DOUBLE_EQ(ImageExtensions::GetDesiredHeight(QSizeF(0, 0), 100), 0);
}

TEST_F(StorageTest, AnUploadFailsOnABadIdOrWithNoAnswerInTenSeconds)
{
    // The service gets a bare pointer, so this object stays the test's own.
    SilentFiles files;
    Storage().SetStorage(&files);
    for (const char* id : {"", "a/b", "../up", "a b"}) {
        bool answered = false;
        // A start value that is not none, so that a delivered none can be told from no callback.
        std::optional<QString> address = QStringLiteral("unset");
        Storage().StorePicture(Filled(Qt::red), QString::fromUtf8(id), StorageManager::PictureType::Session, nullptr,
                               [&](const std::optional<QString>& a) { answered = true, address = a; });
        // Unlike a refused GetPicture(), a refused upload is answered only on a later step, so
        // callers can count on StorePicture() returning first.
        EXPECT_FALSE(answered) << "answered inside the call";
        t.Step();
        EXPECT_TRUE(answered) << id;
        EXPECT_FALSE(address) << id;
    }
    // The ids were refused before the storage was asked for anything.
    EXPECT_TRUE(files.paths.empty());

    bool answered = false;
    std::optional<QString> address = QStringLiteral("unset");
    Storage().StorePicture(Filled(Qt::red), QStringLiteral("r1"), StorageManager::PictureType::Profile, nullptr,
                           [&](const std::optional<QString>& a) { answered = true, address = a; });
    // The upload starts inside the call, and the storage gets a plain path of type and id without
    // a scheme.
    ASSERT_EQ(files.paths, std::vector<QString>{QStringLiteral("Profile/r1.jpg")});
    // Stops at 9.9 seconds and goes on to 10.1, so that small rounding errors in the summed steps
    // cannot decide on which side of ten seconds a check falls.
    t.Run(9.9, 0.1);
    EXPECT_FALSE(answered);
    t.Run(0.2, 0.1);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(address);
}

TEST_F(StorageTest, TheNetworkWebBoundsWhatItReads)
{
    // A server on this machine that answers each path with a prepared response.
    QTcpServer server;
    // No port is given, so the system picks a free one; the addresses below ask the server for it.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray picture = Png(Filled(Qt::green));
    // Two answers pass the limit in different ways: one announces a huge length but sends two
    // bytes, the other announces none and sends 5000, which shows only while reading.
    std::map<QByteArray, QByteArray> responses = {
        {"/ok.png", "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                        QByteArray::number(picture.size()) + "\r\nConnection: close\r\n\r\n" + picture},
        {"/claims-big.png", "HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\nConnection: close\r\n\r\nxx"},
        {"/long.png", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(5000, 'x')},
        {"/missing.png", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
    };
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &responses] {
                const QByteArray request = socket->readAll();
                // A request starts like "GET /ok.png HTTP/1.1", so the second part between spaces
                // is the path.
                const QByteArray path = request.split(' ').value(1);
                socket->write(responses.count(path) ? responses[path] : responses["/missing.png"]);
                // Closes only after the written response has gone out. The answer without a length
                // needs this, as the close marks its end.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    auto web = MakeNetworkPictureWeb();
    auto get = [&](const char* path) {
        const QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path)));
        // The limit is 4096 bytes, which the small one-colour picture stays under.
        return Result(web->Get(url, 4096));
    };
    const WebAnswer ok = get("/ok.png");
    EXPECT_TRUE(ok.IsOk()) << ok.error.toStdString();
    EXPECT_EQ(ok.bytes, picture);
    for (const char* path : {"/claims-big.png", "/long.png", "/missing.png"}) {
        const WebAnswer refused = get(path);
        EXPECT_FALSE(refused.IsOk()) << path;
        // A refused answer carries no bytes, not even those read before the limit was passed.
        EXPECT_TRUE(refused.bytes.isEmpty()) << path;
    }
}

TEST_F(StorageTest, AGuestsSubSessionPictureIsStoredWithItsResultAndOutlivesTheRun)
{
    // Nobody signs in during this test, so the template, the run and its result are the guest's.
    auto tmpl = UserSession::New(std::nullopt);
    Hub().Templates->Value()->GetTrainingTemplates()->templates.push_back(tmpl);
    auto run = Hub().NewTraining(tmpl);
    auto result = MatchPlayerDetails::New(*run->session);
    // The picture is stored under the result's own id, and its address is set before the result
    // joins the run, so it is saved along with it.
    result->imageURL = Store(Filled(Qt::red), result->ID());
    ASSERT_EQ(result->imageURL, QStringLiteral("quorvalen-file:/Session/%1.jpg").arg(result->ID()));
    run->AddSessionDetail(result);
    ASSERT_TRUE(Result(Hub().EndTraining()));

    // Both services are remade: the result has to come back from saved data and its picture from
    // the folder, neither from memory.
    DataManager::RemakeInstance();
    StorageManager::RemakeInstance();
    t.Step();
    const auto stored = Hub().SessionDetails_Value();
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_TRUE(stored[0]->imageURL);
    QImage shown;
    Storage().GetPicture(*stored[0]->imageURL, nullptr, [&](const QImage& p) { shown = p; });
    ASSERT_TRUE(Until([&] { return !shown.isNull(); }));
    EXPECT_EQ(shown.size(), QSize(40, 30));
}

TEST_F(StorageTest, APostsPictureComesOnlyFromTheBackend)
{
    // Another user writes a post's address; a web address there would make every reader's phone
    // fetch from that host, and a file or a path would read this phone's own files.
    FakeWeb& web = UseFakeWeb();
    // The first two are web addresses of the kind GetPicture() would download, so this call is
    // stricter than that one.
    const char* refused[] = {"https://pictures.example/p/1.jpg",
                             "http://10.0.0.1:8080/x.jpg",
                             "file:///etc/passwd",
                             "/data/Session/a.jpg",
                             "Session/a.jpg",
                             "quorvalen-file://elsewhere/Post/a.jpg"};
    for (const char* text : refused) {
        // Keeps three outcomes apart: no answer, a real picture, and the null picture that is
        // expected inside the call.
        std::optional<bool> none;
        Storage().GetPostPicture(QString::fromUtf8(text), nullptr, [&](const QImage& p) { none = p.isNull(); });
        EXPECT_EQ(none, true) << text;
    }
    EXPECT_TRUE(web.requests.empty());

    std::optional<bool> blank;
    Storage().GetPostPicture(QStringLiteral(" "), nullptr, [&](const QImage& p) { blank = p.isNull(); });
    EXPECT_EQ(blank, true);

    // The backend's own address is fetched: a fresh service reads it from the storage.
    const auto address = Store(Filled(Qt::green), QStringLiteral("run-1"));
    ASSERT_TRUE(address);
    StorageManager::RemakeInstance();
    t.Step();
    QImage shown;
    Storage().GetPostPicture(*address, nullptr, [&](const QImage& p) { shown = p; });
    ASSERT_TRUE(Until([&] { return !shown.isNull(); }));
    EXPECT_EQ(shown.size(), QSize(40, 30));
}
