#pragma once

#include "TestRuntime.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// A runtime with the data services over an embedded backend in the test's own data folder.
class DataFixture : public ::testing::Test {
protected:
    DataFixture()
    {
        const QString dir = t.dataDir();
        RegisterDataServices(t.runtime(), [dir] { return Backend::MakeEmbeddedClient({dir}); });
    }

    DataManager& Hub() { return *DataManager::Instance(); }

    // Frames until the condition holds. The backend answers from its own thread, so between
    // frames the main thread waits for its events; the clock only moves by whole frames.
    // The wall time is only a cap against a hang; nothing is timed.
    bool Until(const std::function<bool()>& condition)
    {
        QElapsedTimer cap;
        cap.start();
        while (!condition()) {
            if (cap.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            t.Step();
        }
        return true;
    }
    template <typename T>
    T Result(QFuture<T> future)
    {
        EXPECT_TRUE(Until([&] { return future.isFinished(); }));
        return future.isFinished() && future.resultCount() > 0 ? future.result() : T{};
    }
    void Ready()
    {
        ASSERT_TRUE(Until([] { return FirebaseManager::Instance()->IsReady(); }));
    }

    TestRuntime t;
};
