// A training run in the real app, fed by a camera that delivers pictures of the printed sheet at 30
// a second of real time, as a phone's camera does: the delay from a picture's arrival to the
// gunshot's start at the player, the pictures lost in a minute of shooting, and the memory that a
// hundred runs leave behind.
#include "Bench.h"
#include "BenchApp.h"

#include "app/shell/Application.h"
#include "data/hub/DataManager.h"
#include "data/records/UserSession.h"
#include "platform/device/Device.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "session/engine/CalibrationStarter.h"
#include "session/engine/SessionManager.h"
#include "ui/navigation/UIManager.h"
#include "vision/camera/CameraService.h"
#include "vision/camera/CameraSource.h"
#include "vision/camera/SimulatedRange.h"
#include "vision/range/RangeScene.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

QVideoFrame ToFrame(const cv::Mat& rgba)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(rgba.cols, rgba.rows), QVideoFrameFormat::Format_RGBA8888));
    if (frame.map(QVideoFrame::WriteOnly)) {
        for (int y = 0; y < rgba.rows; ++y)
            std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), rgba.ptr(y), size_t(rgba.cols) * 4);
        frame.unmap();
    }
    return frame;
}

// A camera of the benchmark's own: rendered pictures of the sheet at 30 a second of real time,
// delivered like a device's frames; a shot puts a dot into the next three (100 ms).
class PacedCamera final : public CameraSource {
public:
    // Prerendered, the pictures cost nothing to deliver, for timing; rendered as they go, the
    // camera holds no more than a phone's would, for memory. Without its timer, the caller delivers
    // each picture with NextPicture().
    PacedCamera(QObject* parent, bool prerendered, bool onTimer) : CameraSource(parent), onTimer_(onTimer)
    {
        if (!prerendered) {
            live_ = std::make_unique<RangeScene>(SimulatedRange::DefaultView(SingleTargetType::White));
            StartTimer();
            return;
        }
        const RangeScene scene(SimulatedRange::DefaultView(SingleTargetType::White));
        cv::RNG rng(11);
        cv::Mat picture;
        for (int i = 0; i < 8; ++i) {
            scene.Render(picture, rng);
            plain_.push_back(ToFrame(picture));
        }
        // Dots in the rings, a few millimetres apart, each shown for three pictures.
        for (int spot = 0; spot < 6; ++spot) {
            const LaserDot dot{scene.ToPicture({-25.0 + 10.0 * spot, 5.0 * (spot % 3)}), SimulatedRange::DotDiameter};
            std::vector<QVideoFrame> pulse;
            for (int i = 0; i < 3; ++i) {
                scene.Render(picture, rng, dot);
                pulse.push_back(ToFrame(picture));
            }
            dots_.push_back(std::move(pulse));
        }
        StartTimer();
    }

    Kind GetKind() const override { return Kind::File; }
    void Start() override
    {
        SetStarted(true);
        if (onTimer_)
            timer_.start();
    }
    void Stop() override
    {
        timer_.stop();
        SetStarted(false);
    }

    void Shoot() { pulseLeft_ = 3; }
    // When the picture being delivered arrived, on the steady clock.
    qint64 ArrivedAt() const { return arrivedAt_; }

    static inline QElapsedTimer clock;

    void NextPicture()
    {
        if (IsStarted())
            Next();
    }

private:
    void StartTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(33);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Next(); });
    }

    void Next()
    {
        arrivedAt_ = clock.nsecsElapsed();
        if (live_) {
            std::optional<LaserDot> dot;
            if (pulseLeft_ > 0) {
                dot = LaserDot{live_->ToPicture({-25.0 + 10.0 * double(shot_ % 6), 0}), SimulatedRange::DotDiameter};
                if (--pulseLeft_ == 0)
                    ++shot_;
            }
            live_->Render(picture_, rng_, dot);
            DeliverPicture(picture_);
            return;
        }
        if (pulseLeft_ > 0) {
            const auto& pulse = dots_[size_t(shot_ % qsizetype(dots_.size()))];
            Deliver(pulse[size_t(3 - pulseLeft_)]);
            if (--pulseLeft_ == 0)
                ++shot_;
        } else {
            Deliver(plain_[size_t(next_++ % qsizetype(plain_.size()))]);
        }
    }

    std::vector<QVideoFrame> plain_;
    std::vector<std::vector<QVideoFrame>> dots_;
    QTimer timer_;
    int pulseLeft_ = 0;
    qsizetype shot_ = 0;
    qsizetype next_ = 0;
    qint64 arrivedAt_ = 0;
    bool onTimer_ = true;
    std::unique_ptr<RangeScene> live_;
    cv::Mat picture_;
    cv::RNG rng_{11};
};

double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

template <typename T>
T* FindComponent(QObject* root)
{
    if (auto* found = root->findChild<T*>())
        return found;
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            if (T* found = FindComponent<T>(child))
                return found;
    return nullptr;
}

// The app on a fresh install, its camera the paced one. In real time, the camera delivers 30
// pictures a second and the app draws its own frames; stepped, the app's clock moves a frame of
// 1/30 s at a time with a picture in each, as fast as the app handles them (at most four times as
// fast as the world, as a journey goes, for the backend works on a thread of its own in real time).
class RunRig {
public:
    enum class Pace { RealTime, Stepped };

    RunRig(bool prerendered, Pace pace) : stepped_(pace == Pace::Stepped)
    {
        PacedCamera::clock.start();
        app_ =
            Bench::StartApp(data_.path(), qEnvironmentVariableIsSet("QUORVALEN_VERBOSE"), stepped_ ? &clock_ : nullptr);
        if (!app_)
            return;
        app_->Window()->resize(390, 844);
        CameraService::Get().SetFactory(
            [this, prerendered](QObject* parent) { return camera_ = new PacedCamera(parent, prerendered, !stepped_); });
        QObject::connect(
            &app_->GetRuntime().GetDevice().GetAudioPlayer(), &AudioPlayer::started, [this](const QString& clip) {
                if (clip == QLatin1String("gunshot") && camera_)
                    latencies.push_back(double(PacedCamera::clock.nsecsElapsed() - camera_->ArrivedAt()) / 1e6);
            });
        // The first-launch pages may stay: a run needs no account.
        Until([] { return UIManager::Instance()->ActiveScreenName() == QLatin1String("MenuInterface_LandingScreen"); });
        auto* hub = DataManager::Instance();
        if (auto profile = hub->UserData_Value())
            profile->trainingSettings.countdownTimer = 0;
    }

    bool Ready() const { return app_ != nullptr; }

    // Runs the app until `done` holds, for at most 20 s of real time; false on the limit.
    bool Until(const std::function<bool()>& done)
    {
        if (!stepped_)
            return Bench::Pump(done);
        QElapsedTimer limit;
        limit.start();
        while (!done()) {
            if (limit.elapsed() > 20000)
                return false;
            Frame();
        }
        return true;
    }

    // Lets `seconds` pass on the app's clock.
    void Wait(double seconds)
    {
        if (!stepped_) {
            Bench::PumpFor(int(seconds * 1000));
            return;
        }
        const double end = clock_.Now() + seconds;
        while (clock_.Now() < end - 1e-9)
            Frame();
    }

    std::shared_ptr<UserSession> Template(Constants::SessionType type, int shots, float minutes)
    {
        auto tmpl = UserSession::New(DataManager::Instance()->UserID());
        tmpl->name = QStringLiteral("Bench drill");
        tmpl->sessionType = type;
        tmpl->sessionShotCount = shots;
        tmpl->sessionDuration = minutes;
        DataManager::Instance()->Templates->Value()->GetTrainingTemplates()->templates.push_back(tmpl);
        return tmpl;
    }

    // One run from the start of shooting to the summary; `shoot` fires as the run goes.
    bool Run(const std::shared_ptr<UserSession>& tmpl, const std::function<void(PacedCamera&)>& shoot)
    {
        CalibrationStarter starter;
        starter.StartFromTemplate(tmpl);
        SessionManager* engine = nullptr;
        Until([&] {
            engine = FindComponent<SessionManager>(app_->Window()->contentItem());
            return engine && engine->Locating() && camera_ && camera_->Sequence() > 0;
        });
        if (!engine || !camera_)
            return false;
        engine->EndCalibration();
        Until([&] { return engine->InSession(); });
        // The detector learns the scene from its first pictures, as it does during a countdown.
        Wait(1.0);
        shoot(*camera_);
        Until(
            [] { return UIManager::Instance()->ActiveScreenName() == QLatin1String("MenuInterface_TrainingHistory"); });
        const bool ended = UIManager::Instance()->ActiveScreenName() == QLatin1String("MenuInterface_TrainingHistory");
        UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_TrainingTemplates"), std::function<void()>(),
                                            false);
        Until([] {
            return UIManager::Instance()->ActiveScreenName() == QLatin1String("MenuInterface_TrainingTemplates");
        });
        camera_ = nullptr;
        return ended;
    }

    // Resident memory once the screens that went are collected, as they are on a phone between runs.
    double SettledMb()
    {
        app_->GetRuntime().Engine()->collectGarbage();
        Wait(0.5);
        return ResidentMb();
    }

    // Shots 0.6 s apart, past the detector's shot delay.
    void ShootEvery600Ms(PacedCamera& camera, int shots)
    {
        for (int i = 0; i < shots; ++i) {
            camera.Shoot();
            Wait(0.6);
        }
    }

    std::vector<double> latencies;

private:
    // One frame of the camera's interval on the stepped clock, with its picture.
    void Frame()
    {
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 2);
        while (sinceFrame_.isValid() && sinceFrame_.nsecsElapsed() < 1'000'000'000 / 120);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sinceFrame_.start();
        clock_.Advance(1.0 / 30.0);
        if (camera_)
            camera_->NextPicture();
        app_->GetRuntime().Frames().Tick();
    }

    QTemporaryDir data_;
    ManualClock clock_;
    bool stepped_ = false;
    QElapsedTimer sinceFrame_;
    std::unique_ptr<Application> app_;
    PacedCamera* camera_ = nullptr;
};

void ShotLatency()
{
    RunRig rig(true, RunRig::Pace::RealTime);
    if (!rig.Ready())
        return;
    // A minute of shooting: the time limit ends the run.
    quint64 droppedBefore = 0, droppedAfter = 0;
    rig.Run(rig.Template(Constants::SessionType::Time, 0, 1.0f), [&](PacedCamera& camera) {
        droppedBefore = camera.Dropped();
        QElapsedTimer minute;
        minute.start();
        while (minute.elapsed() < 59000) {
            camera.Shoot();
            rig.Wait(0.6);
        }
        droppedAfter = camera.Dropped();
    });
    Bench::Report(QStringLiteral("session.shots_heard"), double(rig.latencies.size()), QStringLiteral("shots"));
    Bench::Report(QStringLiteral("session.shot_latency_median"), Percentile(rig.latencies, 0.5), QStringLiteral("ms"));
    Bench::Report(QStringLiteral("session.shot_latency_p99"), Percentile(rig.latencies, 0.99), QStringLiteral("ms"));
    Bench::Report(QStringLiteral("session.pictures_dropped"), double(droppedAfter - droppedBefore),
                  QStringLiteral("pictures"));
}
QUORVALEN_MEASUREMENT("session.shot_latency", ShotLatency);

void Memory()
{
    RunRig rig(false, RunRig::Pace::Stepped);
    if (!rig.Ready())
        return;
    const auto tmpl = rig.Template(Constants::SessionType::Shot, 3, 0);
    const int runs =
        qEnvironmentVariableIsSet("QUORVALEN_BENCH_RUNS") ? qEnvironmentVariableIntValue("QUORVALEN_BENCH_RUNS") : 100;
    double at10 = -1;
    int ended = 0;
    for (int run = 1; run <= runs; ++run) {
        ended += rig.Run(tmpl, [&](PacedCamera& camera) { rig.ShootEvery600Ms(camera, 3); }) ? 1 : 0;
        if (run == 10)
            at10 = rig.SettledMb();
    }
    const double atEnd = rig.SettledMb();
    Bench::Report(QStringLiteral("session.runs_ended"), ended, QStringLiteral("runs"));
    Bench::Report(QStringLiteral("session.memory"), atEnd, QStringLiteral("MB"));
    Bench::Report(QStringLiteral("session.memory_growth"), atEnd - at10, QStringLiteral("MB"));
}
QUORVALEN_UNTIMED_MEASUREMENT("session.memory", Memory);

} // namespace
