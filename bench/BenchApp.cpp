/*
 * Gives the benchmarks what they need to drive the app inside their own process. StartApp builds
 * and starts an Application, Pump and PumpFor then process its events from the calling thread, and
 * FindShown walks the item tree for something on display. SeedReturningGuest fills a data folder
 * through a short-lived Runtime that is gone when it returns, so an app can be started on that
 * folder afterwards.
 */
#include "BenchApp.h"

#include "app/shell/Application.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QQuickItem>

#include <algorithm>

namespace Bench {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even number of timings this is the upper of the two middle ones, not their mean: {4,
    // 1, 3, 2} sorts to {1, 2, 3, 4} and index 2 gives 3.
    return values.empty() ? -1 : values[values.size() / 2];
}

bool Pump(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void PumpFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The extra second is only a backstop: the condition itself comes true at `ms`, well before
    // the limit.
    Pump([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

QQuickItem* FindShown(QQuickItem* item, const QString& name)
{
    // Checked before the name and the children, so a hidden or fully transparent item rules out
    // its whole subtree.
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindShown(child, name))
            return found;
    return nullptr;
}

std::unique_ptr<Application> StartApp(const QString& dataDir, bool verbose, Clock* clock)
{
    AppOptions options;
    options.dataDir = dataDir;
    options.verbose = verbose;
    Application::Extras extras;
    extras.clock = clock;
    extras.automaticFrames = clock == nullptr;
    auto app = std::make_unique<Application>(options, extras);
    QString failure;
    if (!app->Start(failure)) {
        qCritical().noquote() << failure;
        return nullptr;
    }
    return app;
}

void SeedReturningGuest(const QString& dir, const std::function<void()>& fill)
{
    // Declared before the runtime, which holds a pointer to it, so that it is destroyed after it.
    ManualClock clock;
    Runtime runtime(RuntimeOptions{dir, &clock, false});
    RegisterDataServices(runtime, [dir] { return Backend::MakeEmbeddedClient({dir}); });
    auto* hub = DataManager::Instance();
    auto& prefs = runtime.Preferences();
    prefs.SetInt(QStringLiteral("LoginManager/IsGuest"), 1);
    prefs.SetInt(QStringLiteral("ReturningLogin"), 1);
    auto profile = hub->UserData->Value();
    profile->doneWithSetup = profile->standardSystem = true;
    hub->UserData->WriteChanges();
    if (fill)
        fill();
    prefs.Save();
}

} // namespace Bench
