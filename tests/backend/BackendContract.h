#pragma once

#include "backend/client/Client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The contract suite: one set of cases, written against Backend::Client, that every form of the
// backend runs. A form joins by naming a factory:
//
//     INSTANTIATE_TEST_SUITE_P(Embedded, BackendContract,
//                              ::testing::Values(BackendForm{"Embedded", Make, MakeOpen}), FormName);
//
// A factory makes a client over a data folder; called again with the same folder it must give
// a client that sees what the first one stored (a restart of the app). `make` gives the form as
// the app has it, under the access rules; `makeOpen` the same with no rules, for the cases of the
// tree itself on arbitrary paths. A form of many devices names `makeListener`: given the case's
// data folder, another device with no rules that sees the same tree (on another server), which
// the listener cases listen on while the first one writes.
struct BackendForm {
    using Factory = std::function<std::unique_ptr<Backend::Client>(const QString& dataDir)>;
    const char* name;
    Factory make;
    Factory makeOpen;
    // What the form needs is there (a database server); the cases are skipped when it is not.
    std::function<bool()> available = [] { return true; };
    Factory makeListener = nullptr;
    // Whether the listener hears every value in turn; through another server's change feed it
    // may hear only the latest of values that came faster than the feed was read.
    bool listenerHearsEveryValue = true;
};

inline void PrintTo(const BackendForm& form, std::ostream* os)
{
    *os << form.name;
}

inline std::string FormName(const ::testing::TestParamInfo<BackendForm>& info)
{
    return info.param.name;
}

// Spins the main thread's events until the future has finished (or `ms` ran out: then fails).
template <typename T>
T Await(QFuture<T> future, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!future.isFinished() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(future.isFinished()) << "timed out";
    if (!future.isFinished() || future.isCanceled())
        return T{};
    return future.result();
}

// Spins the main thread's events until the condition holds (or `ms` ran out).
bool SpinUntil(const std::function<bool()>& condition, int ms = 10000);
// Returns once everything asked of `db` so far has been answered and its events delivered.
void Drain(Backend::Database& db);

class BackendContract : public ::testing::TestWithParam<BackendForm> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh client over this case's data folder, checked: with no access rules, or as the app
    // has it.
    std::unique_ptr<Backend::Client> Open(bool guarded = false);
    // Drops the client (waiting for its writes) and opens another over the same folder, with or
    // without the access rules; the new one.
    Backend::Client& Restart(bool guarded = false);

    Backend::Database& db() { return client_->Db(); }
    // Where the listener cases listen: the second device of the form, or the one client.
    Backend::Database& listener();
    Backend::FileStorage& files() { return client_->Files(); }
    QString dataDir() const { return dir_.path(); }

    QTemporaryDir dir_;
    std::unique_ptr<Backend::Client> client_;
    std::unique_ptr<Backend::Client> listener_;
};
