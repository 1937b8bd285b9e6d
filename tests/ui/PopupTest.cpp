/*
 * Drives the popup controllers against a bare QQuickItem that plays the panel, so no QML is
 * loaded. AttachTo ties a controller to the item. For the yes/no, one-button and text popups an
 * activation then fills the labels and shows the panel, and an accepted answer hides it and calls
 * back. The warning popup has no activation: it decides from stored preferences and its clock
 * whether the panel may stay visible. Results are read from the panel's visibility, the label
 * fields, the callbacks and the preferences.
 */
#include "TestRuntime.h"

#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/ConfirmationPopupController.h"
#include "ui/popups/StringPopupController.h"
#include "ui/popups/WarningPopupController.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Popups, KeepAuthoredTextsWhereAnActivationGivesNone)
{
    TestRuntime t;
    t.runtime().Text().SetLanguage("es");
    QQuickItem panel;
    BoolPopupController popup;
    popup.title = "Authored title";
    popup.message = "Authored message";
    popup.AttachTo(&panel);

    // An empty Config names no texts at all. The authored title survives, while the buttons get
    // the plain defaults, which stay "Yes" and "No" although the language is Spanish.
    popup.Activate(BoolPopupController::Config{}, nullptr, nullptr);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(popup.title, "Authored title");
    EXPECT_EQ(popup.trueText, "Yes");
    EXPECT_EQ(popup.falseText, "No");

    // Terms are resolved in the current language; an unknown one leaves its label alone.
    popup.Activate(BoolPopupController::LocalizedConfig{QString("NO.SUCH.TERM"), std::nullopt}, nullptr, nullptr);
    EXPECT_EQ(popup.title, "Authored title");
    // No button term was passed either, but on this path the defaults are themselves looked up, so
    // the same popup now answers in Spanish.
    EXPECT_EQ(popup.trueText, QString::fromUtf8("Sí"));
}

TEST(Popups, OnlyTheLastActivationsCallbacksAnswer)
{
    TestRuntime t;
    QQuickItem panel;
    BoolPopupController popup;
    popup.AttachTo(&panel);
    std::vector<std::string> heard;
    popup.Activate(
        BoolPopupController::Config{}, [&] { heard.push_back("first yes"); }, [&] { heard.push_back("first no"); });
    // Activating again while the popup is still open replaces both callbacks. The first pair is
    // dropped silently: it does not even hear a "no".
    popup.Activate(
        BoolPopupController::Config{}, [&] { heard.push_back("second yes"); }, [&] { heard.push_back("second no"); });
    popup.Accept();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(heard, (std::vector<std::string>{"second yes"}));
    popup.Accept(); // hidden: its accept callback was dropped
    EXPECT_EQ(heard.size(), 1u);
}

TEST(Popups, AnActivatorFillsTheOneButtonPopupAndHearsItsAnswer)
{
    TestRuntime t;
    t.runtime().Text().SetLanguage("es");
    QQuickItem panel;
    ConfirmationPopupController popup;
    popup.AttachTo(&panel);
    ConfirmationPopupActivator activator;
    activator.popup = &popup;
    QSignalSpy confirmed(&activator, &ConfirmationPopupActivator::confirm);

    // useFallback is still at its default here, and this plain map is what fills the popup. The
    // second half switches it off so that localizedConfig is used instead.
    activator.fallbackConfig = {{"title", "Saved"}, {"message", "Your run is stored."}};
    activator.Activate();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(popup.title, "Saved");
    EXPECT_EQ(popup.confirmText, "Yes"); // the plain default
    popup.Accept();
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(panel.isVisible());

    activator.useFallback = false;
    activator.localizedConfig = {{"title", "NO.SUCH.TERM"}};
    activator.Activate();
    EXPECT_EQ(popup.title, "Saved"); // an unknown term keeps the label
    EXPECT_EQ(popup.confirmText, QString::fromUtf8("Sí"));
    popup.Hide(); // closed without an answer
    popup.Accept();
    EXPECT_EQ(confirmed.count(), 1);
}

TEST(Popups, TextEntryAppliesOnlyWhatMayBeApplied)
{
    TestRuntime t;
    QQuickItem panel;
    StringPopupController popup;
    popup.AttachTo(&panel);
    QString got;
    // Three spaces as the starting entry and false as the last argument: blank text may not be
    // applied, so ConfirmEntry leaves the panel open.
    popup.Activate(
        StringPopupController::Config{}, [&](const QString& s) { got = s; }, "   ", false);
    EXPECT_FALSE(popup.CanApply());
    EXPECT_EQ(popup.buttonText, "Confirm");
    popup.ConfirmEntry();
    EXPECT_TRUE(panel.isVisible()); // nothing to apply yet
    popup.SetEntry("  a");
    EXPECT_TRUE(popup.CanApply());
    popup.ConfirmEntry();
    EXPECT_EQ(got, "  a"); // as typed
    EXPECT_FALSE(panel.isVisible());

    // With true as the last argument even an empty entry may be applied.
    popup.Activate(StringPopupController::Config{}, nullptr, "", true);
    EXPECT_TRUE(popup.CanApply());
}

TEST(WarningPopup, ShowsAfterAPauseInHoursOfTheDayOrAfterANewSignIn)
{
    struct Case {
        const char* what;
        std::optional<int> agreedHour;
        bool newLogin;
        bool dontShow;
        int hourNow;
        bool shown;
    };
    // Hours of the day are compared, not time elapsed. After agreeing at 10, hour 11 is too close
    // and 12 is far enough. The next morning at 10 the hours are equal, so nothing shows although
    // a day has passed. From 23 to 0 is one hour in reality but far apart as numbers, so it shows.
    // A new sign-in overrides the pause, and the last row proves that the opt-out overrides the
    // new sign-in.
    const Case cases[] = {
        {"never agreed, just after midnight", std::nullopt, false, false, 0, true},
        {"never agreed, at half past one", std::nullopt, false, false, 1, true},
        {"agreed at ten, before noon", 10, false, false, 11, false},
        {"agreed at ten, at noon", 10, false, false, 12, true},
        {"agreed at ten, the next morning at ten", 10, false, false, 10, false},
        {"agreed at ten, signed in anew", 10, true, false, 11, true},
        {"no wrap at midnight", 23, false, false, 0, true},
        {"not to be shown again", 10, true, true, 15, false},
    };
    for (const Case& c : cases) {
        TestRuntime t;
        PreferenceStore& prefs = t.runtime().Preferences();
        if (c.agreedHour)
            prefs.SetInt("lastWarningTimeHour", *c.agreedHour);
        if (c.newLogin)
            prefs.SetInt("newLoginWarning", 1);
        if (c.dontShow)
            prefs.SetInt("dontShowWarningAgain", 1);
        QQuickItem panel;
        // A QQuickItem starts out visible. Without this the later setVisible(true) would change
        // nothing and give the controller no showing to react to.
        panel.setVisible(false);
        WarningPopupController warning;
        warning.now = [&] { return QDateTime(QDate(2026, 3, 4), QTime(c.hourNow, 30)); };
        warning.AttachTo(&panel);
        panel.setVisible(true);
        // Runs queued events before the check, so a hide that is posted rather than done at once
        // still counts.
        QCoreApplication::processEvents();
        EXPECT_EQ(panel.isVisible(), c.shown) << c.what;
    }
}

TEST(WarningPopup, AgreeingNeedsTheTickAndRemembersTheHour)
{
    TestRuntime t;
    PreferenceStore& prefs = t.runtime().Preferences();
    prefs.SetInt("newLoginWarning", 1);
    QQuickItem panel;
    WarningPopupController warning;
    warning.now = [] { return QDateTime(QDate(2026, 3, 4), QTime(10, 15)); };
    warning.AttachTo(&panel);
    warning.Agree();
    EXPECT_TRUE(panel.isVisible()); // not ticked
    // The tick is what lets Agree through. It then closes the panel, stores hour 10 taken from
    // 10:15, removes the sign-in mark, records the opt-out and clears the tick again.
    warning.SetConfirmed(true);
    warning.dontShowAgain = true;
    warning.Agree();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(prefs.GetInt("lastWarningTimeHour", -1), 10);
    EXPECT_FALSE(prefs.HasKey("newLoginWarning"));
    EXPECT_TRUE(prefs.HasKey("dontShowWarningAgain"));
    EXPECT_FALSE(warning.IsConfirmed());
}
