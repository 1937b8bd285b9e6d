#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

// The two boards as printed, defined once: the printable sheets, the overlays' zones, the names and
// colours that the game modes call out, and the simulated range's sheet are all made from these
// figures. A board is landscape; lengths are mm from the sheet's centre, y down.
namespace BoardDesign {

enum class Kind { Circles, Silhouettes };

inline constexpr QSizeF Paper{279.4, 215.9}; // US Letter, landscape
inline constexpr double OutlineWidth = 1.6;
inline constexpr double MarkerSide = 18.0; // hollow squares: solid ones are found far less often
inline constexpr double MarkerLine = 1.6;
inline constexpr double Columns[4] = {-90, -30, 30, 90};
inline constexpr double MarkerColumns[5] = {-120, -60, 0, 60, 120};

// The ramp along the top edge, as on the single targets: folded back through it, the edge matches
// any wall somewhere, so it never closes around the board.
inline constexpr double RampTop = 7.5;
inline constexpr double RampHeight = 14.0;
inline constexpr double RampInset = 30.0;
inline constexpr double FoldLine = 9.5;

// The fills, and the colour names that stand beside a colour wherever it is called out.
struct Fill {
    QColor colour;
    const char* nameTerm;
};
const Fill& Red();
const Fill& Blue();
const Fill& Green();
const Fill& Yellow();

// A scoring zone of one target, in mm from the target's located centre (the centre of its
// enclosing circle), y down. A disc when `size` is empty, else a box.
struct Zone {
    int score;
    QPointF centre;
    double radius = 0;
    QSizeF size;
    bool secondary = false;
};

struct Target {
    QString name;   // a letter and a number, each used by no other target of the board
    QPointF centre; // of its enclosing circle on the sheet
    QColor colour;
    const char* colourTerm;
};

struct Board {
    Kind kind;
    std::vector<Target> targets; // in reading order: row by row, each from the left
    std::vector<QPointF> markers;
    double enclosingRadius; // mm; what the locator finds of each target
    // In the order they are asked, innermost first; a silhouette's head zones come first.
    std::vector<Zone> zones;
    // The silhouette's outline around its located centre (empty for circles).
    QPolygonF outline;
    // Each target's label: its middle below the located centre, and its height, mm. The only part of
    // a circle board that says which way up it is.
    double labelOffset;
    double labelHeight;
};

const Board& Get(Kind kind);
inline const Board& Circles()
{
    return Get(Kind::Circles);
}
inline const Board& Silhouettes()
{
    return Get(Kind::Silhouettes);
}

// Paints the sheet into a painter whose units are mm with the origin at the paper's top-left corner.
void PaintSheet(QPainter& painter, Kind kind);

// The sheet as a picture of `pixelsPerMm`; folded, it starts at the fold line.
QImage RenderSheet(Kind kind, double pixelsPerMm, bool folded = false);

// A true-to-size printable sheet. False when the file cannot be written.
bool WriteSheetPdf(const QString& path, Kind kind);

} // namespace BoardDesign
