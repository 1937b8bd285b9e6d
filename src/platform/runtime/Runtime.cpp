/*
 * Builds the platform objects in dependency order, publishes the one current Runtime and takes
 * everything down in a fixed order. Code elsewhere reaches the parts through Current, which throws
 * when there is none, so Exists is the question to ask first during shutdown.
 */
#include "platform/runtime/Runtime.h"

#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QDir>

#include <stdexcept>

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options, QObject* parent) : QObject(parent), options_(std::move(options))
{
    if (g_current)
        throw std::logic_error("a second Runtime while one exists");
    if (options_.clock) {
        clock_ = options_.clock;
    } else {
        ownClock_ = std::make_unique<SteadyClock>();
        clock_ = ownClock_.get();
    }
    frames_ = std::make_unique<FrameLoop>(*clock_);
    preferences_ = std::make_unique<PreferenceStore>(QDir(options_.dataDir).filePath(QStringLiteral("preferences.db")));
    settings_ = std::make_unique<Settings>();
    // Published before the objects below are built, so that their constructors can already reach
    // Current, the frame loop, the preferences and the settings.
    g_current = this;
    localisation_ = std::make_unique<Localisation>(preferences_.get(), nullptr);
    device_ = std::make_unique<Device>(nullptr);
    services_ = std::make_unique<ServiceRegistry>(*frames_);
    frames_->SetAutomatic(options_.automaticFrames);
}

Runtime::~Runtime()
{
    // Routines stop first, so that none resumes while the scenes and services they may use are
    // going away.
    frames_->StopAll();
    scenes_.reset();
    services_.reset();
    frames_->Tick(); // the end-of-frame destructions still pending
    // The tick also runs posted calls and listeners, which may have started new routines.
    frames_->StopAll();
    device_.reset();
    localisation_.reset();
    preferences_.reset();
    // Cleared last, so that components destroyed above still find the frame loop to unsubscribe
    // from. The loop itself goes later with the members, before the clock it refers to.
    g_current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!g_current)
        throw std::logic_error("no Runtime exists");
    return *g_current;
}

bool Runtime::Exists()
{
    return g_current != nullptr;
}

// Assigns into the existing object, so references handed out by GetSettings stay valid and show
// the new values.
void Runtime::SetSettings(const Settings& settings)
{
    *settings_ = settings;
}

void Runtime::SetEngine(QQmlEngine* engine)
{
    scenes_.reset(); // its loads belong to the old engine
    engine_ = engine;
    localisation_->SetEngine(engine);
    // With a null engine there is no loader, and Scenes throws until an engine is set.
    if (engine_)
        scenes_ = std::make_unique<SceneLoader>(*engine_);
}

SceneLoader& Runtime::Scenes() const
{
    if (!scenes_)
        throw std::logic_error("the scene loader comes with the QML engine");
    return *scenes_;
}

bool Runtime::IsDeveloperBuild() const
{
#ifdef QUORVALEN_DEVELOPER
    return true;
#else
    return false;
#endif
}

QObject* ServiceInstance(const QString& name)
{
    return Runtime::Current().Services().Instance(name);
}

bool ServiceInstanceExists(const QString& name)
{
    // Without a Runtime the answer is false, whereas Instance and Remake go through Current and
    // throw.
    return Runtime::Exists() && Runtime::Current().Services().InstanceExists(name);
}

void RemakeService(const QString& name)
{
    Runtime::Current().Services().Remake(name);
}
