/*
 * Works out the figures of both boards once, in mm from the sheet's centre, and paints them with
 * QPainter. Get builds the two boards on its first call and hands out references to them, so the
 * painting here reads the same targets, markers and zones as any other caller. PaintSheet draws
 * the ramp and fold marks measured from the paper's corner, then moves the origin to the middle
 * for everything that comes from the board. The picture and the PDF both go through PaintSheet, so
 * they cannot differ in layout.
 */
#include "vision/targets/BoardDesign.h"

#include "vision/targets/TargetDesign.h"

#include <QPageSize>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace BoardDesign {

namespace {

constexpr double CircleRadius = 24.0;
constexpr double CircleRings[] = {6, 9, 12, 15, 18, 21}; // scores 10 down to 5; the rest of the disc is 4
// Rows stand 60 mm apart, like the columns, and the marker rows lie halfway between them: -24 is
// the middle of -54 and 6. Moving a row means moving its markers too.
constexpr double CircleRows[] = {-54, 6, 66};
constexpr double CircleMarkerRows[] = {-24, 36};
constexpr double SilhouetteRows[] = {-39, 51}; // centres of the 48 by 76 boxes
// The markers' top edges are level with the tops of the boxes: -39 - 38 and -68 - 9 are both -77.
// Sideways a marker reaches 3 mm into the box beside it, which works only because the head and
// neck are narrow at that height.
constexpr double SilhouetteMarkerRows[] = {-68, 22};
constexpr double CircleLabelOffset = 16.5, CircleLabelHeight = 5.5;
constexpr double SilhouetteLabelOffset = 31.5, SilhouetteLabelHeight = 6.5; // in the silhouette's box
constexpr double LineWidth = 0.5;
const QColor LineColour(60, 60, 60);
const QColor LabelColour(25, 25, 25);

// Around the middle of its 48 by 76 box, y down: the head, the neck, the shoulders and a body that
// narrows towards the bottom.
const QPolygonF& SilhouetteShape()
{
    static const QPolygonF shape{{-4, -38}, {4, -38},  {7.5, -35}, {8, -30},   {7, -25},   {5, -22},
                                 {5, -19},  {19, -15}, {23, -11},  {24, -5},   {24, 12},   {18, 38},
                                 {-18, 38}, {-24, 12}, {-24, -5},  {-23, -11}, {-19, -15}, {-5, -19},
                                 {-5, -22}, {-7, -25}, {-8, -30},  {-7.5, -35}};
    return shape;
}

// The centre and radius of the smallest circle around the silhouette: what the locator finds.
std::pair<QPointF, double> SilhouetteCircle()
{
    // The outline mirrors itself left to right, so the centre moves only in y: the circle rests on
    // the top of the head and the bottom corners, about 2.0 mm below the box's middle, with a
    // radius of about 40.2 mm.
    std::vector<cv::Point2f> points;
    for (const QPointF& p : SilhouetteShape())
        points.emplace_back(float(p.x()), float(p.y()));
    cv::Point2f centre;
    float radius = 0;
    cv::minEnclosingCircle(points, centre, radius);
    return {QPointF(centre.x, centre.y), double(radius)};
}

// Rows of the board as the fills run: RBGY, GYRB, BRYG.
const Fill& RowFill(int row, int column)
{
    // Holds pointers to the fills' function-local statics, which outlive it. No colour comes twice
    // in a column, and a board of two rows uses the first two lines.
    static const Fill* rows[3][4] = {{&Red(), &Blue(), &Green(), &Yellow()},
                                     {&Green(), &Yellow(), &Red(), &Blue()},
                                     {&Blue(), &Red(), &Yellow(), &Green()}};
    return *rows[row][column];
}

// Letter and number rise together: index 0 gives A1, 8 gives J9 and 11 gives M12. The index must
// stay within 0 to 11, the letters there are.
QString TargetName(int index)
{
    // I is left out: it reads as a 1 from a distance.
    static const char letters[] = "ABCDEFGHJKLM";
    return QString(QLatin1Char(letters[index])) + QString::number(index + 1);
}

Board MakeCircles()
{
    Board board{Kind::Circles, {}, {}, CircleRadius, {}, {}, CircleLabelOffset, CircleLabelHeight};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const Fill& fill = RowFill(row, column);
            board.targets.push_back(
                {TargetName(row * 4 + column), QPointF(Columns[column], CircleRows[row]), fill.colour, fill.nameTerm});
        }
    for (double y : CircleMarkerRows)
        for (double x : MarkerColumns)
            board.markers.emplace_back(x, y);
    // The score falls by one with each ring, from 10 at 6 mm to 5 at 21 mm; the full disc is added
    // last as 4. Since the discs lie inside each other, a search that takes the first hit needs
    // this order.
    int score = 10;
    for (double r : CircleRings)
        board.zones.push_back({score--, {0, 0}, r, {}, false});
    board.zones.push_back({4, {0, 0}, CircleRadius, {}, false});
    return board;
}

Board MakeSilhouettes()
{
    // The figures above are measured from the box's middle, but a target is known by the centre of
    // its enclosing circle. Targets are therefore shifted by this offset, while the label, zones
    // and outline are shifted back by it, so that the sum lands where the box put it.
    const auto [circleCentre, radius] = SilhouetteCircle();
    Board board{Kind::Silhouettes,    {}, {}, radius, {}, {}, SilhouetteLabelOffset - circleCentre.y(),
                SilhouetteLabelHeight};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) {
            const Fill& fill = RowFill(row, column);
            board.targets.push_back({TargetName(row * 4 + column),
                                     QPointF(Columns[column], SilhouetteRows[row]) + circleCentre, fill.colour,
                                     fill.nameTerm});
        }
    for (double y : SilhouetteMarkerRows)
        for (double x : MarkerColumns)
            board.markers.emplace_back(x, y);
    // Box positions are given in the silhouette's own box; zones are kept around the located centre.
    const auto box = [&](int score, QPointF centre, QSizeF size, bool secondary) {
        // A radius of 0 with a size marks the zone as a box. The body's middle at y 8 becomes
        // about 6 mm below the located centre.
        board.zones.push_back({score, centre - circleCentre, 0, size, secondary});
    };
    // Within the head and within the body the smaller box must come first, or the larger one would
    // claim its hits. The two groups do not overlap.
    box(10, {0, -30}, {6, 6}, true); // the head: both secondary zones
    box(8, {0, -30}, {12, 12}, true);
    box(10, {0, 8}, {12, 12}, false);
    box(8, {0, 8}, {24, 24}, false);
    box(6, {0, 8}, {36, 34}, false);
    board.outline = SilhouetteShape().translated(-circleCentre);
    return board;
}

// Paints from back to front: fill, rings, middle dot, outline and then the label, which has to lie
// over the rings it crosses.
void PaintCircle(QPainter& p, const Board& board, const Target& target)
{
    const QPointF c = target.centre;
    p.setPen(Qt::NoPen);
    p.setBrush(target.colour);
    p.drawEllipse(c, CircleRadius, CircleRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(LineColour, LineWidth));
    for (double r : CircleRings)
        p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(target.colour.darker(170));
    p.drawEllipse(c, 1.2, 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, OutlineWidth));
    p.drawEllipse(c, board.enclosingRadius, board.enclosingRadius);
    TargetDesign::PaintLabel(p, c + QPointF(0, board.labelOffset), target.name, board.labelHeight, LabelColour);
}

void PaintSilhouette(QPainter& p, const Board& board, const Target& target)
{
    const QPointF c = target.centre;
    p.setPen(Qt::NoPen);
    p.setBrush(target.colour);
    p.drawPolygon(board.outline.translated(c));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(LineColour, LineWidth));
    for (const Zone& zone : board.zones) {
        // A zone keeps its middle, while a rectangle starts at its top-left corner, hence half the
        // size is taken off.
        const QRectF box(c + zone.centre - QPointF(zone.size.width() / 2, zone.size.height() / 2), zone.size);
        p.drawRect(box);
    }
    // Each score in the band it marks: the inner boxes in their middle, the outer ones below it.
    for (const Zone& zone : board.zones) {
        const QPointF middle = c + zone.centre;
        const bool inner = zone.score == 10;
        // For the 6 box, 34 mm high, the label's middle is 17 - 2.6 = 14.4 mm below the zone's
        // middle, in the band between the 8 box's edge at 12 and its own at 17.
        const QPointF at = inner ? middle : middle + QPointF(0, zone.size.height() / 2 - 2.6);
        TargetDesign::PaintLabel(p, at, QString::number(zone.score), zone.secondary ? 2.2 : 2.6, LineColour);
    }
    // The outline is drawn after the boxes and scores, and its round joins keep the outline's
    // corners from growing spikes.
    p.setPen(QPen(Qt::black, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(board.outline.translated(c));
    TargetDesign::PaintLabel(p, c + QPointF(0, board.labelOffset), target.name, board.labelHeight, LabelColour);
}

} // namespace

const Fill& Red()
{
    static const Fill fill{QColor(235, 150, 150), "BOARD.COLOUR_RED"};
    return fill;
}
const Fill& Blue()
{
    static const Fill fill{QColor(150, 180, 235), "BOARD.COLOUR_BLUE"};
    return fill;
}
const Fill& Green()
{
    static const Fill fill{QColor(150, 210, 150), "BOARD.COLOUR_GREEN"};
    return fill;
}
const Fill& Yellow()
{
    static const Fill fill{QColor(230, 210, 120), "BOARD.COLOUR_YELLOW"};
    return fill;
}

// Both boards are built on the first call, whichever kind is asked for, and stay unchanged, so the
// reference may be kept.
const Board& Get(Kind kind)
{
    static const Board circles = MakeCircles();
    static const Board silhouettes = MakeSilhouettes();
    return kind == Kind::Circles ? circles : silhouettes;
}

void PaintSheet(QPainter& p, Kind kind)
{
    const Board& board = Get(kind);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), Paper), Qt::white);

    // Runs from white at both ends to black in the middle of the sheet, at 139.7 mm. The fold line
    // crosses it 2 mm below its top, leaving 12 mm of ramp along the folded edge.
    QLinearGradient ramp(QPointF(RampInset, 0), QPointF(Paper.width() - RampInset, 0));
    ramp.setColorAt(0.0, Qt::white);
    ramp.setColorAt(0.5, Qt::black);
    ramp.setColorAt(1.0, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(ramp);
    p.drawRect(QRectF(RampInset, RampTop, Paper.width() - 2 * RampInset, RampHeight));
    p.setPen(QPen(QColor(120, 120, 120), 0.5, Qt::SolidLine, Qt::FlatCap));
    // The marks end 5 mm short of the ramp, so they stand on plain white.
    p.drawLine(QPointF(20, FoldLine), QPointF(25, FoldLine));
    p.drawLine(QPointF(Paper.width() - 25, FoldLine), QPointF(Paper.width() - 20, FoldLine));

    // Up to here lengths count from the paper's corner; from here on they count from its centre,
    // as the board's figures do.
    p.translate(Paper.width() / 2, Paper.height() / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, MarkerLine, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const QPointF& m : board.markers) {
        // The pen straddles the path, so a path of 16.4 mm with a 1.6 mm line gives the full 18 mm
        // outside.
        const double side = MarkerSide - MarkerLine;
        p.drawRect(QRectF(m.x() - side / 2, m.y() - side / 2, side, side));
    }
    for (const Target& target : board.targets) {
        if (kind == Kind::Circles)
            PaintCircle(p, board, target);
        else
            PaintSilhouette(p, board, target);
    }
    const QString title = kind == Kind::Circles
                              ? QStringLiteral("CIRCLE BOARD  -  PRINT AT 100 %  -  PHONE TOP TO THE RIGHT")
                              : QStringLiteral("SILHOUETTE BOARD  -  PRINT AT 100 %  -  PHONE TOP TO THE RIGHT");
    // Both captions fit between the lowest targets, which end about 91 mm below the centre, and
    // the paper's edge at about 108 mm.
    TargetDesign::PaintLabel(p, QPointF(0, 97), title, 2.6, QColor(90, 90, 90));
    TargetDesign::PaintLabel(p, QPointF(0, 102), QStringLiteral("ON A PALE WALL, OR FOLD BACK AT THE MARKS"), 2.3,
                             QColor(90, 90, 90), false);
    p.restore();
}

// Folding cuts 9.5 mm from the top: at 2 px/mm the picture is 559 by 413 px instead of 559 by 432.
QImage RenderSheet(Kind kind, double pixelsPerMm, bool folded)
{
    return TargetDesign::RenderPaper(Paper, pixelsPerMm, folded ? FoldLine : 0.0,
                                     [kind](QPainter& painter) { PaintSheet(painter, kind); });
}

bool WriteSheetPdf(const QString& path, Kind kind)
{
    // The page stands upright in the file and is printed turned: Letter, landscape.
    return TargetDesign::WritePdf(
        path, QPageSize(Paper, QPageSize::Millimeter, QStringLiteral("Letter landscape"), QPageSize::ExactMatch),
        kind == Kind::Circles ? QStringLiteral("Circle board") : QStringLiteral("Silhouette board"),
        [kind](QPainter& painter) { PaintSheet(painter, kind); });
}

} // namespace BoardDesign
