/*
 * Uploads pictures as JPEG and fetches them by address, with a cache of encoded bytes between the
 * callers and the network. A fetch goes from the text overload to the address overload, which
 * answers from the cache, joins a running download or starts one. `Download` picks the backend's
 * storage or the web, and both routes end in `Finish`, which completes the cache entry and calls
 * everyone waiting on it. An upload puts its own bytes into the same cache, so showing the picture
 * afterwards needs no download.
 */
#include "data/storage/StorageManager.h"

#include "data/hub/FirebaseManager.h"
#include "data/storage/PictureWeb.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QImageReader>
#include <QImageWriter>

namespace {

// Outside bytes go only to the raster decoders of camera and profile pictures.
bool IsPictureFormat(const QByteArray& format)
{
    return format == "jpeg" || format == "jpg" || format == "png" || format == "gif";
}

} // namespace

QImage StorageManager::Texture2DContainer::texture() const
{
    // Decodes anew on each call and keeps no pixels. An unfinished entry and one whose download
    // failed both give a null image.
    return encoded.isEmpty() ? QImage() : Decode(encoded);
}

StorageManager::StorageManager(QObject* parent) : QObject(parent) {}

StorageManager::~StorageManager() = default;

void StorageManager::SetWeb(std::unique_ptr<PictureWeb> web)
{
    web_ = std::move(web);
}

// A storage given through `SetStorage` comes before the backend's own. The result can be null, and
// the pointer is not owned here.
Backend::FileStorage* StorageManager::Storage() const
{
    if (storage_)
        return storage_;
    auto* firebase = FirebaseManager::Instance();
    return firebase ? &firebase->Files() : nullptr;
}

PictureWeb& StorageManager::Web()
{
    // Created on first use, so a web set beforehand means the network one is never built.
    if (!web_)
        web_ = MakeNetworkPictureWeb();
    return *web_;
}

QString StorageManager::TypeName(PictureType type)
{
    switch (type) {
    case PictureType::Profile: return QStringLiteral("Profile");
    case PictureType::Session: return QStringLiteral("Session");
    case PictureType::Post: return QStringLiteral("Post");
    }
    return QStringLiteral("Session");
}

QByteArray StorageManager::EncodeJpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    // JPEG has no alpha: the picture is laid on black, as the camera area is opaque anyway.
    if (!writer.write(picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_RGB32) : picture))
        return {};
    return bytes;
}

// The checks run from cheap to costly: byte count, format, dimensions from the header, and only
// then the decode. A failure at any step gives a null image, which callers treat as no picture.
QImage StorageManager::Decode(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxPictureBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is taken from the bytes themselves, and it is this detected format that is
    // compared with the permitted ones.
    reader.setDecideFormatFromContent(true);
    // The limit is in megabytes: 4096 x 4096 pixels at 4 bytes are 64, plus 1 to leave room for
    // rounding. It also holds for a picture whose header gives no size, which the pixel check
    // below lets pass.
    reader.setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
    if (!IsPictureFormat(reader.format()))
        return {};
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

// Returns something that can always be called. A null completion becomes a function that does
// nothing, a null receiver means no guard, and otherwise the answer is dropped once the receiver
// has been destroyed.
StorageManager::PictureCallback StorageManager::Guarded(QObject* receiver, PictureCallback completion)
{
    if (!completion)
        return [](const QImage&) {};
    if (!receiver)
        return completion;
    QPointer<QObject> guard(receiver);
    return [guard, completion](const QImage& picture) {
        if (guard)
            completion(picture);
    };
}

void StorageManager::StorePicture(const QImage& picture, const QString& id, PictureType type, QObject* receiver,
                                  AddressCallback completion)
{
    QPointer<QObject> guard(receiver);
    // A receiver that was never given and one that has since been destroyed both leave `guard`
    // null. This flag tells them apart: the first still gets its answer, the second does not.
    const bool guarded = receiver != nullptr;
    auto answer = [guard, guarded, completion](const std::optional<QString>& address) {
        if (completion && (!guarded || guard))
            completion(address);
    };
    auto& frames = Runtime::Current().Frames();
    const QString path = TypeName(type) + QLatin1Char('/') + id + QStringLiteral(".jpg");
    // The id names one file in the type's folder, never another folder.
    if (id.trimmed().isEmpty() || id.contains(QLatin1Char('/')) || !Backend::FileStorage::CheckPath(path).isEmpty()) {
        qCritical().noquote() << QStringLiteral("Cannot store a picture under the id \"%1\"").arg(id.left(200));
        // Posted to the frame loop so that a refusal, like a real upload, is answered after this
        // call has returned.
        frames.Post(this, [answer] { answer(std::nullopt); });
        return;
    }
    const QByteArray bytes = picture.isNull() ? QByteArray() : EncodeJpeg(picture);
    Backend::FileStorage* storage = Storage();
    if (bytes.isEmpty() || !storage) {
        qCritical().noquote() << (bytes.isEmpty() ? QStringLiteral("Cannot encode the picture for ")
                                                  : QStringLiteral("No storage for ")) +
                                     path;
        frames.Post(this, [answer] { answer(std::nullopt); });
        return;
    }
    QFuture<Backend::UploadResult> upload = storage->Upload(path, bytes);
    // The lambda captures nothing and takes everything as parameters. Parameters are copied into
    // the coroutine's own frame, whereas captures would live in the lambda object, which is gone
    // when this function returns while the routine is still waiting.
    auto routine = [](StorageManager* self, QFuture<Backend::UploadResult> task, QString path, QByteArray bytes,
                      std::function<void(const std::optional<QString>&)> answer) -> Routine {
        const double start = Runtime::Current().Frames().Now();
        co_await WaitUntil{[task, start] {
            return task.isFinished() || Runtime::Current().Frames().Now() - start >= kUploadTimeoutSeconds;
        }};
        // On a timeout the upload itself is not cancelled; its later result is ignored and is not
        // put into the cache.
        if (!task.isFinished()) {
            qCritical().noquote()
                << QStringLiteral("The upload of %1 had no answer in %2 s").arg(path).arg(kUploadTimeoutSeconds);
            answer(std::nullopt);
            co_return;
        }
        // A cancelled future counts as finished but may hold no result, and asking for one would
        // then be invalid.
        const Backend::UploadResult result = task.resultCount() > 0 ? task.result() : Backend::UploadResult{};
        if (!result.status.IsOk() || result.address.isEmpty()) {
            qCritical().noquote() << QStringLiteral("The upload of %1 failed: %2")
                                         .arg(path, result.status.IsOk() ? QStringLiteral("no address")
                                                                         : result.status.ToString());
            answer(std::nullopt);
            co_return;
        }
        // The uploader shows what it sent without fetching it back; an older picture of this
        // address is replaced.
        auto entry = std::make_shared<Entry>();
        entry->isFinished = true;
        // The encoded JPEG is kept, not the caller's image, so the uploader sees the same
        // compressed picture as everyone else.
        entry->encoded = bytes;
        self->_pictureCache[QUrl(result.address)] = entry;
        answer(result.address);
    };
    frames.StartRoutine(this, routine(this, upload, path, bytes, answer));
}

// An http or https address needs a host. Any other scheme passes only if the storage recognises
// the address as its own, so without a storage it is refused.
bool StorageManager::IsFetchable(const QUrl& url) const
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    Backend::FileStorage* storage = Storage();
    return storage && storage->IsOwnAddress(url.toString());
}

void StorageManager::GetPicture(const QString& url, QObject* receiver, PictureCallback completion, bool forceRefresh)
{
    PictureCallback answer = Guarded(receiver, std::move(completion));
    const QString text = url.trimmed();
    if (text.isEmpty()) {
        answer(QImage());
        return;
    }
    // Strict parsing rejects a malformed address, where the default mode would try to repair it.
    const QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative()) {
        qWarning().noquote() << QStringLiteral("Not a picture address: \"%1\"").arg(text.left(200));
        answer(QImage());
        return;
    }
    // `answer` already watches the receiver, so null is passed to avoid a second guard.
    GetPicture(parsed, nullptr, answer, forceRefresh);
}

void StorageManager::GetPicture(const QUrl& url, QObject* receiver, PictureCallback completion, bool forceRefresh)
{
    if (url.isEmpty())
        return;
    PictureCallback answer = Guarded(receiver, std::move(completion));
    const QString address = url.toString();
    if (!IsFetchable(url)) {
        qWarning().noquote() << QStringLiteral("Not fetching a picture from \"%1\"").arg(address.left(200));
        answer(QImage());
        return;
    }
    // Only the cache lets go of the entry. A download still running for it holds its own reference
    // and will answer those already waiting, while this request starts a new one.
    if (forceRefresh)
        _pictureCache.erase(url);
    if (auto it = _pictureCache.find(url); it != _pictureCache.end()) {
        const std::shared_ptr<Entry> entry = it->second;
        // A failed download is a finished entry too, so its address keeps answering a null image
        // from memory until a forced refresh or an upload replaces the entry.
        if (entry->isFinished) {
            qInfo().noquote() << QStringLiteral("Using cached value for ") + address;
            answer(entry->texture());
        } else {
            qInfo().noquote() << QStringLiteral("Waiting on previous fetch of ") + address;
            entry->waiting.push_back(answer);
        }
        return;
    }
    qInfo().noquote() << QStringLiteral("Fetching value ") + address;
    auto entry = std::make_shared<Entry>();
    entry->waiting.push_back(answer);
    // The entry goes into the map before the download starts, so a second request for the address
    // finds it and waits instead of downloading again.
    _pictureCache[url] = entry;
    Download(url, entry);
}

void StorageManager::Download(const QUrl& url, const std::shared_ptr<Entry>& entry)
{
    // The answer's context is the application, since Qt 6.4 insists that a context outlives the
    // future; the answer keeps the entry alive. Each download completes the entry it was started for; a forced refresh
    // or an upload that replaced that entry meanwhile keeps its own picture.
    const QString address = url.toString();
    Backend::FileStorage* storage = Storage();
    // The storage is asked first because its own addresses may also be http or https, and those
    // must not go through the plain web. The continuations hold the entry and not `this`, and
    // `Finish` is static, so they do not depend on the manager still existing.
    if (storage && storage->IsOwnAddress(address)) {
        storage->Download(address).then(QCoreApplication::instance(), [entry,
                                                                       address](const Backend::DownloadResult& result) {
            if (!result.status.IsOk()) {
                qInfo().noquote() << QStringLiteral("Could not fetch %1: %2").arg(address, result.status.ToString());
                Finish(entry, {});
                return;
            }
            Finish(entry, result.bytes);
        });
        return;
    }
    Web().Get(url, kMaxPictureBytes).then(QCoreApplication::instance(), [entry, address](const WebAnswer& answer) {
        if (!answer.IsOk()) {
            qInfo().noquote() << QStringLiteral("Could not fetch %1: %2").arg(address, answer.error);
            Finish(entry, {});
            return;
        }
        Finish(entry, answer.bytes);
    });
}

// Decoding here both tests the bytes and gives the waiting callers their picture. They all share
// this one decoded image, which the entry does not keep.
void StorageManager::Finish(const std::shared_ptr<Entry>& entry, QByteArray encoded)
{
    const QImage picture = Decode(encoded);
    if (!encoded.isEmpty() && picture.isNull())
        qInfo().noquote() << QStringLiteral("The fetched bytes are no picture within bounds");
    entry->isFinished = true;
    // Bytes that do not decode are dropped, so a finished entry holds either a usable picture or
    // nothing.
    entry->encoded = picture.isNull() ? QByteArray() : std::move(encoded);
    // The list is taken out and the entry marked finished before anyone is called. A callback may
    // ask for the same address again; it is then answered from memory and does not add to the list
    // being walked.
    const auto waiting = std::exchange(entry->waiting, {});
    for (const auto& answer : waiting)
        answer(picture);
}

void StorageManager::GetPostPicture(const QString& url, QObject* receiver, PictureCallback completion)
{
    const QString text = url.trimmed();
    Backend::FileStorage* storage = Storage();
    // Without a storage every address that is not blank is refused. A blank one passes on to
    // `GetPicture`, which answers a null image.
    if (!text.isEmpty() && !(storage && storage->IsOwnAddress(text))) {
        qWarning().noquote() << QStringLiteral("Not fetching a post's picture from \"%1\"").arg(text.left(200));
        Guarded(receiver, std::move(completion))(QImage());
        return;
    }
    GetPicture(text, receiver, std::move(completion));
}

void StorageManager::GetSprite(const QString& url, QObject* receiver, SpriteCallback completion, bool forceRefresh)
{
    GetPicture(
        url, receiver,
        [completion](const QImage& picture) {
            // Tested here because `GetPicture` receives this lambda, which is never null itself.
            if (!completion)
                return;
            if (picture.isNull()) {
                completion(std::nullopt);
                return;
            }
            completion(Sprite{picture, QRectF(0, 0, picture.width(), picture.height()), QPointF(0.5, 0.5)});
        },
        forceRefresh);
}

// The entry may still be unfinished. The shared pointer keeps it valid even after a refresh has
// removed it from the cache.
std::shared_ptr<const StorageManager::Texture2DContainer> StorageManager::CachedEntry(const QUrl& url) const
{
    auto it = _pictureCache.find(url);
    return it == _pictureCache.end() ? nullptr : it->second;
}

double ImageExtensions::GetDesiredHeight(const QSizeF& textureSize, double currentWidth, double desiredWidth)
{
    if (textureSize.width() <= 0 || textureSize.height() <= 0)
        return 0;
    const double width = desiredWidth == 0 ? currentWidth : desiredWidth;
    // A 400 by 200 texture has the ratio 2, so a width of 100 gives a height of 50.
    return width / (textureSize.width() / textureSize.height());
}
