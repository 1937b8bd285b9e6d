#pragma once

#include "session/engine/SubSessionPicture.h"
#include "vision/drivers/CameraDriver.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The sub-session pictures of a session screen: the camera panel as the window shows it, the
// mapping of a world point onto that picture, and the upload into the picture storage.
class CameraPanelPictures : public QObject, public SubSessionPictureSource {
    Q_OBJECT
    Q_INTERFACES(SubSessionPictureSource)
    // The item that the camera driver lays its picture out in.
    Q_PROPERTY(QQuickItem* cameraPanel READ CameraPanel WRITE SetCameraPanel NOTIFY partsChanged)
    Q_PROPERTY(CameraDriver* driver READ Driver WRITE SetDriver NOTIFY partsChanged)
    QML_ELEMENT

public:
    using QObject::QObject;

    QQuickItem* CameraPanel() const { return cameraPanel; }
    void SetCameraPanel(QQuickItem* item);
    CameraDriver* Driver() const { return driver; }
    void SetDriver(CameraDriver* value);

    QFuture<QImage> CaptureCameraArea() override;
    QPointF PicturePoint(const QVector3D& world) const override;
    QFuture<std::optional<QString>> StorePicture(const QImage& picture, const QString& resultID) override;

signals:
    void partsChanged();

private:
    qreal PixelRatio() const;

    QPointer<QQuickItem> cameraPanel;
    QPointer<CameraDriver> driver;
};
