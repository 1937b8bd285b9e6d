// Laser dots found, phantoms invented, and what the driver costs over the bare image processing.
#include "Bench.h"
#include "ShotRig.h"
#include "Views.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/background_segm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>

namespace {

constexpr double PictureInterval = 1.0 / 30.0;
constexpr int PulsePictures = 3; // 100 ms of a 30-a-second camera
constexpr double ShotDelay = 0.5;

// Pictures 0 to count - 1, rendered a batch at a time on every core (each worker with a scene of its
// own, each picture with its own generator) and handed to `feed` one after another, in order.
void RenderInOrder(int count, const std::function<std::unique_ptr<RangeScene>()>& makeScene,
                   const std::function<void(const RangeScene&, int, cv::Mat&)>& render,
                   const std::function<void(int, const cv::Mat&)>& feed)
{
    std::vector<std::unique_ptr<RangeScene>> scenes(static_cast<size_t>(ParallelWorkers()));
    std::vector<cv::Mat> batch(scenes.size() * 8);
    for (int first = 0; first < count; first += int(batch.size())) {
        const int n = std::min(int(batch.size()), count - first);
        ForEachInParallel(n, [&](int k, int worker) {
            auto& scene = scenes[size_t(worker)];
            if (!scene)
                scene = makeScene();
            render(*scene, first + k, batch[size_t(k)]);
        });
        for (int k = 0; k < n; ++k)
            feed(first + k, batch[size_t(k)]);
    }
}

// 500 pulses over all zones, 50 to each of ten views, each pulse a dot that shows for 100 ms.
void ShotsFound()
{
    cv::setNumThreads(1);
    constexpr int Views = 10, PulsesPerView = 50, Set = 303;
    int found = 0;
    for (int v = 0; v < Views; ++v) {
        const auto type = v % 2 ? SingleTargetType::Grey : SingleTargetType::White;
        cv::RNG rng = ViewRng(Set, v);
        const BenchView view = MakeView(type, rng);
        const RangeScene& scene = *view.scene;
        // The run planned first: 30 plain pictures, then each pulse's three and the gap after it.
        struct Pulse {
            LaserDot dot;
            int first = 0, end = 0; // its pictures and those of the gap after it
        };
        std::vector<Pulse> pulses;
        std::vector<std::optional<LaserDot>> dots(30);
        for (int p = 0; p < PulsesPerView; ++p) {
            const int score = 10 - p % 7;
            const double r = ((10 - score) + rng.uniform(0.05, 0.95)) * TargetDesign::RingStep;
            const double a = rng.uniform(0.0, 2 * std::numbers::pi);
            const LaserDot dot{scene.ToPicture({r * std::cos(a), r * std::sin(a)}), rng.uniform(19.0, 24.0)};
            const int first = int(dots.size());
            dots.insert(dots.end(), PulsePictures, dot);
            dots.insert(dots.end(), size_t(rng.uniform(18, 25)), std::nullopt);
            pulses.push_back({dot, first, int(dots.size())});
        }
        // Every picture with its own noise, and compressed as the view's camera does.
        struct Shot {
            int picture;
            cv::Point2d pixel;
        };
        std::vector<Shot> shots;
        int picture = 0;
        ShotRig rig(ShotDelay, [&](double, cv::Point2d px) { shots.push_back({picture, px}); });
        RenderInOrder(
            int(dots.size()),
            [&] {
                cv::RNG again = ViewRng(Set, v);
                auto own = MakeView(type, again).scene;
                // The scene draws its bank of noise on its first picture: from a generator of its
                // own, not from whichever picture a worker happens to render first.
                cv::Mat first;
                cv::RNG bank = ViewRng(Set * 10 + 1, v);
                own->Render(first, bank);
                return own;
            },
            [&](const RangeScene& own, int i, cv::Mat& out) {
                cv::RNG noise = ViewRng(Set * 100 + v, i);
                RenderView(own, view.jpegQuality, out, noise, dots[size_t(i)]);
            },
            [&](int i, const cv::Mat& out) {
                picture = i;
                rig.Picture(i * PictureInterval, out);
            });
        for (const Pulse& pulse : pulses) {
            int counted = 0;
            bool close = false;
            for (const Shot& s : shots) {
                if (s.picture >= pulse.first && s.picture < pulse.end) {
                    ++counted;
                    close = cv::norm(s.pixel - pulse.dot.pixel) / scene.PixelsPerMm() <= 2.0;
                }
            }
            found += counted == 1 && close;
        }
    }
    Bench::Report(QStringLiteral("vision.shots_found"), 100.0 * found / (Views * PulsesPerView), QStringLiteral("%"));
}

// Ten minutes of a still scene: noise, drifting light, a passing shadow, a lamp switched on and off.
void Phantoms()
{
    cv::setNumThreads(1);
    RangeView v;
    v.type = SingleTargetType::White;
    v.widthShare = 0.9;
    v.tiltX = 4;
    v.tiltY = -3;
    v.roll = 2;
    v.noise = 3;
    v.blur = 0.7;
    v.lightSlope = {0.1, -0.1};
    int phantoms = 0;
    ShotRig rig(ShotDelay, [&](double, cv::Point2d) { ++phantoms; });
    RenderInOrder(
        int(10 * 60 / PictureInterval), [&] { return std::make_unique<RangeScene>(v); },
        [](const RangeScene& scene, int i, cv::Mat& picture) {
            const double t = i * PictureInterval;
            double gain = 1.0 + 0.08 * std::sin(t / 60.0 * 2 * std::numbers::pi); // light drifting over minutes
            const bool lamp = (t >= 200 && t < 400);
            if (lamp) // a lamp on, the exposure settling over a second
                gain *= 1.25 - 0.12 * (1 - std::exp(-(t - 200) / 1.0));
            cv::RNG rng = ViewRng(404, i);
            scene.Render(picture, rng, std::nullopt, gain);
            if (t >= 300 && t < 302.5) { // a shadow passes across the sheet
                const double x = (t - 300) / 2.5 * (picture.cols + 240) - 240;
                cv::Mat shade(picture.size(), CV_8UC1, cv::Scalar(0));
                cv::ellipse(shade, cv::Point(int(x), 480), cv::Size(120, 300), 0, 0, 360, cv::Scalar(255), cv::FILLED);
                cv::GaussianBlur(shade, shade, cv::Size(61, 61), 0);
                cv::Mat darker;
                picture.convertTo(darker, -1, 0.55);
                darker.copyTo(picture, shade > 128);
            }
        },
        [&](int i, const cv::Mat& picture) { rig.Picture(i * PictureInterval, picture); });
    Bench::Report(QStringLiteral("vision.phantoms"), phantoms, QStringLiteral("shots"));
}

// The driver's cost per picture over the bare image processing calls, on the same pictures.
void DetectorRatio()
{
    cv::setNumThreads(1);
    cv::RNG rng(505);
    const RangeScene scene(RangeView{});
    constexpr int Pictures = 300;
    std::vector<cv::Mat> pictures(Pictures);
    for (cv::Mat& p : pictures)
        scene.Render(p, rng);

    double bareMs = 0, driverMs = 0;
    for (int round = 0; round < 3; ++round) {
        cv::Ptr<cv::BackgroundSubtractorKNN> knn = cv::createBackgroundSubtractorKNN(500, 500.0, true);
        const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
        std::vector<std::vector<cv::Point>> contours;
        cv::Mat rgba, small, mask, hierarchy;
        long long start = Ticks();
        for (const cv::Mat& p : pictures) {
            cv::resize(p, rgba, cv::Size(p.cols / 3, p.rows / 3));
            cv::cvtColor(rgba, small, cv::COLOR_RGBA2RGB);
            cv::GaussianBlur(small, small, cv::Size(3, 3), 0, 0);
            knn->apply(small, mask, 0.01);
            cv::threshold(mask, mask, 200, 255, cv::THRESH_BINARY);
            cv::dilate(mask, mask, kernel);
            cv::erode(mask, mask, kernel);
            contours.clear();
            cv::findContours(mask, contours, hierarchy, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
            for (const auto& c : contours)
                cv::moments(c);
        }
        bareMs += MillisecondsSince(start);

        ShotRig rig(0.0);
        start = Ticks();
        double t = 0;
        for (const cv::Mat& p : pictures)
            rig.Picture(t += PictureInterval, p);
        driverMs += MillisecondsSince(start);
    }
    Bench::Report(QStringLiteral("vision.detector_ratio"), driverMs / bareMs, QStringLiteral("x"));
}

} // namespace

QUORVALEN_UNTIMED_MEASUREMENT("vision.shots_found", ShotsFound);
QUORVALEN_UNTIMED_MEASUREMENT("vision.phantoms", Phantoms);
QUORVALEN_MEASUREMENT("vision.detector_ratio", DetectorRatio);
