#include "vision/targets/TargetDesign.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
    const double d = std::sqrt(0.5); // along the diagonal, away from numerals and gaps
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
    EXPECT_EQ(At(grey, k, paper, 104, 0).rgb(), QColor(Qt::white).rgb()); // outside the ground
}

TEST(TargetDesign, TheTemplateIsTheGreyMiddleWithWhiteBeyondTheSheet)
{
    const QImage t = TargetDesign::TemplatePicture();
    EXPECT_EQ(t.size(), QSize(440, 290));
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
        const QString pdf = QString::fromLatin1(file.readAll());
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(pdf);
        ASSERT_TRUE(box.hasMatch()) << paper.name;
        EXPECT_NEAR(box.captured(1).toDouble(), paper.mm.width() / 25.4 * 72, 0.5) << paper.name;
        EXPECT_NEAR(box.captured(2).toDouble(), paper.mm.height() / 25.4 * 72, 0.5) << paper.name;
    }
    EXPECT_FALSE(TargetDesign::WriteSheetPdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf")),
                                             SingleTargetType::Grey, TargetDesign::A4, QStringLiteral("A4")));
}
