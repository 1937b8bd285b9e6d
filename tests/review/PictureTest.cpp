/*
 * Checks the way of a session picture from its stored address to display, save and share, and the
 * way of a picked file into the app. The fetch passes its picture to the components that share its
 * parent item, so the tests configure the fetch and watch the others. Saving and picking go
 * through the desktop gallery, pointed at a temporary folder. Answers come later, so the tests
 * wait with Until, and where nothing should happen they run frames for a fixed time instead.
 */
#include "ReviewFixture.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/device/Device.h"
#include "review/picture/SessionTexture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The bitwise CRC-32 that PNG puts at the end of each chunk. A reader may reject a chunk whose sum
// is wrong before it looks at the size, so the made-up header needs real sums.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // char may be signed. Without the cast a byte from 0x80 up would be sign-extended and
        // disturb the upper 24 bits.
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the constant is
        // mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
QByteArray BigEndian(quint32 v)
{
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    // The length is given because the bytes may contain zeros, which would end a plain C string.
    return QByteArray(bytes, 4);
}

// The length counts the data alone, while the sum covers the type and the data.
QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    return BigEndian(quint32(data.size())) + body + BigEndian(Crc32(body));
}

// A PNG file that says it is this large but holds no pixels: enough for a reader to tell its size.
QByteArray PngHeader(quint32 width, quint32 height)
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", BigEndian(width) + BigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5)) +
           Chunk("IDAT", QByteArray()) + Chunk("IEND", QByteArray());
}

} // namespace

class Pictures : public ReviewFixture {
protected:
    Pictures()
    {
        // Saved pictures go to a temporary folder, which is removed with the fixture, and not to
        // the user's own.
        gallery().picturesFolder = pictures.path();
        // As declared in a page: the fetch hands its picture to the components beside it.
        for (QObject* component : std::initializer_list<QObject*>{&fetch, &display, &save})
            component->setParent(&item);
        Show(fetch, item);
        Show(display, item);
        Show(save, item);
        display.imageComponentWidth = 900;
    }
    DesktopGallery& gallery() { return *static_cast<DesktopGallery*>(t.runtime().GetDevice().gallery); }
    DesktopShareSheet& sheet() { return *static_cast<DesktopShareSheet*>(t.runtime().GetDevice().shareSheet); }
    // Waits for the future and gives nullopt when it does not finish or finishes without a result.
    // The result count is checked first because result() needs a result to return.
    template <typename T>
    std::optional<QString> Answer(QFuture<T> future)
    {
        EXPECT_TRUE(Until([&] { return future.isFinished(); }));
        return future.isFinished() && future.resultCount() ? future.result() : std::nullopt;
    }

    QTemporaryDir pictures;
    // Must stay declared before the three components. They are destroyed first and so leave their
    // parent; an item destroyed before them would delete its children, which are members and not
    // heap objects.
    QQuickItem item;
    SessionTextureFetch fetch;
    SessionTextureDisplay display;
    SessionTextureSave save;
};

TEST_F(Pictures, TheFetchedPictureReachesTheDisplayAndSaveUnderItsResultsName)
{
    auto result = Result(10, {});
    result->imageURL = Store(Picture({960, 720}), result->ID());
    // Both spies sit on save although only fetch loads the picture, so they show that it is handed
    // on.
    QSignalSpy ready(&save, &SessionTextureSave::textureReady);
    QSignalSpy cleared(&save, &SessionTextureSave::textureClear);

    fetch.Configure(result);
    save.Configure(result);
    EXPECT_EQ(cleared.count(), 1); // first the loading state
    EXPECT_EQ(display.Tint(), display.loadingColor);
    ASSERT_TRUE(Until([&] { return ready.count() == 1; }));
    EXPECT_EQ(display.Picture().size(), QSize(960, 720));
    // 900 * 720 / 960 = 675.
    EXPECT_DOUBLE_EQ(display.MinimumHeight(), 675);
    EXPECT_EQ(display.Tint(), display.doneColor);

    QSignalSpy saved(&save, &SessionTextureSave::saveSuccess);
    save.SaveTexture();
    ASSERT_TRUE(Until([&] { return saved.count() == 1; }));
    // The result's id names the file, inside an album folder below the pictures folder.
    const QString expected = QDir(pictures.path()).filePath("Quorvalen/" + result->ID() + ".jpeg");
    EXPECT_EQ(saved[0][0].toString(), result->ID() + ".jpeg"); // the toast names the file, not the folders
    EXPECT_EQ(QImage(expected).size(), QSize(960, 720));
}

TEST_F(Pictures, OnlyTheLastResultsPictureIsShownWhenPagingQuickly)
{
    auto first = Result(10, {});
    first->imageURL = Store(Picture({400, 300}), first->ID());
    auto second = Result(10, {});
    // The two pictures differ in size, so the size tells which one arrived.
    second->imageURL = Store(Picture({300, 300}), second->ID());
    QSignalSpy ready(&save, &SessionTextureSave::textureReady);
    fetch.Configure(first);
    // Follows at once, with no frame between, so the first picture is still on its way when it is
    // replaced.
    fetch.Configure(second);
    ASSERT_TRUE(Until([&] { return ready.count() >= 1; }));
    // Leaves time for a late first picture, which would raise the count to 2.
    t.Run(0.2);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(display.Picture().size(), QSize(300, 300));
}

TEST_F(Pictures, SavedNamesStayInTheAlbum)
{
    QSignalSpy failed(&save, &SessionTextureSave::saveFailure);
    save.SaveTexture(); // nothing yet
    EXPECT_EQ(failed.count(), 0);

    save.ConfigureTexture(Picture({20, 20}));
    EXPECT_EQ(save.FileName(), "sessionImage.jpeg");
    // An id with a path separator, a parent folder or a drive would change where the file lands,
    // so it is not used and the default name stays.
    for (const char* id : {"../../escape", "a/b", "c:\\x"}) {
        auto result = Result(0, {});
        result->id = QString::fromLatin1(id);
        save.Configure(result);
        EXPECT_EQ(save.FileName(), "sessionImage.jpeg") << id;
    }
    QSignalSpy saved(&save, &SessionTextureSave::saveSuccess);
    save.SaveTexture();
    ASSERT_TRUE(Until([&] { return saved.count() == 1; }));
    EXPECT_TRUE(QFile::exists(QDir(pictures.path()).filePath("Quorvalen/sessionImage.jpeg")));
    // The list holds files only, so the album folder does not count: nothing was written beside
    // it.
    EXPECT_EQ(QDir(pictures.path()).entryList(QDir::Files).size(), 0);

    // The gallery itself refuses a name that leaves the album.
    EXPECT_FALSE(Answer(gallery().SaveImage("x", "Quorvalen", "../outside.jpeg")));
    // The album name is checked as well as the file name.
    EXPECT_FALSE(Answer(gallery().SaveImage("x", "..", "in.jpeg")));
    EXPECT_FALSE(QFile::exists(QDir(pictures.path()).filePath("outside.jpeg")));
}

TEST_F(Pictures, APictureIsSharedAsAFileAndAnAddressAloneWithoutOne)
{
    SessionTextureShare share;
    QQuickItem shareItem;
    Show(share, shareItem);
    QSignalSpy ready(&share, &SessionTextureShare::textureReady);
    QSignalSpy cleared(&share, &SessionTextureShare::textureClear);

    auto noAddress = Result(0, {});
    share.Configure(noAddress);
    EXPECT_EQ(ready.count(), 1); // a result without an address is still ready
    // An empty address, unlike a result without one, clears the share.
    share.Configure(std::optional<QString>());
    EXPECT_EQ(cleared.count(), 1);

    auto result = Result(10, {});
    result->imageURL = Store(Picture({64, 48}), result->ID());
    share.Configure(result);
    // Asked for before the picture has arrived; the request is kept, and the sheet opens when
    // there is a file to share.
    share.ShareImage();
    ASSERT_TRUE(Until([&] { return sheet().IsOpen(); }));
    EXPECT_TRUE(sheet().HasFile());
    EXPECT_EQ(sheet().SuggestedName(), "Image.png");
    EXPECT_EQ(sheet().Subject(), "Quorvalen Pro - Session");
    sheet().Close();

    // Gone inactive before the picture arrived: nothing opens.
    share.Configure(std::optional<QString>(QStringLiteral("https://pictures.invalid/none.jpg")));
    share.ShareImage();
    shareItem.setVisible(false);
    t.Run(0.5);
    EXPECT_FALSE(sheet().IsOpen());

    ShareTextureButton button;
    QQuickItem buttonItem;
    Show(button, buttonItem);
    // The button has no address yet, so there is nothing to share.
    EXPECT_FALSE(button.Interactable());
    button.Configure(result->imageURL.value());
    EXPECT_TRUE(button.Interactable());
}

TEST_F(Pictures, APickedFileIsSquaredOverBlackOrRefusedWithAReason)
{
    QTemporaryDir dir;
    // The centred square of a 300 by 200 picture starts at x = 50. The clear pixel at (150, 100)
    // therefore ends up at (100, 100), and the white one at x = 10 is cut off.
    QImage wide(300, 200, QImage::Format_ARGB32);
    wide.fill(QColor(200, 100, 50, 255));
    wide.setPixelColor(150, 100, QColor(200, 100, 50, 0)); // transparent: black after the blend
    wide.setPixelColor(10, 0, Qt::white);                  // outside the centred square
    const QString widePath = dir.filePath("wide.png");
    ASSERT_TRUE(wide.save(widePath));

    const auto square = ImageExtensions::LoadSquarePicture(widePath, 1024);
    ASSERT_TRUE(square.error.isEmpty());
    EXPECT_EQ(square.picture.size(), QSize(200, 200));
    EXPECT_EQ(square.picture.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(square.picture.pixelColor(100, 100), QColor(0, 0, 0, 255));
    EXPECT_EQ(square.picture.pixelColor(0, 0), QColor(200, 100, 50, 255));

    const auto limited = ImageExtensions::LoadSquarePicture(widePath, 150);
    // Over the limit of 150, the 200 square comes out at half its size, not scaled to exactly 150.
    EXPECT_EQ(limited.picture.size(), QSize(100, 100));

    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    // The content decides, not the .png ending. A file that cannot be opened gets a different
    // reason.
    EXPECT_EQ(ImageExtensions::LoadSquarePicture(text.fileName(), 1024).error, "PICTURE.NOT_A_PICTURE");
    EXPECT_EQ(ImageExtensions::LoadSquarePicture(dir.filePath("missing.png"), 1024).error, "PICTURE.UNREADABLE");

    // A header that claims more pixels than any phone takes is refused before it is decoded.
    const QString hugePath = dir.filePath("huge.png");
    QFile png(hugePath);
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    // 20000 * 20000 is 400 million pixels, about 1.6 GB at four bytes each. The file holds none of
    // them, so this reason can come only from the size in the header.
    png.write(PngHeader(20000, 20000));
    png.close();
    EXPECT_EQ(ImageExtensions::LoadSquarePicture(hugePath, 1024).error, "PICTURE.TOO_LARGE");
}

TEST_F(Pictures, TheDesktopPickAnswersThePickedFileOrNothing)
{
    auto picked = gallery().PickImage("image/*", "");
    EXPECT_TRUE(gallery().PickOpen());
    EXPECT_FALSE(gallery().PickFilters().isEmpty());
    // No such file is created: the pick hands on the chosen path without looking for the file.
    const QString chosen = QDir(pictures.path()).filePath("a.png");
    gallery().Picked(QUrl::fromLocalFile(chosen));
    EXPECT_FALSE(gallery().PickOpen());
    EXPECT_EQ(Answer(picked), std::optional<QString>(chosen));

    auto cancelled = gallery().PickImage("image/*", "");
    // An empty address stands for a cancelled dialog. The future still finishes, so a caller is
    // not left waiting.
    gallery().Picked(QUrl());
    EXPECT_FALSE(Answer(cancelled));
}
