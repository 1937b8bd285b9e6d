/*
 * Runs the event loop by hand and gives each case a client over its own temporary folder. Answers
 * arrive through the main thread's events, so a wait has to keep processing them instead of
 * blocking. Restart must drop the old client before it opens the next one.
 */
#include "BackendContract.h"

bool SpinUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asked once more, so a condition met by the last batch of events still counts.
    return condition();
}

void Drain(Backend::Database& db)
{
    // Work is answered in order: once this read is answered, so is everything asked before it.
    Await(db.Read(Backend::Path(QStringLiteral("drain"))));
}

void BackendContract::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    if (!GetParam().available())
        GTEST_SKIP() << GetParam().name << " cannot run here";
    client_ = Open();
    ASSERT_TRUE(client_);
}

void BackendContract::TearDown()
{
    client_.reset();
}

std::unique_ptr<Backend::Client> BackendContract::Open(bool guarded)
{
    auto client = guarded ? GetParam().make(dir_.path()) : GetParam().makeOpen(dir_.path());
    const Backend::DependencyCheck check = Await(client->CheckDependencies());
    EXPECT_TRUE(check.IsAvailable()) << qPrintable(check.message);
    return client;
}

Backend::Client& BackendContract::Restart(bool guarded)
{
    client_.reset();
    client_ = Open(guarded);
    return *client_;
}
