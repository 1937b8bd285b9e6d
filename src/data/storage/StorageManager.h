#pragma once

#include "backend/files/FileStorage.h"
#include "platform/runtime/Services.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class PictureWeb;

// A picture shown whole, turned about its centre.
struct Sprite {
    QImage texture;
    QRectF rect;
    QPointF pivot{0.5, 0.5};
};

// Uploads pictures to the backend's file storage and fetches them by address: the app's own
// addresses from that storage, http and https from the web. Every picture fetched or uploaded in
// this run stays in memory by address, as its encoded bytes, and is decoded when asked for, so
// that an evening of sub-session pictures does not fill memory with decoded pixels.
//
// Answers come on the main thread. One download per address: a request while it runs waits for
// it, and later ones are answered from memory at once, until a forced refresh.
class StorageManager final : public QObject, public SingletonComponent<StorageManager> {
    Q_OBJECT

public:
    // The name of a type is its folder in the storage. A post's picture is named by the post's
    // id, so that whoever may read the post may read it.
    enum class PictureType { Profile = 0, Session = 1, Post = 2 };

    // One address's picture: unfinished while its download runs; finished with bytes, or none.
    struct Texture2DContainer {
        bool isFinished = false;
        QByteArray encoded;
        QImage texture() const;

        std::vector<std::function<void(const QImage&)>> waiting;
    };

    using PictureCallback = std::function<void(const QImage&)>;
    using SpriteCallback = std::function<void(const std::optional<Sprite>&)>;
    using AddressCallback = std::function<void(const std::optional<QString>&)>;

    static constexpr int kJpegQuality = 75;
    // An upload that has no answer by then fails, so that a run never waits on the storage.
    static constexpr double kUploadTimeoutSeconds = 10.0;
    static constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;
    static constexpr qint64 kMaxPicturePixels = 4096LL * 4096LL;

    explicit StorageManager(QObject* parent = nullptr);
    ~StorageManager() override;

    // By default the backend's storage and the web over Qt Network.
    void SetStorage(Backend::FileStorage* storage) { storage_ = storage; }
    void SetWeb(std::unique_ptr<PictureWeb> web);

    // Uploads the picture as JPEG to "<type>/<id>.jpg" and answers its address, or none when the
    // upload failed or had no answer in time. Always answers later, never inside the call.
    void StorePicture(const QImage& picture, const QString& id, PictureType type, QObject* receiver,
                      AddressCallback completion);
    // A blank text, one that is no absolute address, or an address of another kind than http,
    // https or the storage's own answers none at once.
    void GetPicture(const QString& url, QObject* receiver, PictureCallback completion, bool forceRefresh = false);
    // An empty address does nothing and never answers.
    void GetPicture(const QUrl& url, QObject* receiver, PictureCallback completion, bool forceRefresh = false);
    // A post's picture comes only from the backend's storage: an address elsewhere (another
    // host, a file, a local path), which another user may have written into the post, answers
    // none at once and is never fetched.
    void GetPostPicture(const QString& url, QObject* receiver, PictureCallback completion);
    void GetSprite(const QString& url, QObject* receiver, SpriteCallback completion, bool forceRefresh = false);

    static QString TypeName(PictureType type);
    static QByteArray EncodeJpeg(const QImage& picture);
    // Decodes JPEG, PNG or GIF bytes within the bounds above; a null picture otherwise.
    static QImage Decode(const QByteArray& bytes);

    // The cache's entry for an address, or none.
    std::shared_ptr<const Texture2DContainer> CachedEntry(const QUrl& url) const;

private:
    using Entry = Texture2DContainer;
    Backend::FileStorage* Storage() const;
    PictureWeb& Web();
    bool IsFetchable(const QUrl& url) const;
    void Download(const QUrl& url, const std::shared_ptr<Entry>& entry);
    static void Finish(const std::shared_ptr<Entry>& entry, QByteArray encoded);
    static PictureCallback Guarded(QObject* receiver, PictureCallback completion);

    Backend::FileStorage* storage_ = nullptr;
    std::unique_ptr<PictureWeb> web_;
    std::map<QUrl, std::shared_ptr<Entry>> _pictureCache;
};

namespace ImageExtensions {
// The height that keeps the picture's aspect ratio at the given width; a width of 0 takes the
// element's current width. A picture without size gives 0.
double GetDesiredHeight(const QSizeF& textureSize, double currentWidth, double desiredWidth = 0);

// A picture chosen from the gallery, squared, or why it was refused: `error` is a term.
struct LoadedPicture {
    QImage picture;
    QString error;
};
// A picked file can be a phone's full-size photo; it is read scaled, but a file beyond these
// bounds is refused before it is decoded.
inline constexpr qint64 kMaxPickedBytes = 64 * 1024 * 1024;
inline constexpr qint64 kMaxPickedPixels = 12000LL * 12000LL;
// Reads the file with its larger side at most `maxSide`, cuts the largest centred square and
// blends every pixel over opaque black by its own alpha, as 32-bit RGBA.
LoadedPicture LoadSquarePicture(const QString& path, int maxSide);
// The square cut and the blend alone.
QImage SquareOverBlack(const QImage& picture);
} // namespace ImageExtensions
