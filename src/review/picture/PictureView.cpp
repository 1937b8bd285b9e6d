/*
 * Stores the picture and tint of a scene item and asks for a repaint when they are written.
 */
#include "review/picture/PictureView.h"

#include <QPainter>

PictureView::PictureView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PictureView::SetPicture(const QImage& picture)
{
    picture_ = picture;
    emit pictureChanged();
    update();
}

void PictureView::SetTint(const QColor& tint)
{
    if (tint == tint_)
        return;
    tint_ = tint;
    emit tintChanged();
    update();
}

void PictureView::paint(QPainter* painter)
{
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return;
    // A 400x200 picture in a 100x100 item becomes 100x50 and starts at y = 25.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture_);
    if (tint_ != Qt::white) {
        // Multiplying by white changes nothing, so white skips this pass; black turns an opaque
        // picture black.
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
        painter->fillRect(target, tint_);
    }
}
