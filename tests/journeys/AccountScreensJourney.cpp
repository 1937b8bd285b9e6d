/*
 * The journey walks two accounts through the screens and takes a snapshot at nearly every stop.
 * One is made in advance and left signed out while a guest signs up for the other through the
 * wizard; after that one signs out, the first signs in for the phone change and the migration.
 * Neither of these last two is carried through: the change is left at its code page and the
 * migration at its phone page.
 */
#include "AccountSteps.h"

using namespace account;

namespace {

// Waits for a popup's button and taps it; false, with nothing tapped, if it never shows. The
// button's name also describes the wait. The shared steps have an Answer of their own for futures,
// with three arguments, so a call with two picks this one.
bool Answer(Journey& j, const char* button)
{
    if (!j.WaitUntil([&] { return j.IsShown(button); }, QString::fromLatin1(button)))
        return false;
    j.Tap(button);
    return true;
}

} // namespace

// The smallest phone, in Spanish: every account screen keeps its layout, from the sign-in and the
// sign-up wizard to the phone change and the migration.
TEST(Journey, AccountScreensSmallSpanish)
{
    Journey j({.size = QSize(360, 640), .language = QStringLiteral("es")});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    const Person who;
    // Made before the guest's part begins, and signed out again by the same call, so the upgrade
    // below still starts from a guest.
    ASSERT_TRUE(MakeAccount(j, who));
    ASSERT_TRUE(j.PassFirstLaunch());

    // The guest's way into an account, as far as the code.
    ASSERT_TRUE(profile::OpenProfile(j));
    j.Tap("settingsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("guestUpgrade"); }, "the upgrade row"));
    j.Tap("guestUpgrade");
    ASSERT_TRUE(Answer(j, "popupYes"));
    // Both popups use the same button name, and waiting for the screen in between keeps the two
    // answers apart.
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess"));
    ASSERT_TRUE(Answer(j, "popupYes")); // keep the guest's data
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpName"); }, "the name step"));
    j.Type("signUpName", "María de los Ángeles Fernández");
    j.Snapshot("es-small-name");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpEmail"); }, "the e-mail step"));
    j.Type("signUpEmail", "maria.angeles@example.com");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPassword"); }, "the password step"));
    j.Type("signUpPassword", "Trigger-9mm");
    // One letter short of the password, so the snapshot shows two entries that differ. Typing adds
    // to a field, hence the Retype before going on.
    j.Type("signUpConfirmPassword", "Trigger-9m");
    j.Snapshot("es-small-password");
    Retype(j, "signUpConfirmPassword", "Trigger-9mm");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPhone"); }, "the phone step"));
    j.Type("signUpPhone", "6123456789");
    j.Snapshot("es-small-phone");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpCode"); }, "the code step"));
    // Kept because the same code is entered after the wrong one has been refused.
    const QString code = SentCode(j);
    j.Type("codeField", WrongCode(code));
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpError"); }, "the wrong code's message"));
    j.Snapshot("es-small-code-wrong");
    Retype(j, "codeField", code);
    Next(j);

    // The account's details.
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess_AccountDetails"));
    // A loading overlay left from the sign-up would cover the snapshot and the taps that follow.
    ASSERT_TRUE(OverlayGone(j));
    j.Snapshot("es-small-kits");
    j.Tap("detailsKitSingle");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsFirearmName"); }, "the firearm step"));
    j.Type("detailsFirearmName", "Pistola de competición 9 mm");
    j.Tap("detailsAddFirearm");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("firearmRow_0"); }, "the firearm's row"));
    j.Snapshot("es-small-firearms");
    Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("pictureChooseButton"); }, "the picture step"));
    j.Snapshot("es-small-picture");
    j.Tap("detailsSkip");
    // The suggestions may be left out, so the wait accepts either step, and only the suggestions
    // need a Next to reach the tutorial offer.
    if (j.WaitUntil([&] { return j.IsShown("detailsSuggestions") || j.IsShown("detailsTutorial"); }, "the next step") &&
        j.IsShown("detailsSuggestions")) {
        j.Snapshot("es-small-suggestions");
        Next(j);
    }
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsTutorial"); }, "the tutorial offer"));
    j.Snapshot("es-small-tutorial");
    j.Tap("detailsSkip");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    ASSERT_TRUE(SignOut(j));

    // The sign-in screen, a wrong password first.
    Retype(j, "loginEmail", who.email);
    Retype(j, "loginPassword", QStringLiteral("not-the-password"));
    j.Tap("loginButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("badCredentials"); }, "the bad-credentials popup"));
    ASSERT_TRUE(OverlayGone(j));
    EXPECT_FALSE(LoginManager::Instance()->IsSignedIn());
    j.Snapshot("es-small");
    // The popup has to go before SignIn fills in the same two fields again.
    j.Tap("popupConfirm");
    ASSERT_TRUE(SignIn(j, who, who.password));

    // The phone change and the migration.
    ASSERT_TRUE(OpenSettings(j));
    j.Tap("changePhoneNumber");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_ChangePhone"));
    j.Snapshot("es-small");
    Retype(j, "phoneNumber", "6125550147");
    j.Tap("phoneNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("codeEntry"); }, "the code page"));
    // Called for its waiting and for clearing the notice; the code is not entered.
    SentCode(j);
    j.Snapshot("es-small-code");
    j.Tap("headerBack");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    ASSERT_TRUE(OverlayGone(j));

    j.Tap("settingsPage");
    j.Tap("migrateAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Migration"));
    j.Snapshot("es-small");
    j.Tap("migrationStart");
    // The migration asks for the number in an item of the same name as the phone change does, so
    // the screen is awaited first to tell them apart.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("phoneNumber"); }, "the phone page"));
    j.Snapshot("es-small-phone");
}
