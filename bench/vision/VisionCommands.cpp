// quorvalen-bench shots FILE [SCALE]: the single-target driver's shots in a recording, one
// "seconds x y" line each, in the recording's pixels from the top left.
// quorvalen-bench sheets DIR: the printable sheets, A4 and Letter, for both papers, and both boards.
#include "Bench.h"
#include "BenchMedia.h"
#include "ShotRig.h"

#include "vision/targets/BoardDesign.h"
#include "vision/targets/TargetDesign.h"

#include <QDir>

#include <opencv2/imgproc.hpp>

#include <cstdio>

namespace {

// Feeds the recording's pictures in turn to a single ShotRig, whose callback prints the shots
// while reading goes on. Returns 2 for bad arguments, 1 for a file that cannot be read and 0
// otherwise, even if no shot was found.
int Shots(const QStringList& args)
{
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: quorvalen-bench shots FILE [SCALE]\n");
        return 2;
    }
    bool ok = true;
    const double scale = args.size() > 1 ? args[1].toDouble(&ok) : 1.0;
    // Text that is no number clears ok; without a SCALE argument ok keeps its initial true and the
    // scale is 1.
    if (!ok || scale <= 0) {
        std::fprintf(stderr, "SCALE must be a positive number\n");
        return 2;
    }
    // The rig sees enlarged pictures, so positions are divided back: x = 300 at a scale of 2
    // prints as 150.0. Flushing each line lets a program at the other end of a pipe have a shot at
    // once.
    ShotRig rig(0.5, [scale](double seconds, cv::Point2d px) {
        std::printf("%.3f %.1f %.1f\n", seconds, px.x / scale, px.y / scale);
        std::fflush(stdout);
    });
    // Kept outside the callback so that resizing can reuse the same buffer from picture to
    // picture.
    cv::Mat enlarged;
    const bool read = BenchMedia::ReadRecording(args[0].toStdString(), [&](double seconds, const cv::Mat& rgba) {
        if (scale != 1.0) {
            cv::resize(rgba, enlarged, cv::Size(), scale, scale, cv::INTER_LINEAR);
            rig.Picture(seconds, enlarged);
        } else {
            rig.Picture(seconds, rgba);
        }
    });
    if (!read) {
        std::fprintf(stderr, "cannot read %s as a video\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}

// Writes into the current directory when no DIR is given, and makes a missing one together with
// its parents. The first failure ends the command with 1; sheets written before it stay on disk.
int Sheets(const QStringList& args)
{
    const QDir dir(args.value(0, QStringLiteral(".")));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dir.path()));
        return 1;
    }
    struct Sheet {
        const char* file;
        SingleTargetType type;
        QSizeF paper;
        const char* paperName;
    };
    const Sheet sheets[] = {{"white-a4.pdf", SingleTargetType::White, TargetDesign::A4, "A4"},
                            {"white-letter.pdf", SingleTargetType::White, TargetDesign::Letter, "Letter"},
                            {"grey-a4.pdf", SingleTargetType::Grey, TargetDesign::A4, "A4"},
                            {"grey-letter.pdf", SingleTargetType::Grey, TargetDesign::Letter, "Letter"}};
    for (const Sheet& s : sheets) {
        const QString path = dir.filePath(QString::fromLatin1(s.file));
        if (!TargetDesign::WriteSheetPdf(path, s.type, s.paper, QString::fromLatin1(s.paperName))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::fprintf(stderr, "wrote %s\n", qPrintable(path));
    }
    struct Board {
        const char* file;
        BoardDesign::Kind kind;
    };
    for (const Board& b : {Board{"circle-board.pdf", BoardDesign::Kind::Circles},
                           Board{"silhouette-board.pdf", BoardDesign::Kind::Silhouettes}}) {
        const QString path = dir.filePath(QString::fromLatin1(b.file));
        if (!BoardDesign::WriteSheetPdf(path, b.kind)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::fprintf(stderr, "wrote %s\n", qPrintable(path));
    }
    return 0;
}

} // namespace

// These initialisers run while the program's static objects are set up, which is how the commands
// get registered without a call from elsewhere in this file.
static const int shotsCommand = Bench::RegisterCommand("shots", Shots);
static const int sheetsCommand = Bench::RegisterCommand("sheets", Sheets);
