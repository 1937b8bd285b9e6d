/*
 * Forwards the JPEG and recording calls to a module found beside the executable, through the table
 * of function pointers that its one exported symbol returns.
 */
#include "BenchMedia.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>
#include <cstdlib>

namespace {

// Loaded at the first call, once, whichever thread makes it; a benchmark without it cannot measure.
const BenchMedia::Calls& Module()
{
    static const BenchMedia::Calls* const calls = [] {
        // Destroying a QLibrary does not unload what it loaded, so the table stays valid after
        // this local object is gone.
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvalen-bench-media"));
        using Entry = const BenchMedia::Calls* (*)();
        const auto entry = reinterpret_cast<Entry>(module.resolve("quorvalen_bench_media"));
        if (!entry) {
            std::fprintf(stderr, "bench: %s\n", qPrintable(module.errorString()));
            std::abort();
        }
        return entry();
    }();
    return *calls;
}

} // namespace

void BenchMedia::JpegRoundTrip(cv::Mat& rgba, int quality)
{
    Module().jpegRoundTrip(rgba, quality);
}

bool BenchMedia::ReadRecording(const std::string& path, const Picture& picture)
{
    return Module().readRecording(path, picture);
}
