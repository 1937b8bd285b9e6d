/*
 * Cuts the camera panel out of a grab of its window, maps world points to pixels of that cut and
 * passes pictures to the storage. Capture and mapping share the panel and its pixel ratio, so a
 * mapped point fits a picture taken while neither has changed. Results come as futures, even where
 * the work is already done.
 */
#include "session/engine/CameraPanelPictures.h"

#include "data/storage/StorageManager.h"

#include <QDebug>
#include <QPromise>
#include <QQuickWindow>

#include <cmath>
#include <memory>

namespace {

// Wraps a ready value in a finished future, so a synchronous capture can be awaited like the
// upload.
template <typename T>
QFuture<T> Finished(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

} // namespace

void CameraPanelPictures::SetCameraPanel(QQuickItem* item)
{
    cameraPanel = item;
    emit partsChanged();
}

void CameraPanelPictures::SetDriver(CameraDriver* value)
{
    driver = value;
    emit partsChanged();
}

qreal CameraPanelPictures::PixelRatio() const
{
    return cameraPanel && cameraPanel->window() ? cameraPanel->window()->effectiveDevicePixelRatio() : 1.0;
}

QFuture<QImage> CameraPanelPictures::CaptureCameraArea()
{
    QQuickWindow* window = cameraPanel ? cameraPanel->window() : nullptr;
    if (!window || cameraPanel->width() <= 0 || cameraPanel->height() <= 0) {
        qWarning().noquote() << QStringLiteral("No camera picture: the camera panel is not shown");
        return Finished(QImage());
    }
    // What the window shows, so the picture holds what the shooter saw, rings and marker aside.
    const QImage screen = window->grabWindow();
    if (screen.isNull())
        qWarning().noquote() << QStringLiteral("No camera picture: the window gave no picture of itself");
    const qreal ratio = PixelRatio();
    const QRectF area = cameraPanel->mapRectToScene(QRectF(0, 0, cameraPanel->width(), cameraPanel->height()));
    // Item units become device pixels: at ratio 1.5 a left edge of 10.5 gives 15.75 and starts at
    // pixel 15, and a width of 101 gives 151.
    const QRect pixels(int(std::floor(area.x() * ratio)), int(std::floor(area.y() * ratio)),
                       int(std::trunc(area.width() * ratio)), int(std::trunc(area.height() * ratio)));
    QImage picture = screen.copy(pixels.intersected(screen.rect())).convertToFormat(QImage::Format_ARGB32);
    // With a ratio of 1, painting on the picture uses its real pixels, the unit PicturePoint
    // answers in.
    picture.setDevicePixelRatio(1.0);
    return Finished(std::move(picture));
}

QPointF CameraPanelPictures::PicturePoint(const QVector3D& world) const
{
    if (!driver || !cameraPanel)
        return OffPicture;
    const QPointF item = driver->WorldToItem(world.toPointF());
    const qreal ratio = PixelRatio();
    // The vertical axis is turned to count up from the panel's bottom edge. With height 400 and
    // ratio 2, the item point (100, 50) becomes (200, 700).
    return {item.x() * ratio, (cameraPanel->height() - item.y()) * ratio};
}

QFuture<std::optional<QString>> CameraPanelPictures::StorePicture(const QImage& picture, const QString& resultID)
{
    // Shared because the callback may answer after this method has returned, and a QPromise itself
    // can't be copied.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    QFuture<std::optional<QString>> answer = promise->future();
    StorageManager::Instance()->StorePicture(picture, resultID, StorageManager::PictureType::Session, this,
                                             [promise](const std::optional<QString>& address) {
                                                 promise->addResult(address);
                                                 promise->finish();
                                             });
    return answer;
}
