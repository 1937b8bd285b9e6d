/*
 * Fetches a result's picture and passes it to the components that show, save or share it. The
 * fetcher finds its listeners among the children of its item and sends each an empty picture
 * first, then the downloaded one. Saving works on the picture last received, while sharing starts
 * from the address and asks the storage for the picture itself. Downloads and saves finish later,
 * so their callbacks check or update state held by the component.
 */
#include "review/picture/SessionTexture.h"

#include "data/records/MatchPlayerDetails.h"
#include "data/storage/StorageManager.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>

namespace {

// A variant holding something else gives null, so callers have only the null case to handle.
ResultPointer ResultOf(const QVariant& value)
{
    return value.canConvert<ResultPointer>() ? value.value<ResultPointer>() : nullptr;
}

} // namespace

void SessionTextureFetch::Awake()
{
    ConnectListeners();
}

void SessionTextureFetch::ConnectListeners()
{
    // Called from Awake and again from Configure, in case the item was not there the first time.
    // The flag keeps it to one connection; a second would deliver each picture twice.
    if (connected_ || !Item())
        return;
    connected_ = true;
    for (QObject* child : Item()->findChildren<QObject*>()) {
        // TextureConfigurable is not a QObject, so the children are searched as QObjects and
        // tested with dynamic_cast. Children added after this search are not listeners.
        if (child != this && dynamic_cast<TextureConfigurable*>(child))
            listeners_.emplace_back(child);
    }
    connect(this, &SessionTextureFetch::fetch, this, [this](const QImage& picture) {
        for (const QPointer<QObject>& listener : listeners_)
            if (listener)
                dynamic_cast<TextureConfigurable*>(listener.data())->ConfigureTexture(picture);
    });
}

void SessionTextureFetch::Configure(const QVariant& result)
{
    Configure(ResultOf(result));
}

void SessionTextureFetch::Configure(const ResultPointer& result)
{
    ConnectListeners();
    GetImage(result ? result->imageURL.value_or(QString()) : QString());
}

void SessionTextureFetch::GetImage(const QString& url)
{
    // Each request takes a new number. If page A asked as 1 and page B as 2, A's late answer
    // compares 1 with 2 and is dropped.
    const int generation = ++generation_;
    // Sent before the request, so that an answer delivered at once is not overwritten by the
    // loading state.
    emit fetch(QImage());
    StorageManager::Instance()->GetPicture(
        url, this,
        [this, generation](const QImage& picture) {
            // A failed download was logged by the storage; the listeners keep their loading state.
            if (generation == generation_ && !picture.isNull())
                emit fetch(picture);
        },
        true);
}

void SessionTextureDisplay::ConfigureTexture(const QImage& picture)
{
    if (picture.isNull()) {
        // Only the tint changes: the previous picture and height stay, so the layout does not
        // collapse while the next picture loads.
        tint_ = loadingColor;
    } else {
        // Uses imageComponentWidth as it is now; setting it later does not recompute the height.
        minimumHeight_ = ImageExtensions::GetDesiredHeight(QSizeF(picture.size()), 0, imageComponentWidth);
        picture_ = picture;
        tint_ = doneColor;
    }
    emit shown();
}

void SessionTextureSave::ConfigureTexture(const QImage& picture)
{
    // Stored before the signals, so a handler of textureReady can call SaveTexture straight away.
    tex = picture;
    emit textureChanged();
    if (picture.isNull())
        emit textureClear();
    else
        emit textureReady(picture);
}

void SessionTextureSave::Configure(const QVariant& result)
{
    Configure(ResultOf(result));
}

void SessionTextureSave::Configure(const ResultPointer& result)
{
    sessionDetail = result;
}

QString SessionTextureSave::FileName() const
{
    // Without a result the id is empty and the placeholder is used, which by default gives
    // "sessionImage.jpeg". An accepted id "a1" gives "a1.jpeg".
    const QString id = sessionDetail ? sessionDetail->ID() : QString();
    // An id is outside input: one that would name a place outside the album is not used.
    const QString base = !id.isEmpty() && Gallery::IsPlainName(id + QStringLiteral(".jpeg")) ? id : placeholderFilename;
    return base + QStringLiteral(".jpeg");
}

void SessionTextureSave::SaveTexture()
{
    if (tex.isNull()) {
        qInfo() << "Nothing to save";
        return;
    }
    // The bytes and the name are fixed before the save starts, so a picture or result configured
    // meanwhile does not affect it.
    const QByteArray bytes = StorageManager::EncodeJpeg(tex);
    const QString name = FileName();
    emit saveStart();
    // A count and not a flag: with two saves running, the first to finish takes it from 2 to 1 and
    // Saving stays true.
    ++saving_;
    emit savingChanged();
    Runtime::Current()
        .GetDevice()
        .GetGallery()
        ->SaveImage(bytes, fileDestination, name)
        .then(this, [this](const std::optional<QString>& path) {
            --saving_;
            emit savingChanged();
            if (path)
                emit saveSuccess(QFileInfo(*path).fileName());
            else
                emit saveFailure();
        });
}

void SessionTextureShare::Configure(const ResultPointer& result)
{
    if (!result) {
        Configure(std::optional<QString>());
        return;
    }
    imageUrl_ = result->imageURL;
    emit textureChanged();
    emit textureReady();
}

void SessionTextureShare::Configure(const QVariant& resultOrUrl)
{
    // The explicit std::optional in the calls below selects the address overload; a bare QString
    // would convert to QVariant just as well.
    if (resultOrUrl.canConvert<ResultPointer>() && !resultOrUrl.canConvert<QString>())
        Configure(ResultOf(resultOrUrl));
    else if (resultOrUrl.isNull() || !resultOrUrl.isValid())
        Configure(std::optional<QString>());
    else
        Configure(std::optional<QString>(resultOrUrl.toString()));
}

void SessionTextureShare::Configure(const std::optional<QString>& url)
{
    imageUrl_ = url;
    emit textureChanged();
    // A missing address and an empty one are treated alike.
    if (url && !url->isEmpty())
        emit textureReady();
    else
        emit textureClear();
}

void SessionTextureShare::ShareImage()
{
    ShareSessionPicture(this, ImageUrl(), subjectLine, descriptionText);
}

void ShareTextureButton::Configure(const QString& url)
{
    imageUrl_ = url;
    emit imageUrlChanged();
}

void ShareTextureButton::ShareImage()
{
    // Checked here too, because QML can invoke this without going through a disabled button. An
    // address of blanks only counts as none.
    if (Interactable())
        ShareSessionPicture(this, imageUrl_, subjectLine, descriptionText);
}

void ShareSessionPicture(Component* owner, const QString& url, const QString& subjectTerm,
                         const QString& descriptionTerm)
{
    QPointer<Component> guard(owner);
    StorageManager::Instance()->GetPicture(
        url, owner, [guard, url, subjectTerm, descriptionTerm](const QImage& picture) {
            if (!guard || !guard->IsActive())
                return;
            ShareRequest request;
            request.subject = Localisation::Text(subjectTerm);
            request.text = Localisation::Text(descriptionTerm);
            if (!picture.isNull()) {
                const QDir folder(Runtime::Current().DataDir());
                // One fixed path, so each share overwrites the picture of the one before and files
                // do not pile up.
                const QString path = folder.filePath(QStringLiteral("shared/Image.png"));
                if (folder.mkpath(QStringLiteral("shared")) && picture.save(path, "PNG")) {
                    request.filePath = path;
                    request.fileName = QStringLiteral("Image.png");
                    request.mimeType = QStringLiteral("image/png");
                } else {
                    qWarning().noquote() << "Could not write the picture to share at" << path;
                }
            }
            // Reached both when no picture came and when it could not be written; the address then
            // goes on a new line after the description.
            if (request.filePath.isEmpty())
                request.text += QStringLiteral("\n") + url;
            Runtime::Current().GetDevice().GetShareSheet()->Share(request);
        });
}
