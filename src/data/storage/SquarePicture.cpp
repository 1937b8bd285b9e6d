/*
 * Loads a picked image file and turns it into a square without see-through areas left from
 * transparent pixels. The file's size and the picture's dimensions are checked before the costly
 * decode, and the decoded image then passes through the square cut and the blend.
 */
#include "data/storage/StorageManager.h"

#include <QFileInfo>
#include <QImageReader>

namespace ImageExtensions {

QImage SquareOverBlack(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const int side = std::min(picture.width(), picture.height());
    // A 100 by 61 picture gives side 61, left 19 and top 0.
    const int left = (picture.width() - side) / 2;
    const int top = (picture.height() - side) / 2;
    const QImage square = picture.copy(left, top, side, side).convertToFormat(QImage::Format_RGBA8888);
    QImage out(side, side, QImage::Format_RGBA8888);
    // Each channel moves from black's value to the pixel's by the pixel's alpha; black is opaque,
    // so a transparent pixel becomes black.
    for (int y = 0; y < side; ++y) {
        const uchar* in = square.constScanLine(y);
        uchar* to = out.scanLine(y);
        for (int x = 0; x < side; ++x) {
            const int alpha = in[4 * x + 3];
            for (int c = 0; c < 3; ++c)
                to[4 * x + c] = uchar((in[4 * x + c] * alpha + 127) / 255);
            // Alpha is blended like the colours, from 255 towards its own value: 0 and 255 both
            // give 255, while 128 gives 191.
            to[4 * x + 3] = uchar(255 + ((alpha - 255) * alpha - 127) / 255);
        }
    }
    return out;
}

LoadedPicture LoadSquarePicture(const QString& path, int maxSide)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {{}, QStringLiteral("PICTURE.UNREADABLE")};
    if (file.size() > kMaxPickedBytes)
        return {{}, QStringLiteral("PICTURE.TOO_LARGE")};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return {{}, QStringLiteral("PICTURE.NOT_A_PICTURE")};
    if (qint64(size.width()) * size.height() > kMaxPickedPixels)
        return {{}, QStringLiteral("PICTURE.TOO_LARGE")};
    const int larger = std::max(size.width(), size.height());
    // 4000 by 3000 with a `maxSide` of 1000 is read as 1000 by 750, so the square has side 750. A
    // `maxSide` of 0 or less reads at full size.
    if (maxSide > 0 && larger > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    reader.setAllocationLimit(int(kMaxPickedPixels * 4 / (1024 * 1024)) + 1);
    QImage image;
    if (!reader.read(&image))
        return {{}, QStringLiteral("PICTURE.NOT_A_PICTURE")};
    return {SquareOverBlack(image), QString()};
}

} // namespace ImageExtensions
