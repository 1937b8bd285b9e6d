/*
 * Takes a shooter through signing in, once with three identity providers and once with an email
 * address and a forgotten password. The provider journey passes the addresses of the test
 * providers to the app as settings and replaces the device's browser before each attempt, so that
 * the browser's behaviour and the page it opened can be checked. The email journey first creates
 * its account directly through the backend client, then works through the screens. Both reach the
 * sign-in screen with OpenSignIn and read the outcome from LoginManager, whose signed-in state
 * lasts from one attempt to the next.
 */
#include "ProviderSteps.h"

#include "accounts/auth/LoginManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// From the first screen to the sign-in screen.
bool OpenSignIn(Journey& j)
{
    if (!j.WaitForScreen("MenuInterface_LandingScreen"))
        return false;
    j.Tap("languageContinue");
    // Taps for as long as the button is there, so the number of introduction pages is not fixed
    // here.
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    j.Tap("signIn");
    return j.WaitForScreen("MenuInterface_Login");
}

bool Settled(Journey& j)
{
    // This holds at once when no overlay is up, so it says nothing about how the sign-in ended;
    // the callers check that separately.
    return j.WaitUntil([] { return !OverlayManager::Instance()->IsLoadingOverlayShown(); }, "the overlay gone");
}

} // namespace

// A shooter signs in with each provider in turn, and once closes the browser instead.
TEST(Journey, ProviderSignIn)
{
    // Empty when the environment variable is unset or the address file cannot be read, in which
    // case the journey is skipped rather than failed.
    const QJsonObject providers = ProviderAddresses();
    if (providers.isEmpty())
        GTEST_SKIP() << "the identity providers run under ctest (fixture AuthMock)";
    Journey j({.settings = ProviderSettings(providers)});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(OpenSignIn(j));
    for (const char* button : {"signInGoogle", "signInFacebook", "signInApple"})
        EXPECT_TRUE(j.IsShown(button)) << button;
    j.Snapshot();

    // Closed before signing in: said, and nobody is signed in.
    HttpBrowser* closing = UseBrowser(HttpBrowser::Mode::Close);
    // Announced before the tap, so that it is in place when the failure is logged.
    j.ExpectLog("Google login failed");
    j.Tap("signInGoogle");
    ASSERT_TRUE(Settled(j));
    // UseBrowser makes a new browser for each attempt, so this counts the pages of this attempt
    // alone. The device is its parent, which keeps the pointer valid here.
    EXPECT_EQ(closing->opened.size(), 1);
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Google login failed"); }, "the failure said"));
    EXPECT_FALSE(LoginManager::Instance()->IsSignedIn());
    EXPECT_EQ(j.ActiveScreen(), "MenuInterface_Login");
    j.Snapshot("cancelled");
    // The toast goes by itself; the next attempt starts on a clear screen.
    EXPECT_TRUE(j.WaitUntil([&] { return !j.ShowsText("Google login failed"); }, "the toast gone"));

    struct Case {
        const char* button;
        const char* provider;
    };
    // Google comes first again, straight after its cancelled attempt, which shows that closing the
    // browser does not block the next try.
    for (const Case& c : {Case{"signInGoogle", "google.com"}, Case{"signInFacebook", "facebook.com"},
                          Case{"signInApple", "apple.com"}}) {
        SCOPED_TRACE(c.button);
        HttpBrowser* browser = UseBrowser(HttpBrowser::Mode::SignIn);
        j.Tap(c.button);
        ASSERT_TRUE(j.WaitUntil([] { return LoginManager::Instance()->IsSignedIn(); }, "signed in"));
        ASSERT_EQ(browser->opened.size(), 1);
        // The address that the app opened carries its request, so the parameters are checked
        // there.
        const QUrlQuery asked(browser->opened.first());
        // With S256 the request carries a SHA-256 hash of the code verifier instead of the
        // verifier itself; state ties the provider's answer to this request.
        EXPECT_EQ(asked.queryItemValue("code_challenge_method"), "S256");
        EXPECT_FALSE(asked.queryItemValue("state").isEmpty());
        // A SHA-256 hash has 32 bytes, which makes 64 characters in hexadecimal.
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
        // Without signing out, the wait for IsSignedIn in the next round would pass at once on the
        // old account. The sign-in screen is then loaded by hand for the next button.
        LoginManager::Instance()->SignOut(true);
        UIManager::Instance()->LoadUIScreen("MenuInterface_Login");
        ASSERT_TRUE(j.WaitForScreen("MenuInterface_Login"));
    }
}

namespace {

// The user empties a field and types anew.
void Retype(Journey& j, const QString& field, const QString& text)
{
    // The tap gives the field the focus; the key presses go to the window and reach whichever item
    // has it.
    j.Tap(field);
    QTest::keyClick(j.App().Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(j.App().Window(), Qt::Key_Backspace);
    j.Type(field, text);
}

// An account made earlier on this phone, that finished setting up, and is signed out again.
bool MakeAccount(Journey& j, const QString& email, const QString& password)
{
    Backend::Client& backend = FirebaseManager::Instance()->App();
    // Works only once the backend is ready, which the journey waits for beforehand. The result is
    // read after the future has finished, since reading it earlier would block the thread that
    // runs the frames.
    const QFuture<Backend::AuthResult> made = backend.Accounts().CreateUser(email, password);
    if (!j.WaitUntil([&] { return made.isFinished(); }, "the account made") || !made.result().IsOk())
        return false;
    const QString uid = made.result().user.uid;
    // The profile is stored under the uid of the new account, so it can only be written after the
    // account is made, and signing out comes last.
    const auto written = backend.Db().Set(Backend::Path("v2/UserData/" + uid),
                                          QJsonObject{{"name", "Dana"}, {"doneWithSetup", true}, {"id", uid}});
    if (!j.WaitUntil([&] { return written.isFinished(); }, "the profile written"))
        return false;
    backend.Accounts().SignOut();
    return true;
}

} // namespace

// A shooter types a wrong password, resets it by the link that the phone kept, and signs in.
TEST(Journey, EmailSignInAndReset)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitUntil([] { return LoginManager::Instance()->IsReady(); }, "the backend ready"));
    ASSERT_TRUE(MakeAccount(j, "dana@example.com", "first-pass-1"));
    ASSERT_TRUE(OpenSignIn(j));

    j.Type("loginEmail", "dana@example.com");
    j.Type("loginPassword", "wrong-pass-1");
    j.Tap("togglePassword");
    j.Snapshot("typed");
    j.Tap("loginButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("badCredentials"); }, "the bad-credentials popup"));
    ASSERT_TRUE(Settled(j));
    EXPECT_FALSE(LoginManager::Instance()->IsSignedIn());
    j.Snapshot("badCredentials");
    // The popup has to go here, as the same name is waited for again when the old password is
    // refused.
    j.Tap("popupConfirm");

    j.Tap("forgotPassword");
    j.Snapshot("reset");
    j.Tap("resetSend");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("linkSent"); }, "the link-sent popup"));
    j.Tap("popupConfirm");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("outboxOpenLink"); }, "the kept mail"));
    EXPECT_TRUE(j.ShowsText("Not sent: this phone keeps its messages."));
    j.Snapshot("outbox");
    j.Tap("outboxOpenLink");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("resetPasswordForm"); }, "the reset form"));
    // The two entries differ in their last digit, so the first confirmation must be refused and
    // the form must stay open. Only the second field is then typed again.
    j.Type("resetNewPassword", "second-pass-2");
    j.Type("resetNewPasswordAgain", "second-pass-3");
    j.Tap("resetConfirm");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Passwords don't match"); }, "the mismatch said"));
    Retype(j, "resetNewPasswordAgain", "second-pass-2");
    j.Snapshot("newPassword");
    j.Tap("resetConfirm");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("resetPasswordForm"); }, "the form closed"));

    // This was the right password until the reset. Its refusal shows that the new one replaced it,
    // and the sign-in below shows that the new one works.
    Retype(j, "loginPassword", "first-pass-1");
    j.Tap("loginButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("badCredentials"); }, "the old password refused"));
    j.Tap("popupConfirm");
    Retype(j, "loginPassword", "second-pass-2");
    j.Tap("loginButton");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_FirstLogin"));
    ASSERT_TRUE(Settled(j));
    EXPECT_EQ(LoginManager::Instance()->EmailAddress(), "dana@example.com");
}
