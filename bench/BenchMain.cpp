// quorvalen-bench [prefix]: runs every measurement whose prefix matches and prints its figures.
// quorvalen-bench COMMAND ARGS...: runs a registered command instead.
#include "Bench.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <map>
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

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        auto it = Commands().find(args.first());
        if (it != Commands().end())
            return it->second(args.mid(1));
    }
    const QString prefix = args.value(0);
    for (auto& m : Measurements()) {
        const QString own = QString::fromLatin1(m.prefix);
        if (!prefix.isEmpty() && !own.startsWith(prefix) && !prefix.startsWith(own))
            continue;
        // How long each part takes goes to the log, for keeping the whole run short.
        QElapsedTimer timer;
        timer.start();
        m.run();
        std::fprintf(stderr, "bench: %s took %.0f s\n", m.prefix, double(timer.elapsed()) / 1000);
    }
    return 0;
}
