#include "HttpBrowser.h"
#include "Journey.h"

#include "accounts/auth/LoginManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"

#include <QQuickItem>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// The identity provider that the tests start (scripts/test), standing in for all three.
QString ProviderAddress()
{
    return qEnvironmentVariable("QUORVALEN_OAUTH_MOCK");
}

QMap<QString, QString> ProviderSettings()
{
    const QString at = ProviderAddress();
    QMap<QString, QString> settings;
    for (const char* provider : {"google", "facebook", "apple"}) {
        const QString name = QString::fromLatin1(provider);
        settings.insert(name + ".authorizeUrl", at + "/authorize");
        settings.insert(name + ".tokenUrl", at + "/token");
        settings.insert(name + ".clientId", "quorvalen-" + name);
        settings.insert(name + ".issuer", at);
        settings.insert(name + ".jwksUrl", at + "/jwks");
    }
    settings.insert("facebook.graphUrl", qEnvironmentVariable("QUORVALEN_GRAPH_MOCK"));
    return settings;
}

HttpBrowser* UseBrowser(HttpBrowser::Mode mode)
{
    Device& device = Runtime::Current().GetDevice();
    auto* browser = new HttpBrowser(&device);
    browser->mode = mode;
    device.browser = browser;
    return browser;
}

// From the first screen to the sign-in screen.
bool OpenSignIn(Journey& j)
{
    if (!j.WaitForScreen("MenuInterface_LandingScreen"))
        return false;
    j.Tap("languageContinue");
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    j.Tap("signIn");
    return j.WaitForScreen("MenuInterface_Login");
}

bool Settled(Journey& j)
{
    return j.WaitUntil([] { return !OverlayManager::Instance()->IsLoadingOverlayShown(); }, "the overlay gone");
}

} // namespace

// A shooter signs in with each provider in turn, and once closes the browser instead.
TEST(Journey, ProviderSignIn)
{
    if (ProviderAddress().isEmpty())
        GTEST_SKIP() << "no identity provider to sign in at (scripts/test starts one)";
    Journey j({.settings = ProviderSettings()});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(OpenSignIn(j));
    for (const char* button : {"signInGoogle", "signInFacebook", "signInApple"})
        EXPECT_TRUE(j.IsShown(button)) << button;
    j.Snapshot();

    // Closed before signing in: said, and nobody is signed in.
    HttpBrowser* closing = UseBrowser(HttpBrowser::Mode::Close);
    j.ExpectLog("Google login failed");
    j.Tap("signInGoogle");
    ASSERT_TRUE(Settled(j));
    EXPECT_EQ(closing->opened.size(), 1);
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Google login failed"); }, "the failure said"));
    EXPECT_FALSE(LoginManager::Instance()->IsSignedIn());
    EXPECT_EQ(j.ActiveScreen(), "MenuInterface_Login");
    j.Snapshot("cancelled");

    struct Case {
        const char* button;
        const char* provider;
    };
    for (const Case& c : {Case{"signInGoogle", "google.com"}, Case{"signInFacebook", "facebook.com"},
                          Case{"signInApple", "apple.com"}}) {
        SCOPED_TRACE(c.button);
        HttpBrowser* browser = UseBrowser(HttpBrowser::Mode::SignIn);
        j.Tap(c.button);
        ASSERT_TRUE(j.WaitUntil([] { return LoginManager::Instance()->IsSignedIn(); }, "signed in"));
        ASSERT_EQ(browser->opened.size(), 1);
        const QUrlQuery asked(browser->opened.first());
        EXPECT_EQ(asked.queryItemValue("code_challenge_method"), "S256");
        EXPECT_FALSE(asked.queryItemValue("state").isEmpty());
        if (QString::fromLatin1(c.provider) == "apple.com")
            EXPECT_EQ(asked.queryItemValue("nonce").size(), 64) << "the hashed nonce";
        const auto user = LoginManager::Instance()->user();
        ASSERT_TRUE(user.has_value());
        EXPECT_TRUE(user->HasProvider(c.provider));
        // A new account goes on to finish its profile.
        ASSERT_TRUE(j.WaitUntil([&] { return j.ActiveScreen() != "MenuInterface_Login"; }, "the next screen"));
        ASSERT_TRUE(Settled(j));
        if (QString::fromLatin1(c.provider) == "google.com")
            j.Snapshot("signedIn");
        LoginManager::Instance()->SignOut(true);
        UIManager::Instance()->LoadUIScreen("MenuInterface_Login");
        ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
    }
}
