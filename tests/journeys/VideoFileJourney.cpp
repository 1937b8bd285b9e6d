#include "Journey.h"
#include "RunSteps.h"
#include "vision/camera/SimulatedRange.h"
#include "vision/range/RangeScene.h"
#include "vision/targets/TargetDesign.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int Rate = 30;
constexpr double PlainSeconds = 14.0; // placing the target and the countdown
constexpr double DotEvery = 1.0;
constexpr double Seconds = 34.0;

// The score of the dot shown at `second` of the recording, if one is.
int RingAt(double second)
{
    if (second < PlainSeconds)
        return 0;
    const int dot = int((second - PlainSeconds) / DotEvery);
    return 10 - dot % 7;
}

// A recording of the white sheet: plain at first, then every second a 100 ms dot in the middle of
// the next ring, from 10 out to 4 and again; encoded by ffmpeg from the range's own pictures.
bool MakeRecording(const QString& path)
{
    const RangeScene scene(SimulatedRange::DefaultView(SingleTargetType::White));
    const cv::Size size = scene.View().picture;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-loglevel",
                                            "error",
                                            "-y",
                                            "-f",
                                            "rawvideo",
                                            "-pix_fmt",
                                            "rgba",
                                            "-s",
                                            QStringLiteral("%1x%2").arg(size.width).arg(size.height),
                                            "-r",
                                            QString::number(Rate),
                                            "-i",
                                            "-",
                                            "-c:v",
                                            "libx264",
                                            "-preset",
                                            "veryfast",
                                            "-crf",
                                            "16",
                                            "-pix_fmt",
                                            "yuv420p",
                                            path});
    if (!ffmpeg.waitForStarted())
        return false;
    cv::RNG rng(5);
    cv::Mat picture;
    for (int frame = 0; frame < int(Seconds * Rate); ++frame) {
        const double second = double(frame) / Rate;
        std::optional<LaserDot> dot;
        const double intoDot = std::fmod(second - PlainSeconds, DotEvery);
        if (const int ring = RingAt(second); ring > 0 && intoDot < SimulatedRange::DotDuration) {
            const double mm = (11 - ring - 0.5) * TargetDesign::RingStep;
            dot = LaserDot{scene.ToPicture({mm, 0}), SimulatedRange::DotDiameter};
        }
        scene.Render(picture, rng, dot);
        ffmpeg.write(reinterpret_cast<const char*>(picture.data), qint64(picture.total() * picture.elemSize()));
        ffmpeg.waitForBytesWritten();
    }
    ffmpeg.closeWriteChannel();
    // No bound of its own: a loaded machine encodes slowly, and the test's time-out stays the net.
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

} // namespace

// The same holds for a recording played through the multimedia framework at its own rate: the
// overlay finds the printed rings, and each dot scores the ring it lit, in the order they came.
TEST(Journey, VideoFile)
{
    QTemporaryDir recordings;
    const QString path = recordings.filePath(QStringLiteral("range.mp4"));
    ASSERT_TRUE(MakeRecording(path));
    Journey j({.camera = path});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    ASSERT_TRUE(PlanRoundsOfShots(j, "Video check", /*shotsOption=*/4, /*rounds=*/false));
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    // The recording plays in real time, and so does the app from here.
    j.PaceWithRealTime(true);
    ASSERT_TRUE(PlaceTarget(j));
    j.Snapshot("video_rings");
    j.Tap("confirmTarget");
    j.Wait(10.0);
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));

    QStringList seen;
    for (int step = 0; step < 48 && seen.size() < 10; ++step) {
        j.Wait(0.25);
        const QString score = j.Text("lastScore");
        if (score != QStringLiteral("–") && (seen.isEmpty() || score != seen.back()))
            seen << score;
    }
    j.Snapshot("video_shot");
    ASSERT_GE(seen.size(), 7) << seen.join(",").toStdString();
    // Each dot is the next ring's: a dot missed, doubled or scored in another ring breaks the order.
    for (qsizetype i = 1; i < seen.size(); ++i) {
        const int before = seen[i - 1].toInt(), now = seen[i].toInt();
        EXPECT_EQ(now, before == 4 ? 10 : before - 1) << seen.join(",").toStdString();
    }
}
