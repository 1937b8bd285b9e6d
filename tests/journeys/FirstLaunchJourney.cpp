#include "Journey.h"

#include "app/shell/Application.h"
#include "ui/navigation/UIManager.h"

#include <QPointer>
#include <QQuickWindow>

#include <gtest/gtest.h>

// A new shooter opens the app, picks Spanish, reads the three introduction pages, goes in as a
// guest, says they own the board kit, and lands on Train; the next start goes straight there.
TEST(Journey, FirstLaunch)
{
    Journey j({.language = "en"});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    j.Snapshot("language");
    j.Tap("language_1");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Elige tu idioma"); }, "the page in Spanish"));
    j.Tap("languageContinue");
    for (int page = 1; page <= 3; ++page) {
        j.Snapshot(QStringLiteral("intro%1").arg(page));
        if (page < 3)
            j.Tap("introNext");
    }
    j.Tap("continueAsGuest");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_FirstLogin"));
    EXPECT_TRUE(j.IsShown("kitBoard")); // a new profile owns no kit yet
    j.Snapshot();
    j.Tap("kitBoard");
    j.Tap("firstLoginStart");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    EXPECT_TRUE(j.ShowsText("Entrenar"));
    j.Quit();

    Journey again({.language = "", .dataDir = j.DataDir()});
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForScreen("MenuInterface_TrainingTemplates"));
    EXPECT_TRUE(again.ShowsText("Entrenar")); // the chosen language was kept
    EXPECT_FALSE(UIManager::Instance()->GetScreen("MenuInterface_LandingScreen").IsLoaded());
}

// Closed the moment the sign-in screen opens, while the introduction's page dots still move, the
// app opens again on the landing screen.
TEST(Journey, ClosedAsSignInOpens)
{
    Journey j({.language = "en"});
    for (double seconds : {0.0, 0.05, 0.1, 0.2}) {
        ASSERT_TRUE(j.Start());
        ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
        if (j.IsShown("languageContinue"))
            j.Tap("languageContinue");
        j.Tap("introNext");
        j.Tap("introNext");
        j.Tap("signIn");
        if (seconds > 0)
            j.Wait(seconds);
        j.Quit();
    }
    ASSERT_TRUE(j.Start());
    EXPECT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
}

// What the app let go of and had not yet deleted, such as a list's released rows, goes before its
// window, screens and services, as when its event loop returns: deleted last, it would outlive what
// it points at and run its bindings against it.
TEST(Journey, WhatTheAppLetGoOfGoesBeforeItsWindow)
{
    Journey j({.language = "en"});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    const QPointer<QQuickWindow> window = j.App().Window();
    bool deleted = false, windowThere = false;
    auto* released = new QObject;
    QObject::connect(released, &QObject::destroyed, [&] {
        deleted = true;
        windowThere = !window.isNull();
    });
    released->deleteLater();
    j.Quit();
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(windowThere);
}
