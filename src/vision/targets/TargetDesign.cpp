/*
 * Paints the single target on white or grey paper and provides the label, picture and PDF routines
 * that printed sheets share. PaintSheet picks the paper's painter, and each of these lays its
 * shapes from back to front, so the order of the calls decides what stays visible. Pictures and
 * PDFs differ only in how RenderPaper and WritePdf scale the painter to mm before they call the
 * paint function. The ring radii are multiples of RingStep, in the drawing as in RingZones, so
 * printed rings and scored zones stay together.
 */
#include "vision/targets/TargetDesign.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace TargetDesign {

namespace {

QColor Grey(int level)
{
    return QColor(level, level, level);
}

// Leaves the painter without a pen and with this brush; whatever strokes lines afterwards must set
// its own pen.
void Disc(QPainter& p, QPointF centre, double radius, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawEllipse(centre, radius, radius);
}

void Ring(QPainter& p, QPointF centre, double radius, double width, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
}

// A ring broken by four gaps of `gap` mm, centred on the axes.
void GappedRing(QPainter& p, QPointF centre, double radius, double width, double gap, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The gap is a straight width, so its angle shrinks as the ring grows: 18 mm take about 7.7
    // degrees to each side of the axis at radius 67.5 and about 5.5 at 94.5. A gap wider than the
    // ring's diameter has no angle.
    const double halfGap = std::asin(gap / 2.0 / radius) * 180.0 / std::numbers::pi;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double start = quarter * 90.0 + halfGap;
        const double span = 90.0 - 2.0 * halfGap;
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. At radius
        // 67.5 the first arc starts at 123 and spans 1195.
        p.drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
    }
}

// Halfway between a zone's two rings: 20.25 mm for 9 and 87.75 mm for 4. The 10 is a full disc, so
// its numeral goes to the centre instead.
double ZoneMiddle(int score)
{
    return (10 - score + 0.5) * RingStep;
}

void PaintWhite(QPainter& p, QSizeF paper)
{
    const QPointF c(paper.width() / 2, paper.height() / 2);
    // The field fades to white: on plain white paper bright light swallows the dot.
    const double fieldEdge = OuterRadius + WhiteFieldFade;
    // Keeps the full colour to 94.5 of 100.5 mm, about 0.94 of the radius, and fades over the last
    // 6 mm.
    QRadialGradient field(c, fieldEdge);
    field.setColorAt(0.0, WhiteField);
    field.setColorAt(OuterRadius / fieldEdge, WhiteField);
    field.setColorAt(1.0, Qt::white);
    Disc(p, c, fieldEdge, field);
    // Zones 6, 5 and 4 end at 67.5, 81 and 94.5 mm, the last being OuterRadius.
    for (int zone = 6; zone >= 4; --zone)
        GappedRing(p, c, (11 - zone) * RingStep, WhiteOuterRingWidth, WhiteRingGap, WhiteOuterRing);
    // The grey disc covers all but the outer 2 mm of the black one, which leaves a rim whose
    // outside is the edge of zone 7, four steps out.
    Disc(p, c, WhiteBullRadius, Qt::black);
    Disc(p, c, WhiteBullRadius - WhiteBullRim, Grey(BullLevel));
    Disc(p, c, RingStep, WhiteCentre);
    // Draws the rings at 13.5, 27 and 40.5 mm; the rim already marks the fourth step.
    for (int k = 1; k < BullZones; ++k)
        Ring(p, c, k * RingStep, WhiteInnerRingWidth, Qt::white);
    PaintLabel(p, c, QStringLiteral("10"), 6.0, Grey(30));
    for (int score = 4; score <= 9; ++score) {
        const double r = ZoneMiddle(score);
        PaintLabel(p, c + QPointF(r, 0), QString::number(score), 5.0, Grey(30));
        PaintLabel(p, c - QPointF(r, 0), QString::number(score), 5.0, Grey(30));
    }

    QLinearGradient ramp(QPointF(RampInset, 0), QPointF(paper.width() - RampInset, 0));
    ramp.setColorAt(0.0, Qt::white);
    ramp.setColorAt(0.5, Qt::black);
    ramp.setColorAt(1.0, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(ramp);
    p.drawRect(QRectF(RampInset, RampTop, paper.width() - 2 * RampInset, RampHeight));
    p.setPen(QPen(Grey(120), 0.5, Qt::SolidLine, Qt::FlatCap));
    // The marks lie between the paper's side and the ramp, which starts at 18 mm, so the ramp does
    // not hide them.
    p.drawLine(QPointF(12, FoldLine), QPointF(17, FoldLine));
    p.drawLine(QPointF(paper.width() - 17, FoldLine), QPointF(paper.width() - 12, FoldLine));

    // Far enough out to clear the field, which ends at 100.5 mm, and still on the shorter Letter
    // sheet, where the lower line stands about 18 mm above the bottom edge.
    PaintLabel(p, QPointF(c.x(), c.y() + 116), QStringLiteral("WHITE TARGET  -  PRINT AT 100 %"), 3.0, Grey(90));
    PaintLabel(p, QPointF(c.x(), c.y() + 122), QStringLiteral("ON A PALE WALL, OR FOLD BACK AT THE MARKS"), 2.6,
               Grey(90), false);
}

// Stops of a smooth fade from the ground's level at 0 to white at 1.
template <typename Gradient>
void FadeStops(Gradient& g)
{
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        // This curve is flat at both ends, so the fade shows no edge where it meets the ground or
        // the paper. Halfway, the level is 195 + 60 * 0.5 = 225.
        const double smooth = t * t * (3 - 2 * t);
        g.setColorAt(t, Grey(int(std::lround(GreyGroundLevel + (255 - GreyGroundLevel) * smooth))));
    }
}

// The ground: full inside, fading to white over its outer GreyGroundFade mm.
void PaintGround(QPainter& p, QPointF c)
{
    const double f = GreyGroundFade;
    const QRectF outer(c.x() - GreyGround.width() / 2, c.y() - GreyGround.height() / 2, GreyGround.width(),
                       GreyGround.height());
    // The ground is put together from nine pieces: this even rectangle, a fading strip along each
    // side and a fading square at each corner.
    const QRectF inner = outer.adjusted(f, f, -f, -f);
    p.setPen(Qt::NoPen);
    p.setBrush(Grey(GreyGroundLevel));
    p.drawRect(inner);
    // Each gradient runs from the inner edge outwards, because the stops start with the ground's
    // level. Swapping the two points would put white against the ground.
    const auto strip = [&](QRectF band, QPointF from, QPointF to) {
        QLinearGradient g(from, to);
        FadeStops(g);
        p.setBrush(g);
        p.drawRect(band);
    };
    strip(QRectF(inner.left(), outer.top(), inner.width(), f), QPointF(0, inner.top()), QPointF(0, outer.top()));
    strip(QRectF(inner.left(), inner.bottom(), inner.width(), f), QPointF(0, inner.bottom()),
          QPointF(0, outer.bottom()));
    strip(QRectF(outer.left(), inner.top(), f, inner.height()), QPointF(inner.left(), 0), QPointF(outer.left(), 0));
    strip(QRectF(inner.right(), inner.top(), f, inner.height()), QPointF(inner.right(), 0), QPointF(outer.right(), 0));
    for (const QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        // Centred on the inner corner, so that along the seam with a strip both have faded equally
        // far. Beyond the radius the last stop goes on, which makes the square's outer tip white.
        QRadialGradient g(corner, f);
        FadeStops(g);
        p.setBrush(g);
        // The square must grow away from the ground: left corners move it left and top corners
        // move it up. The exact comparison holds because the corners are taken from the same
        // rectangle.
        const double dx = corner.x() == inner.left() ? -f : 0;
        const double dy = corner.y() == inner.top() ? -f : 0;
        p.drawRect(QRectF(corner.x() + dx, corner.y() + dy, f, f));
    }
}

void PaintGrey(QPainter& p, QSizeF paper)
{
    const QPointF c(paper.width() / 2, paper.height() / 2);
    PaintGround(p, c);
    // Light outer rings and numerals: dark ones trap the tracker after a jolt.
    for (int zone = 6; zone >= 4; --zone)
        Ring(p, c, (11 - zone) * RingStep, GreyOuterRingWidth, Qt::white);
    Disc(p, c, GreyBullRadius, Qt::black);
    // Leaves a black border from 52.8 to 54.8 mm, with the zone's edge at 54 inside it.
    Disc(p, c, GreyBullRadius - 2.0, Grey(BullLevel));
    for (int k = 1; k < BullZones; ++k)
        Ring(p, c, k * RingStep, GreyInnerRingWidth, Qt::black);
    // Clears the middle to the ground's level but stops at 12.75 mm, the inner edge of the first
    // ring's line, so the ring keeps its full width.
    Disc(p, c, RingStep - GreyInnerRingWidth / 2, Grey(GreyGroundLevel));
    p.setPen(QPen(Qt::black, GreyCrossWidth, Qt::SolidLine, Qt::FlatCap));
    // The arms start in the middle of the first ring's line and end inside the black border, so
    // they join both without a gap and leave the 10 free.
    const double inner = RingStep, outer = GreyBullRadius - 1.0;
    p.drawLine(c + QPointF(inner, 0), c + QPointF(outer, 0));
    p.drawLine(c - QPointF(inner, 0), c - QPointF(outer, 0));
    p.drawLine(c + QPointF(0, inner), c + QPointF(0, outer));
    p.drawLine(c - QPointF(0, inner), c - QPointF(0, outer));
    PaintLabel(p, c, QStringLiteral("10"), 6.0, Qt::black);
    // The cross occupies both axes within the bull, so the numerals 7 to 9 go on a diagonal: for
    // 9, 20.25 mm out means about 14.3 mm along each axis. Outside the bull the axes are free
    // again for 4 to 6.
    const double diagonal = std::numbers::sqrt2 / 2;
    for (int score = 7; score <= 9; ++score) {
        const double r = ZoneMiddle(score);
        PaintLabel(p, c + QPointF(-r * diagonal, -r * diagonal), QString::number(score), 5.0, Qt::black);
        PaintLabel(p, c + QPointF(r * diagonal, r * diagonal), QString::number(score), 5.0, Qt::black);
    }
    for (int score = 4; score <= 6; ++score) {
        const double r = ZoneMiddle(score);
        PaintLabel(p, c + QPointF(r, 0), QString::number(score), 5.0, Qt::white);
        PaintLabel(p, c - QPointF(r, 0), QString::number(score), 5.0, Qt::white);
    }
    PaintLabel(p, QPointF(c.x(), c.y() + 120), QStringLiteral("GREY TARGET  -  PRINT AT 100 %"), 3.0, Grey(90));
}

} // namespace

std::vector<RingZone> RingZones()
{
    std::vector<RingZone> zones;
    for (int score = 10; score >= 4; --score)
        zones.push_back({score, (11 - score) * RingStep});
    return zones;
}

// Clears the whole paper first and restores the painter's state at the end. Any type other than
// White is painted as grey.
void PaintSheet(QPainter& painter, SingleTargetType type, QSizeF paper)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), paper), Qt::white);
    if (type == SingleTargetType::White)
        PaintWhite(painter, paper);
    else
        PaintGrey(painter, paper);
    painter.restore();
}

// The paint function refers to this call's arguments; that holds because RenderPaper runs it
// before it returns.
QImage RenderSheet(SingleTargetType type, QSizeF paper, double pixelsPerMm, bool folded)
{
    return RenderPaper(paper, pixelsPerMm, folded ? FoldLine : 0.0,
                       [&](QPainter& painter) { PaintSheet(painter, type, paper); });
}

QImage TemplatePicture()
{
    // The picture spans about 259 by 171 mm of a Letter sheet that is 215.9 by 279.4, so the sheet
    // is cut above and below, while some 36 px on either side lie beyond it and keep the white
    // fill.
    QImage image(TemplateWidth, TemplateHeight, QImage::Format_RGBA8888);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The steps act on a point in reverse: the sheet's middle goes to the origin, is scaled to
    // pixels and then lands in the picture's middle.
    painter.translate(TemplateWidth / 2.0, TemplateHeight / 2.0);
    painter.scale(TemplatePixelsPerMm, TemplatePixelsPerMm);
    painter.translate(-Letter.width() / 2, -Letter.height() / 2);
    PaintSheet(painter, SingleTargetType::Grey, Letter);
    return image;
}

bool WriteSheetPdf(const QString& path, SingleTargetType type, QSizeF paper, const QString& paperName)
{
    return WritePdf(path, QPageSize(paper, QPageSize::Millimeter, paperName, QPageSize::ExactMatch),
                    type == SingleTargetType::White ? QStringLiteral("White target") : QStringLiteral("Grey target"),
                    [&](QPainter& painter) { PaintSheet(painter, type, paper); });
}

// Draws the text as an outline, which can be scaled to any fraction of a mm, whereas a font's
// pixel size is a whole number.
void PaintLabel(QPainter& p, QPointF at, const QString& text, double height, const QColor& colour, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    const double k = height / 73.0; // the digits stand 73 % of the pixel size
    QTransform t;
    // Moves the middle of the outline's own box to the given point, so text is centred by its
    // shape and not by its baseline. Scaling applies before the shift, hence the factor on the
    // box's centre.
    t.translate(at.x() - box.center().x() * k, at.y() - box.center().y() * k);
    t.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(path));
}

QImage RenderPaper(QSizeF paper, double pixelsPerMm, double top, const std::function<void(QPainter&)>& paint)
{
    // An A4 sheet at 4 px/mm gives 840 by 1188 px, or 1150 px high when 9.5 mm are left off the
    // top.
    QImage image(int(std::lround(paper.width() * pixelsPerMm)), int(std::lround((paper.height() - top) * pixelsPerMm)),
                 QImage::Format_RGBA8888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerMm, pixelsPerMm);
    // Moves the strip above the start out of the picture, where it is clipped; the paint function
    // still works in whole-paper coordinates.
    painter.translate(0, -top);
    paint(painter);
    return image;
}

bool WritePdf(const QString& path, const QPageSize& page, const QString& title,
              const std::function<void(QPainter&)>& paint)
{
    QPdfWriter writer(path);
    // Opening for writing creates a missing file, so a path where none can be made ends here.
    if (!QFile(path).exists() && !QFile(path).open(QIODevice::WriteOnly))
        return false;
    // Page size, margins and resolution are set before painting begins, as the first page takes
    // them over. Without margins the origin is the paper's own corner, which the painters count
    // from.
    writer.setPageSize(page);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Quorvalen"));
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // At 1200 dots per inch this is about 47.2 dots per mm, which makes a printed mm a true one.
    const double dotsPerMm = writer.resolution() / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    paint(painter);
    return painter.end();
}

} // namespace TargetDesign
