#pragma once

#include "platform/runtime/Services.h"

#include <QObject>
#include <QString>

#include <memory>

class Clock;
class Device;
class FrameLoop;
class Localisation;
class PreferenceStore;
class QQmlEngine;
class SceneLoader;
class Settings;

struct RuntimeOptions {
    QString dataDir;             // must exist and be writable
    Clock* clock = nullptr;      // none: the steady clock; a test passes a ManualClock
    bool automaticFrames = true; // false: frames only through FrameLoop::Tick()
};

// Owns the platform, the frame loop and the service singletons for one run of the app. There is
// one at a time; a test makes its own and leaves nothing behind when it goes.
class Runtime final : public QObject {
    Q_OBJECT

public:
    explicit Runtime(RuntimeOptions options, QObject* parent = nullptr);
    ~Runtime() override;

    static Runtime& Current();
    static bool Exists();

    QString DataDir() const { return options_.dataDir; }
    Clock& GetClock() const { return *clock_; }
    FrameLoop& Frames() const { return *frames_; }
    ServiceRegistry& Services() const { return *services_; }
    PreferenceStore& Preferences() const { return *preferences_; }
    Localisation& Text() const { return *localisation_; }
    Device& GetDevice() const { return *device_; }
    const Settings& GetSettings() const { return *settings_; }
    void SetSettings(const Settings& settings);

    // The QML engine and the scene loader arrive with the window; none drops both.
    void SetEngine(QQmlEngine* engine);
    QQmlEngine* Engine() const { return engine_; }
    SceneLoader& Scenes() const;

    bool IsDeveloperBuild() const;

private:
    RuntimeOptions options_;
    std::unique_ptr<Clock> ownClock_;
    Clock* clock_ = nullptr;
    std::unique_ptr<FrameLoop> frames_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Localisation> localisation_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<ServiceRegistry> services_;
    std::unique_ptr<SceneLoader> scenes_;
    QQmlEngine* engine_ = nullptr;
};
