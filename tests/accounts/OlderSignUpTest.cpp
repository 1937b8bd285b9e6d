/*
 * Checks the earlier e-mail sign-up wizard: first its input rules alone, then its steps with a
 * scripted authentication service behind them. The rule table sets one input at a time on a single
 * wizard and reads back what was accepted. The second test walks from the name to the password
 * step, where the account is made, once refused and once accepted. A wizard has to be shown and
 * ready before it can take steps.
 */
#include "DataFixture.h"
#include "FakeAuth.h"

#include "accounts/auth/LoginManager.h"
#include "accounts/signup/OlderSignUp.h"
#include "platform/text/Localisation.h"
#include "ui/popups/OverlayManager.h"

#include <QQuickItem>

using Backend::AuthError;

// The earlier wizards over the sign-in service and an authentication service the test scripts.
class OlderSignUp : public DataFixture {
protected:
    OlderSignUp()
    {
        t.runtime().Text().SetLanguage("en");
        RegisterAccountServices(t.runtime(), {}, [this] { return &auth; });
        // The wizard's loading overlay is looked up through the services, so the tests need a
        // manager there, even without a window.
        t.runtime().Services().AddTemplate("OverlayManager", [] { return new OverlayManager(nullptr); });
    }
    // Clears the services while auth, whose address they were given, still exists.
    ~OlderSignUp() override { t.runtime().Services().Clear(); }

    // On a shown item, at its first step once the sign-in service is ready.
    template <typename W>
    void Show(W& wizard)
    {
        // The item is set first, and componentComplete() is called by hand because no QML engine
        // creates the wizard here. A failed ASSERT leaves only this function, not the test that
        // called it.
        wizard.SetItem(&item);
        wizard.componentComplete();
        ASSERT_TRUE(Until([&] { return wizard.IsReady(); }));
    }

    FakeAuth auth;
    QQuickItem item;
};

TEST_F(OlderSignUp, EachStepOfTheEmailWizardTakesOnlyWhatItsRulesAllow)
{
    EmailSignUpProcess flow;
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool()> valid;
        bool expected;
    };
    // Each refused password breaks one rule that Trigger1! keeps: trigger1! has no capital,
    // Trigger12 no sign, and Trig1!a only seven characters. The rows share one wizard and run in
    // order.
    const Case cases[] = {
        {"eight characters without an upper-case letter", [&] { flow.SetPasswordInput("trigger1!"); },
         [&] { return flow.PasswordValid(); }, false},
        {"with one", [&] { flow.SetPasswordInput("Trigger1!"); }, [&] { return flow.PasswordValid(); }, true},
        {"without a sign", [&] { flow.SetPasswordInput("Trigger12"); }, [&] { return flow.PasswordValid(); }, false},
        {"seven characters", [&] { flow.SetPasswordInput("Trig1!a"); }, [&] { return flow.PasswordValid(); }, false},
        {"blank, without the rules",
         [&] {
             // Stays off for the rows that follow, so the rows that need the rules must come
             // before this one.
             flow.enforcePasswordRules = false;
             flow.SetPasswordInput("   ");
         },
         [&] { return flow.PasswordValid(); }, false},
        {"anything, without the rules", [&] { flow.SetPasswordInput("a"); }, [&] { return flow.PasswordValid(); },
         true},
        {"a firearm of 21 after trimming", [&] { flow.SetFirearmInput("  " + QString(21, 'g') + " "); },
         [&] { return !flow.Firearm.isEmpty(); }, false},
        {"of 20", [&] { flow.SetFirearmInput("  " + QString(20, 'g') + " "); },
         [&] { return flow.Firearm == QString(20, 'g'); }, true},
        {"a name of two letters between spaces", [&] { flow.SetNameInput("  Al  "); },
         [&] { return !flow.Name.isEmpty(); }, false},
        {"nine digits", [&] { flow.SetPhoneInput("600123456"); }, [&] { return !flow.PhoneNumber.isEmpty(); }, false},
        // Pasted twelve digits: the field keeps the first ten, which pass.
        {"twelve digits", [&] { flow.SetPhoneInput("600123456789"); },
         [&] { return flow.PhoneInput() == "6001234567" && flow.PhoneNumber == "6001234567"; }, true},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(c.valid(), c.expected) << c.what;
    }
    EXPECT_FALSE(flow.CountryCode.isEmpty()); // the selected code came with the number
}

TEST_F(OlderSignUp, ThePasswordStepMakesTheAccountAndARefusalSaysWhy)
{
    EmailSignUpProcess flow;
    Show(flow);
    // The spaces are trimmed before the name is measured, so this passes and the wizard can move
    // on to the e-mail.
    flow.SetNameInput(" Ann Berg ");
    flow.TryNextStep();
    flow.SetEmailInput("ann@example.com");
    flow.TryNextStep();
    flow.SetPasswordInput("Trigger1!");
    ASSERT_EQ(flow.CurrentStep(), EmailSignUpProcess::PasswordStep);
    ASSERT_TRUE(flow.NextEnabled());

    // Only the first attempt is refused; the second finds the queue empty and succeeds.
    auth.answers = {FakeAuth::Failure(AuthError::CredentialInUse)};
    flow.TryNextStep();
    ASSERT_TRUE(Until([&] { return !flow.IsWorking(); }));
    EXPECT_FALSE(OverlayManager::Instance()->IsLoadingOverlayShown());
    EXPECT_EQ(flow.ErrorText(), Localisation::Text("AUTH.EMAIL_IN_USE"));
    // After a refusal the wizard stays where it was and can be tried again with the same input.
    EXPECT_EQ(flow.CurrentStep(), EmailSignUpProcess::PasswordStep);
    EXPECT_FALSE(LoginManager::Instance()->user());

    flow.TryNextStep(); // accepted this time
    // Waits for the step itself, as the wizard moves on only once the account has been made.
    ASSERT_TRUE(Until([&] { return flow.CurrentStep() == EmailSignUpProcess::FirearmStep; }));
    EXPECT_TRUE(flow.ErrorText().isEmpty());
    EXPECT_FALSE(OverlayManager::Instance()->IsLoadingOverlayShown());
    ASSERT_TRUE(LoginManager::Instance()->user());
    EXPECT_EQ(DataManager::Instance()->UserID().value_or(""), "uid-1");
    // One request for each attempt: the refused one and the accepted one, with no silent retry.
    EXPECT_EQ(auth.calls.count("CreateUser"), 2);
}
