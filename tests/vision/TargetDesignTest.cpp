/*
 * Checks the printed targets by geometry: ring and zone tables, colours sampled from rendered
 * sheets, and the page size written into the PDFs. Sample points are given in millimetres from the
 * middle of the paper and turned into pixels with the same scale the sheet was rendered at. The
 * PDF tests write to a temporary folder and read the page box back out of the file, so a scaling
 * error would show up as a wrong number of points.
 */
#include "vision/targets/TargetDesign.h"
#include "vision/targets/BoardDesign.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Offsets are in millimetres from the paper's middle, with y growing downwards as in the image, so
// a negative yMm is nearer the top. pxPerMm must match the scale used for rendering. On Letter,
// 215.9 mm wide, xMm = 0 at 4 pixels a millimetre gives 431.8, rounded to column 432.
QColor At(const QImage& sheet, double pxPerMm, QSizeF paper, double xMm, double yMm)
{
    return sheet.pixelColor(int(std::lround((paper.width() / 2 + xMm) * pxPerMm)),
                            int(std::lround((paper.height() / 2 + yMm) * pxPerMm)));
}

} // namespace

TEST(TargetDesign, ZonesRunFromTheCentreOutwardsEveryRingStep)
{
    const auto zones = TargetDesign::RingZones();
    ASSERT_EQ(zones.size(), 7u);
    EXPECT_EQ(zones.front().score, 10);
    EXPECT_DOUBLE_EQ(zones.front().radius, 13.5);
    EXPECT_EQ(zones.back().score, 4);
    EXPECT_DOUBLE_EQ(zones.back().radius, TargetDesign::OuterRadius);
}

TEST(TargetDesign, SheetsShowTheirColoursWhereTheGeometrySaysSo)
{
    const double k = 4;
    const QSizeF paper = TargetDesign::Letter;
    const QImage white = TargetDesign::RenderSheet(SingleTargetType::White, paper, k);
    // Multiplying a radius by this for both x and y keeps the distance from the centre: 34 mm
    // becomes about 24.04 each way, and the hypotenuse is 34 again.
    const double d = std::sqrt(0.5); // along the diagonal, away from numerals and gaps
    // Colours are compared through rgb(), as 8-bit channels, so a difference in how QColor stores
    // them does not matter.
    EXPECT_EQ(At(white, k, paper, 0, 6).rgb(), TargetDesign::WhiteCentre.rgb());
    EXPECT_EQ(At(white, k, paper, 34 * d, 34 * d).rgb(), QColor(160, 160, 160).rgb());
    EXPECT_EQ(At(white, k, paper, 53 * d, 53 * d).rgb(), QColor(Qt::black).rgb());        // the bull's rim
    EXPECT_EQ(At(white, k, paper, 74 * d, 74 * d).rgb(), TargetDesign::WhiteField.rgb()); // between outer rings
    EXPECT_EQ(At(white, k, paper, 0, -104).rgb(), QColor(Qt::white).rgb());               // beyond the fade

    const QImage grey = TargetDesign::RenderSheet(SingleTargetType::Grey, paper, k);
    EXPECT_EQ(At(grey, k, paper, 74 * d, 74 * d).rgb(), QColor(195, 195, 195).rgb());
    EXPECT_EQ(At(grey, k, paper, 81 * d, 81 * d).rgb(), QColor(Qt::white).rgb()); // a light outer ring
    EXPECT_EQ(At(grey, k, paper, 0, 5).rgb(), QColor(195, 195, 195).rgb());
    EXPECT_EQ(At(grey, k, paper, 0, -34).rgb(), QColor(Qt::black).rgb()); // the cross
    // Half of Letter's width is 107.95 mm, so this point is still on the paper, about 4 mm from
    // its right edge.
    EXPECT_EQ(At(grey, k, paper, 104, 0).rgb(), QColor(Qt::white).rgb()); // outside the ground
}

TEST(TargetDesign, TheTemplateIsTheGreyMiddleWithWhiteBeyondTheSheet)
{
    const QImage t = TargetDesign::TemplatePicture();
    EXPECT_EQ(t.size(), QSize(440, 290));
    // The middle of the picture is (220, 145). This pixel sits at the left edge at mid height; the
    // next one is 80 pixels right of the middle and 80 above it.
    EXPECT_EQ(t.pixelColor(5, 145).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(t.pixelColor(220 + 80, 145 - 80).rgb(), QColor(195, 195, 195).rgb());
}

TEST(TargetDesign, PrintableSheetsAreTrueToSize)
{
    QTemporaryDir dir;
    struct Paper {
        QSizeF mm;
        const char* name;
    };
    for (const Paper paper : {Paper{TargetDesign::A4, "A4"}, Paper{TargetDesign::Letter, "Letter"}}) {
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        ASSERT_TRUE(
            TargetDesign::WriteSheetPdf(path, SingleTargetType::White, paper.mm, QString::fromLatin1(paper.name)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot upset the
        // search for the page box.
        const QString pdf = QString::fromLatin1(file.readAll());
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(pdf);
        ASSERT_TRUE(box.hasMatch()) << paper.name;
        // PDF sizes are in points, 72 to the inch of 25.4 mm. A4's 210 mm should give about 595.3
        // and Letter's 215.9 mm exactly 612.
        EXPECT_NEAR(box.captured(1).toDouble(), paper.mm.width() / 25.4 * 72, 0.5) << paper.name;
        EXPECT_NEAR(box.captured(2).toDouble(), paper.mm.height() / 25.4 * 72, 0.5) << paper.name;
    }
    // A path whose folder does not exist must be reported as a failure through the return value.
    EXPECT_FALSE(TargetDesign::WriteSheetPdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf")),
                                             SingleTargetType::Grey, TargetDesign::A4, QStringLiteral("A4")));
}

TEST(BoardDesign, EveryTargetHasALetterAndANumberOfItsOwn)
{
    for (const auto kind : {BoardDesign::Kind::Circles, BoardDesign::Kind::Silhouettes}) {
        const BoardDesign::Board& board = BoardDesign::Get(kind);
        ASSERT_EQ(board.targets.size(), kind == BoardDesign::Kind::Circles ? 12u : 8u);
        // Sets drop duplicates, so their sizes match the number of targets only if no letter and
        // no number is used twice. A board with both A1 and A2 would fail on the letter.
        QSet<QChar> letters;
        QSet<QString> numbers;
        for (const auto& target : board.targets) {
            letters.insert(target.name.front());
            numbers.insert(target.name.mid(1));
        }
        EXPECT_EQ(size_t(letters.size()), board.targets.size());
        EXPECT_EQ(size_t(numbers.size()), board.targets.size());
    }
}

TEST(BoardDesign, SilhouetteZonesLieInsideItsOutlineWithTheSecondaryOnesFirstInTheHead)
{
    const BoardDesign::Board& board = BoardDesign::Silhouettes();
    ASSERT_GE(board.zones.size(), 3u);
    EXPECT_TRUE(board.zones[0].secondary && board.zones[1].secondary);
    for (size_t i = 0; i < board.zones.size(); ++i) {
        const auto& zone = board.zones[i];
        const QRectF box(zone.centre - QPointF(zone.size.width() / 2, zone.size.height() / 2), zone.size);
        // All four corners are tested, so a zone that is too wide or too tall for the outline is
        // caught along with one that is misplaced.
        for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            EXPECT_TRUE(board.outline.containsPoint(corner, Qt::OddEvenFill)) << i;
        EXPECT_EQ(zone.secondary, i < 2) << i;
        // y grows downwards, so the head has negative values and bottom() is the zone's lower
        // edge. The enclosing circle runs from -R to R, which puts the end of its upper quarter at
        // -R / 2.
        if (zone.secondary)
            EXPECT_LT(box.bottom(), -board.enclosingRadius / 2) << "in the upper quarter: the head";
    }
    // The located centre is the middle of the smallest circle around the outline.
    double far = 0;
    // The farthest point of a polygon from the origin is one of its corners, so looking at the
    // corners is enough.
    for (const QPointF& p : board.outline)
        far = std::max(far, std::hypot(p.x(), p.y()));
    EXPECT_NEAR(far, board.enclosingRadius, 0.05);
}

TEST(BoardDesign, TheSheetsPrintLandscapeAndShowTheFills)
{
    const double k = 4;
    const QImage sheet = BoardDesign::RenderSheet(BoardDesign::Kind::Circles, k);
    const auto& a1 = BoardDesign::Circles().targets[0];
    // Between two rings of the first target, and white paper between the rows.
    const QPointF at =
        (a1.centre + QPointF(BoardDesign::Paper.width() / 2, BoardDesign::Paper.height() / 2 - 10.5)) * k;
    // Target centres are relative to the middle of the paper, hence the added half sizes. The
    // sample lies 10.5 mm above the centre, 42 pixels at this scale.
    EXPECT_EQ(sheet.pixelColor(at.toPoint()).rgb(), BoardDesign::Red().colour.rgb());
    EXPECT_EQ(
        sheet
            .pixelColor(QPoint(int(BoardDesign::Paper.width() / 2 * k), int((BoardDesign::Paper.height() / 2 + 6) * k)))
            .rgb(),
        QColor(Qt::white).rgb());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("board.pdf"));
    ASSERT_TRUE(BoardDesign::WriteSheetPdf(path, BoardDesign::Kind::Silhouettes));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                         .match(QString::fromLatin1(file.readAll()));
    ASSERT_TRUE(box.hasMatch());
    // The long side comes first because the sheet is landscape: 279.4 mm is 792 points and 215.9
    // mm is 612.
    EXPECT_NEAR(box.captured(1).toDouble(), 279.4 / 25.4 * 72, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), 215.9 / 25.4 * 72, 0.5);
}
