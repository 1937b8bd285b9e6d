#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The benchmark's figures: each registered measurement prints "name value unit" lines.
namespace Bench {

void Report(const QString& name, double value, const QString& unit);

struct Measurement {
    const char* prefix; // the names it reports start with this
    std::function<void()> run;
    // A part whose figures are all counts or sizes, which a busy machine makes slower but not
    // different: such parts run side by side, after every timed part has run alone.
    bool untimed = false;
};
int Register(Measurement measurement);

// A command of its own: `quorvalen-bench NAME ARGS...`.
using Command = std::function<int(const QStringList& args)>;
int RegisterCommand(const char* name, Command command);

} // namespace Bench

#define QUORVALEN_BENCH_CONCAT2(a, b) a##b
#define QUORVALEN_BENCH_CONCAT(a, b) QUORVALEN_BENCH_CONCAT2(a, b)
#define QUORVALEN_MEASUREMENT(prefix, body)                                                                            \
    static const int QUORVALEN_BENCH_CONCAT(measurement_, __LINE__) = Bench::Register({prefix, body})
#define QUORVALEN_UNTIMED_MEASUREMENT(prefix, body)                                                                    \
    static const int QUORVALEN_BENCH_CONCAT(measurement_, __LINE__) = Bench::Register({prefix, body, true})
