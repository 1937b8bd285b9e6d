#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPageSize;

#include "vision/targets/SingleTargetType.h"

// The single target as printed, defined once: the printable sheets, the overlay's zones, the locator's
// template picture and the simulated range's sheet are all made from these figures. Lengths are mm from
// the sheet's centre, y down.
namespace TargetDesign {

inline constexpr double RingStep = 13.5;    // zones 10 down to 4, one step each
inline constexpr double OuterRadius = 94.5; // the overlay's outer ring
inline constexpr int BullZones = 4;         // zones 10 to 7 form the bull that the locators find

struct RingZone {
    int score;
    double radius; // mm; the zone is the disc of this radius
};
// Innermost first, so the first zone that holds a shot is its score.
std::vector<RingZone> RingZones();

// White paper.
inline constexpr double WhiteBullRadius = 54.0;
inline constexpr double WhiteBullRim = 2.0;
inline constexpr double WhiteInnerRingWidth = 1.0;
inline constexpr double WhiteOuterRingWidth = 0.7;
inline constexpr double WhiteRingGap = 18.0; // four gaps in each outer ring; closed rings capture the locator
inline constexpr double WhiteFieldFade = 6.0;
inline const QColor WhiteCentre{235, 160, 130};
inline const QColor WhiteField{222, 216, 196};
inline const QColor WhiteOuterRing{40, 40, 40};
// The ramp along the top edge: folded back through it, the sheet's edge matches any wall somewhere.
inline constexpr double RampTop = 7.5; // mm below the paper's top edge
inline constexpr double RampHeight = 14.0;
inline constexpr double RampInset = 18.0; // from the paper's sides
inline constexpr double FoldLine = 9.5;   // mm below the paper's top edge, marked at both sides

// Grey paper.
inline constexpr QSizeF GreyGround{200.0, 266.0};
inline constexpr int GreyGroundLevel = 195;
// The ground fades into the paper: a hard edge would be a closed outline around the whole target.
inline constexpr double GreyGroundFade = 10.0;
inline constexpr double GreyBullRadius = 54.8;
inline constexpr double GreyInnerRingWidth = 1.5;
inline constexpr double GreyCrossWidth = 1.6;
inline constexpr double GreyOuterRingWidth = 0.8;

inline constexpr int BullLevel = 160; // both papers' bull

// Paper sizes in mm.
inline constexpr QSizeF A4{210.0, 297.0};
inline constexpr QSizeF Letter{215.9, 279.4};

// Paints the sheet into a painter whose units are mm with the origin at the paper's top-left corner.
void PaintSheet(QPainter& painter, SingleTargetType type, QSizeF paper);

// The sheet as a picture of `pixelsPerMm`; folded, it starts at the fold line.
QImage RenderSheet(SingleTargetType type, QSizeF paper, double pixelsPerMm, bool folded = false);

// The locator's template: the grey sheet's middle, 440 by 290 px at 1.7 px/mm, white beyond the sheet.
inline constexpr int TemplateWidth = 440;
inline constexpr int TemplateHeight = 290;
inline constexpr double TemplatePixelsPerMm = 1.7;
QImage TemplatePicture();

// A true-to-size printable sheet. False when the file cannot be written.
bool WriteSheetPdf(const QString& path, SingleTargetType type, QSizeF paper, const QString& paperName);

// What every printed sheet shares, the boards' too. Painters work in mm from the paper's top-left.
// Text of `height` mm (the cap height of the digits), centred on `at`.
void PaintLabel(QPainter& p, QPointF at, const QString& text, double height, const QColor& colour, bool bold = true);
// A sheet as a picture of `pixelsPerMm`, from `top` mm below the paper's top edge.
QImage RenderPaper(QSizeF paper, double pixelsPerMm, double top, const std::function<void(QPainter&)>& paint);
// A true-to-size printable page. False when the file cannot be written.
bool WritePdf(const QString& path, const QPageSize& page, const QString& title,
              const std::function<void(QPainter&)>& paint);

} // namespace TargetDesign
