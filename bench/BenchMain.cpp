// quorvalen-bench [prefix]: runs every measurement whose prefix matches and prints its figures.
// quorvalen-bench COMMAND ARGS...: runs a registered command instead.
#include "Bench.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {
std::vector<Bench::Measurement>& Measurements()
{
    static std::vector<Bench::Measurement> list;
    return list;
}
std::map<QString, Bench::Command>& Commands()
{
    static std::map<QString, Bench::Command> map;
    return map;
}
} // namespace

namespace Bench {

void Report(const QString& name, double value, const QString& unit)
{
    std::printf("%s %.6g %s\n", qPrintable(name), value, qPrintable(unit));
    std::fflush(stdout);
}

int Register(Measurement measurement)
{
    Measurements().push_back(std::move(measurement));
    return int(Measurements().size());
}

int RegisterCommand(const char* name, Command command)
{
    Commands()[QString::fromLatin1(name)] = std::move(command);
    return int(Commands().size());
}

} // namespace Bench

namespace {
// The child's argument before a measurement's exact prefix: run that one alone, in this process.
constexpr auto OneMeasurement = "--measurement";
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        auto it = Commands().find(args.first());
        if (it != Commands().end())
            return it->second(args.mid(1));
    }
    if (args.value(0) == QLatin1String(OneMeasurement)) {
        for (auto& m : Measurements())
            if (QLatin1String(m.prefix) == args.value(1))
                m.run();
        return 0;
    }
    const QString prefix = args.value(0);
    // Each measurement in a process of its own, so that the memory, threads and caches that one
    // leaves behind do not weigh on the next; its lines go straight to ours.
    struct Part {
        const Bench::Measurement* measurement;
        std::unique_ptr<QProcess> child = std::make_unique<QProcess>();
        QElapsedTimer timer{};
    };
    std::vector<Part> timed, untimed;
    for (const auto& m : Measurements()) {
        const QString own = QString::fromLatin1(m.prefix);
        if (prefix.isEmpty() || own.startsWith(prefix) || prefix.startsWith(own))
            (m.untimed ? untimed : timed).push_back({&m});
    }
    const auto start = [](Part& part) {
        part.timer.start();
        part.child->setProcessChannelMode(QProcess::ForwardedChannels);
        part.child->start(QCoreApplication::applicationFilePath(),
                          {QString::fromLatin1(OneMeasurement), QString::fromLatin1(part.measurement->prefix)});
    };
    int failed = 0;
    const auto report = [&failed](Part& part) {
        const bool ok = part.child->error() != QProcess::FailedToStart &&
                        part.child->exitStatus() == QProcess::NormalExit && part.child->exitCode() == 0;
        failed += ok ? 0 : 1;
        // How long each part takes goes to the log, for keeping the whole run short.
        std::fprintf(stderr, "bench: %s took %.0f s%s\n", part.measurement->prefix, double(part.timer.elapsed()) / 1000,
                     ok ? "" : " and failed");
    };
    // A timing with nothing else of the benchmark beside it.
    for (Part& part : timed) {
        start(part);
        part.child->waitForFinished(-1);
        report(part);
    }
    // Then the counts and sizes, all at once: the whole run is as long as the longest of them.
    QEventLoop loop;
    size_t running = untimed.size();
    for (Part& part : untimed) {
        const auto ended = [&] {
            report(part);
            if (--running == 0)
                loop.quit();
        };
        QObject::connect(part.child.get(), &QProcess::finished, &loop, ended);
        QObject::connect(part.child.get(), &QProcess::errorOccurred, &loop, [ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                ended();
        });
        start(part);
    }
    if (running > 0)
        loop.exec();
    return failed ? 1 : 0;
}
