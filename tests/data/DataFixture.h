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
    // `backendWrites`: the test also plays the backend, writing what no caller may (the
    // configuration), so the backend runs without its access rules.
    explicit DataFixture(bool backendWrites = false)
    {
        const QString dir = t.dataDir();
        RegisterDataServices(t.runtime(), [dir, backendWrites] {
            Backend::EmbeddedOptions options{dir};
            options.openAccess = backendWrites;
            return Backend::MakeEmbeddedClient(options);
        });
    }

    DataManager& Hub() { return *DataManager::Instance(); }

    // Frames until the condition holds. The backend answers from its own thread, so between
    // frames the main thread waits for its events; the clock only moves by whole frames.
    // The wall time is only a cap against a hang; nothing is timed. A step of 0 keeps the clock
    // still, for waits that must not run into a timeout of the frame clock.
    bool Until(const std::function<bool()>& condition, double step = 1.0 / 60.0)
    {
        QElapsedTimer cap;
        cap.start();
        while (!condition()) {
            if (cap.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            t.Step(step);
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
    // Signs in for real, with an account per name made on first use, and answers its id: the
    // backend takes the caller of every request from its sign-in.
    QString SignIn(const QString& name)
    {
        Backend::Auth& auth = FirebaseManager::Instance()->App().Accounts();
        const QString email = name + QStringLiteral("@example.com");
        const QString password = QStringLiteral("fixture-pass");
        Backend::AuthResult in = Result(auth.CreateUser(email, password));
        if (in.error == Backend::AuthError::CredentialInUse)
            in = Result(auth.SignIn(Backend::Credential::Email(email, password)));
        EXPECT_TRUE(in.IsOk()) << qPrintable(in.message);
        return in.user.uid;
    }

    TestRuntime t;
};
