// Figures of the Train tab: opening a large template library, and starting the app as a returning
// guest with many runs stored.
#include "Bench.h"
#include "BenchApp.h"

#include "app/shell/Application.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/navigation/UIManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// A returning guest with `templates` training templates and `runs` finished runs.
void SeedReturningGuest(const QString& dir, int templates, int runs)
{
    // Templates come first, since every stored run is a copy of one of them.
    Bench::SeedReturningGuest(dir, [&] {
        auto* hub = DataManager::Instance();
        auto library = UserTemplates::New();
        auto folder = library->GetTrainingTemplates();
        for (int i = 0; i < templates; ++i) {
            auto session = UserSession::New(std::nullopt);
            session->name = QStringLiteral("Template %1").arg(i);
            session->drill = Constants::Drills::Drill1;
            session->shotTimer = UserSession::ShotTimer::Enabled(5, 1, 3);
            folder->templates.push_back(session);
        }
        hub->Templates->SetValue(library);
        auto list = hub->Sessions->Value();
        // Runs take the templates in turn: with 10 templates, run 23 copies template 3, and 1000
        // runs copy each one 100 times. Without templates no run is made, which also keeps the
        // remainder from dividing by zero.
        for (int i = 0; i < runs && !folder->templates.empty(); ++i)
            list->push_back(folder->templates[size_t(i) % folder->templates.size()]->Copy());
        // The runs were added to the list in place, so writing them takes a call of its own,
        // unlike the library, which was set as a whole.
        hub->Sessions->WriteChanges();
    });
}

// Tells only which screen is active; the measurements ask for the first tile as well before they
// take the library as open.
bool TrainShows()
{
    return UIManager::Instance()->ActiveScreenName() == QLatin1String("MenuInterface_TrainingTemplates");
}

// The library's first tile is shown, so the user can use it.
bool FirstTileShown(Application& app)
{
    return Bench::FindShown(app.Window()->contentItem(), QStringLiteral("templateTile_0")) != nullptr;
}

// Starts the app once on 200 templates and no runs, then leaves the Train tab and comes back five
// times, timing only the way back. The median of the five is reported, so the first opening after
// the start is not in the figure.
void LibraryOpen()
{
    const int templates = 200;
    QTemporaryDir data;
    SeedReturningGuest(data.path(), templates, 0);
    auto started = Bench::StartApp(data.path());
    if (!started)
        return;
    Application& app = *started;
    Bench::Pump([&] { return TrainShows() && FirstTileShown(app); });
    // The wait above can end on its own limit, so the tile is looked for again; without it there
    // is nothing to time and no figure is reported.
    if (!FirstTileShown(app)) {
        qCritical().noquote() << "The library did not open; the app is on" << UIManager::Instance()->ActiveScreenName();
        return;
    }
    bool swapped = false;
    QObject::connect(app.Window(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        // Leaving happens before the timer starts, and the wait makes sure that the next load
        // really is a change of screen.
        UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_Compete"), std::function<void()>(), false);
        Bench::Pump([] { return UIManager::Instance()->ActiveScreenName() == QLatin1String("MenuInterface_Compete"); });
        QElapsedTimer timer;
        timer.start();
        // Coming back rebuilds every tile from the stored library.
        UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_TrainingTemplates"), std::function<void()>(),
                                            false);
        Bench::Pump([&] { return TrainShows() && FirstTileShown(app); });
        // Frames drawn while the tiles were being built have set this already. Cleared here, it
        // waits for a frame swapped after the first tile was found.
        swapped = false;
        Bench::Pump([&] { return swapped; });
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Bench::Report(QStringLiteral("setup.library_open"), Bench::Median(times), QStringLiteral("ms"));
}
QUORVALEN_MEASUREMENT("setup.library_open", LibraryOpen);

// Reports two medians of three starts each, every start on a newly seeded folder of 10 templates
// and 1000 runs: first with the app inside this process, then with the program launched as a
// process of its own. Seeding stays outside the timed part in both.
void StartToTrain()
{
    std::vector<double> times;
    for (int round = 0; round < 3; ++round) {
        // Declared before the app, so that the folder is removed only after the app has gone at
        // the end of the round.
        QTemporaryDir data;
        SeedReturningGuest(data.path(), 10, 1000);
        QElapsedTimer timer;
        timer.start();
        auto started = Bench::StartApp(data.path());
        if (!started)
            return;
        Application& app = *started;
        bool swapped = false;
        Bench::Pump([&] { return TrainShows() && FirstTileShown(app); });
        // Connected only once the tile is there, so the first swap it hears is a later one and the
        // flag needs no clearing, unlike in LibraryOpen.
        QObject::connect(app.Window(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
        Bench::Pump([&] { return swapped; });
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Bench::Report(QStringLiteral("app.start_to_train_in_process"), Bench::Median(times), QStringLiteral("ms"));

    // From launching the program, as a user's tap does: the process, Qt, the fonts and the app.
    std::vector<double> launches;
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir data;
        SeedReturningGuest(data.path(), 10, 1000);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The same screen and tile that TrainShows and FirstTileShown look for, so that both
        // figures are about the same moment.
        env.insert(QStringLiteral("QUORVALEN_REPORT_SCREEN"), QStringLiteral("MenuInterface_TrainingTemplates"));
        env.insert(QStringLiteral("QUORVALEN_REPORT_ITEM"), QStringLiteral("templateTile_0"));
        process.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        // The program is taken from the benchmark's own folder, and the timer is already running,
        // so creating the process counts.
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvalen"),
                      {QStringLiteral("--data-dir"), data.path()});
        // Stays -1 when the words never come, because the program did not start, ended early or
        // was silent for too long; that value goes into the list too.
        double ms = -1;
        // The 20 s hold for each wait for output, not for the launch as a whole, so a program that
        // keeps printing extends them.
        while (ms < 0 && process.waitForReadyRead(20000))
            if (process.readAllStandardOutput().contains("screen shown"))
                ms = double(timer.nsecsElapsed()) / 1e6;
        // The time is already taken, so the ending is not part of it. The program has 5 s to
        // finish by itself before it is killed, and the next round starts after that.
        if (!process.waitForFinished(5000))
            process.kill();
        launches.push_back(ms);
    }
    Bench::Report(QStringLiteral("app.start_to_train"), Bench::Median(launches), QStringLiteral("ms"));
}
QUORVALEN_MEASUREMENT("app.start_to_train", StartToTrain);

} // namespace
