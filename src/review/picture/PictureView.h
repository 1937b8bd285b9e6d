/*
 * Declares a Qt Quick item that paints an in-memory image, with the image passed to and from QML
 * as a QVariant.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Draws a picture held in memory, scaled to fit and centred, multiplied by a tint. Without a
// picture it draws nothing.
class PictureView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariant picture READ PictureVariant WRITE SetPictureVariant NOTIFY pictureChanged)
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY tintChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY pictureChanged)
    Q_PROPERTY(QSize pictureSize READ PictureSize NOTIFY pictureChanged)
    QML_ELEMENT

public:
    explicit PictureView(QQuickItem* parent = nullptr);

    // QImage shares its pixels until one copy is written to, so returning it by value is cheap.
    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    QVariant PictureVariant() const { return QVariant::fromValue(picture_); }
    // A variant that holds no image yields a null QImage, which empties the view.
    void SetPictureVariant(const QVariant& picture) { SetPicture(picture.value<QImage>()); }
    QColor Tint() const { return tint_; }
    void SetTint(const QColor& tint);
    bool HasPicture() const { return !picture_.isNull(); }
    QSize PictureSize() const { return picture_.size(); }

    void paint(QPainter* painter) override;

signals:
    void pictureChanged();
    void tintChanged();

private:
    QImage picture_;
    // White is the neutral tint: the picture keeps its own colours.
    QColor tint_ = Qt::white;
};
