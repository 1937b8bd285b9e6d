/*
 * Starts the launch controller against a fake sign-in service and records the events it raises.
 * Each launch has to give "start" and then either "new" or "previous", depending on who the login
 * manager finds. The services are registered before the first launch and shared by later launches
 * in the same test.
 */
#include "DataFixture.h"
#include "FakeAuth.h"
#include "accounts/auth/LoginManager.h"
#include "accounts/startup/StartupLoginController.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>
#include <QSignalSpy>

// The launch decision without its route: which event a launch raises, and that an account left
// before the end of set-up is signed out first.
class StartupLogin : public DataFixture {
protected:
    StartupLogin()
    {
        t.runtime().Text().SetLanguage("en");
        RegisterAccountServices(t.runtime(), {}, [this] { return &auth; });
    }
    // The services hold a pointer to auth, so they are cleared here, before the members are
    // destroyed.
    ~StartupLogin() override { t.runtime().Services().Clear(); }

    // The events raised by one launch, in order.
    QStringList Launch()
    {
        QStringList raised;
        StartupLoginController controller;
        QObject::connect(&controller, &StartupLoginController::onStart, [&] { raised << "start"; });
        QObject::connect(&controller, &StartupLoginController::onNewUser, [&] { raised << "new"; });
        QObject::connect(&controller, &StartupLoginController::onPreviousUser, [&] { raised << "previous"; });
        controller.SetItem(&screen);
        // Completing the component begins the launch, so the signals are connected and the item is
        // set before it.
        controller.componentComplete();
        EXPECT_TRUE(Until([&] { return raised.size() == 2; }));
        // A few more frames give a wrong third event the time to show up in the list.
        for (int i = 0; i < 5; ++i)
            t.Step();
        return raised;
    }

    FakeAuth auth;
    QQuickItem screen;
};

TEST_F(StartupLogin, NobodyIsANewUserAndAGuestAPreviousOne)
{
    EXPECT_EQ(Launch(), QStringList({"start", "new"}));
    ASSERT_TRUE(Until([] { return LoginManager::Instance()->IsReady(); }));
    // The guest stays signed in for the second launch, which uses a new controller.
    ASSERT_TRUE(LoginManager::Instance()->SignInAsGuest());
    t.Step();
    EXPECT_EQ(Launch(), QStringList({"start", "previous"}));
}

TEST_F(StartupLogin, AnAccountThatNeverFinishedSetUpIsSignedOutAsANewUser)
{
    auth.current = FakeAuth::User(QStringLiteral("uid-1"), QStringLiteral("ada@example.com"), {"password"});
    EXPECT_EQ(Launch(), QStringList({"start", "new"}));
    EXPECT_TRUE(auth.calls.contains("SignOut"));
    EXPECT_FALSE(LoginManager::Instance()->user().has_value());
}
