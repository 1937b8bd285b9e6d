// Start-up, tab switching and the cost of a resting screen.
#include "Bench.h"
#include "BenchApp.h"

#include "app/shell/Application.h"
#include "platform/runtime/Runtime.h"
#include "ui/navigation/UIManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <unistd.h>

namespace {

QString AppPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvalen");
}

// Milliseconds from starting a program to its "first frame" line.
double TimeToFirstFrame(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVALEN_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // The 20 seconds count anew for each wait, so they limit a silence, not the whole start. The
    // wait also fails when the program ends without printing the line, and both cases lead to the
    // -1 below.
    while (process.waitForReadyRead(20000)) {
        if (process.readAllStandardOutput().contains("first frame")) {
            // Taken before waiting for the exit, so that shutting down is not part of the figure.
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            process.waitForFinished(5000);
            return ms;
        }
    }
    process.kill();
    process.waitForFinished();
    return -1;
}

// The yardstick for the app's first frame: a black Qt Quick window of 390 by 844 with nothing of
// the app in it, which prints the same line the app does and quits.
int BareWindow(const QStringList&)
{
    QQuickView view;
    view.setColor(Qt::black);
    view.setSource(QUrl(QStringLiteral("data:text/plain,")));
    view.resize(390, 844);
    // The frame may be swapped on the render thread. With qApp as the context, the lambda runs on
    // the main thread instead.
    QObject::connect(&view, &QQuickWindow::frameSwapped, qApp, [] {
        std::puts("first frame");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    view.show();
    return QCoreApplication::exec();
}
// Registered while statics are initialised, so the name is known when main looks up its first
// argument. FirstFrame starts this same executable again with that name.
const int bareWindow = Bench::RegisterCommand("bare-window", BareWindow);

// Five starts of each program, taken in turns so that a slow spell of the machine falls on both.
// The app gets a new, empty data folder each time, so no start profits from what an earlier one
// stored.
void FirstFrame()
{
    std::vector<double> app, bare;
    for (int i = 0; i < 5; ++i) {
        QTemporaryDir data;
        app.push_back(TimeToFirstFrame(AppPath(), {QStringLiteral("--data-dir"), data.path()}));
        bare.push_back(TimeToFirstFrame(QCoreApplication::applicationFilePath(), {QStringLiteral("bare-window")}));
    }
    Bench::Report(QStringLiteral("app.first_frame_ms"), Bench::Median(app), QStringLiteral("ms"));
    Bench::Report(QStringLiteral("app.bare_first_frame_ms"), Bench::Median(bare), QStringLiteral("ms"));
    Bench::Report(QStringLiteral("app.first_frame_ratio"), Bench::Median(app) / Bench::Median(bare),
                  QStringLiteral("ratio"));
}
QUORVALEN_MEASUREMENT("app.first_frame", FirstFrame);

// Processor seconds the process has used since it started, user and system together, or -1 when
// its stat file cannot be opened. With 100 ticks a second, 250 user and 50 system ticks give 3.0.
// Splitting at spaces finds the right fields only while the program's name, the second field, has
// no space in it.
double CpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    // utime and stime, the 14th and 15th fields, in clock ticks.
    return (fields.value(13).toDouble() + fields.value(14).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Runs the app as a separate process, so that the benchmark's own work is not counted. Only the
// difference of two readings is used, which leaves out what start-up cost: 0.1 processor seconds
// more after 5 seconds is 2 %. The share is of one core, so several busy threads could exceed 100.
void IdleCpu()
{
    QTemporaryDir data;
    QProcess process;
    process.start(AppPath(), {QStringLiteral("--data-dir"), data.path()});
    if (!process.waitForStarted(10000))
        return;
    QThread::sleep(3); // start-up done, resting on the first tab
    const double before = CpuSeconds(process.processId());
    const double seconds = 5.0;
    QThread::usleep(qint64(seconds * 1e6));
    const double after = CpuSeconds(process.processId());
    process.kill();
    process.waitForFinished();
    Bench::Report(QStringLiteral("app.idle_cpu"), 100.0 * (after - before) / seconds, QStringLiteral("%"));
}
QUORVALEN_MEASUREMENT("app.idle_cpu", IdleCpu);

void TabSwitch()
{
    QTemporaryDir data;
    auto started = Bench::StartApp(data.path());
    if (!started)
        return;
    Application& app = *started;
    const auto pump = [](const std::function<bool()>& done) { Bench::Pump(done, 10000); };
    pump([] { return UIManager::Instance()->ActiveScreenName() == QLatin1String("MenuInterface_TrainingTemplates"); });
    // The tab the app starts on comes last, so each of the 20 timed switches, the first of every
    // round included, goes to a tab other than the current one.
    const QStringList tabs = {QStringLiteral("MenuInterface_Compete"), QStringLiteral("MenuInterface_Metrics"),
                              QStringLiteral("MenuInterface_Feed"), QStringLiteral("MenuInterface_Profile"),
                              QStringLiteral("MenuInterface_TrainingTemplates")};
    // Every tab is to be loaded before the timing begins, so that the figure is of switching and
    // not of a first load.
    pump([&] {
        return std::all_of(tabs.begin(), tabs.end(),
                           [](const QString& t) { return UIManager::Instance()->GetScreen(t).IsLoaded(); });
    });
    bool swapped = false;
    QObject::connect(app.Window(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    std::vector<double> times;
    for (int round = 0; round < 4; ++round) {
        for (const QString& tab : tabs) {
            QElapsedTimer timer;
            timer.start();
            UIManager::Instance()->LoadUIScreen(tab, std::function<void()>(), false);
            pump([&] { return UIManager::Instance()->ActiveScreenName() == tab; });
            // Cleared only once the tab is active, so that a frame swapped before the switch took
            // effect does not end the timing.
            swapped = false;
            pump([&] { return swapped; });
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    Bench::Report(QStringLiteral("ui.tab_switch"), Bench::Median(times), QStringLiteral("ms"));
}
QUORVALEN_MEASUREMENT("ui.tab_switch", TabSwitch);

} // namespace
