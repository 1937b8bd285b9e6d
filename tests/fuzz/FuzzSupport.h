#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

// What every fuzz target needs: a Qt application that logs nothing (a reader logs every bad input
// it is given, and the fuzzer gives little else; QUORVALEN_VERBOSE=1 shows it when replaying a
// finding), and a check that stops the run where it fails.
namespace Fuzz {

inline void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

inline void Quiet()
{
    if (!qEnvironmentVariableIsSet("QUORVALEN_VERBOSE"))
        qInstallMessageHandler(Silent);
}

inline void QuietCoreApplication(int* argc, char*** argv)
{
    Quiet();
    new QCoreApplication(*argc, *argv);
}

inline void QuietGuiApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Quiet();
    new QGuiApplication(*argc, *argv);
}

} // namespace Fuzz

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
