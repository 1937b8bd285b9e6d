/*
 * One account goes through a chain of changes in which the later steps lean on the earlier ones:
 * the e-mail form needs the password set just before it, and the sign-ins at the end use the
 * address and passwords that the forms left behind. Moving or dropping a section therefore breaks
 * those after it. The small helpers look items up by name and treat a missing one as disabled or
 * empty. Outcomes are checked on the screen and, for the picture, e-mail and phone, in the user
 * record held by DataManager as well.
 */
#include "AccountSteps.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

#include <QImage>
#include <QTemporaryDir>

using namespace account;

namespace {

// Taps only when the form is closed, so it may be called on one that is already open. The confirm
// button stands for the whole form: `changeEmail` is opened by `changeEmailOpen` and counts as
// open once `changeEmailConfirm` is shown. A failed assertion here ends this helper, not the test
// that called it.
void OpenForm(Journey& j, const QString& form)
{
    if (!j.IsShown(form + "Confirm"))
        j.Tap(form + "Open");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown(form + "Confirm"); }, "the form"));
}

// False for an item that does not exist as well as for a disabled one, so an expectation of false
// does not prove that the item is there.
bool Enabled(Journey& j, const QString& name)
{
    QQuickItem* item = j.Find(name);
    return item && item->isEnabled();
}

// An item not found gives an empty string, which lets a wait compare the text before its message
// has appeared.
QString Text(Journey& j, const QString& name)
{
    QQuickItem* item = j.Find(name);
    return item ? item->property("text").toString() : QString();
}

// The change of number up to its code page.
void StartPhoneChange(Journey& j, const QString& number)
{
    j.Tap("changePhoneNumber");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_ChangePhone"));
    Retype(j, "phoneNumber", number);
    j.Tap("phoneNext");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("codeEntry"); }, "the code page"));
}

} // namespace

// A signed-in shooter changes picture, password, e-mail and phone number from the settings, each
// proved: a wrong current password, a wrong or expired code and a form left midway change
// nothing and leave no overlay. Then a forgotten password is reset by its link.
TEST(Journey, AccountChanges)
{
    Journey j;
    j.ExpectLog(QStringLiteral("Failed to verify"));
    // The access rules do not cover the social tables yet.
    j.ExpectLog(QStringLiteral("PermissionDenied: not allowed: read v2/"));
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    Person who;
    ASSERT_TRUE(MakeAccount(j, who));
    j.Tap("languageContinue");
    // However many introduction pages there are, they are tapped through until the button is gone.
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    ASSERT_TRUE(SignIn(j, who, who.password));

    // The picture, from the gallery.
    QTemporaryDir pictures;
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(40, 90, 160));
    ASSERT_TRUE(photo.save(pictures.filePath("me.png")));
    // The cast is unchecked: it holds only while the journey's device has a DesktopGallery as its
    // gallery.
    auto* gallery = static_cast<DesktopGallery*>(Runtime::Current().GetDevice().gallery);
    gallery->picturesFolder = pictures.path();
    ASSERT_TRUE(profile::OpenProfile(j));
    j.Tap("profilePicture");
    ASSERT_TRUE(j.WaitUntil([&] { return gallery->PickOpen(); }, "the gallery"));
    // The file is handed over by the test itself, once the gallery reports an open pick.
    gallery->Picked(QUrl::fromLocalFile(pictures.filePath("me.png")));
    ASSERT_TRUE(j.WaitUntil(
        [&] {
            // The url is optional, and an empty one does not count as a stored picture.
            const auto stored = DataManager::Instance()->UserData->Value()->imageUrl;
            return stored && !stored->isEmpty();
        },
        "the picture in the profile"));
    EXPECT_TRUE(OverlayGone(j));
    j.Snapshot("picture");

    // The password: a wrong current one, two that differ, then the change.
    ASSERT_TRUE(OpenSettings(j));
    j.Snapshot("account");
    OpenForm(j, "changePassword");
    const QString newPassword = QStringLiteral("Rear-Sight-8");
    j.Type("currentPassword", "not-my-password");
    j.Type("newPassword", newPassword);
    // One character too many, `Rear-Sight-8x` against `Rear-Sight-8`, which must block the button
    // before anything is sent.
    j.Type("confirmPassword", newPassword + "x");
    EXPECT_EQ(Text(j, "changePasswordError"), "Passwords don't match");
    EXPECT_FALSE(Enabled(j, "changePasswordConfirm"));
    Retype(j, "confirmPassword", newPassword);
    // The form accepts the wrong current password at this point, since only the attempt itself can
    // refuse it.
    ASSERT_TRUE(Enabled(j, "changePasswordConfirm"));
    j.Tap("changePasswordConfirm");
    ASSERT_TRUE(j.WaitUntil([&] { return Text(j, "changePasswordError") == "Incorrect current password"; },
                            "the wrong password's message"));
    EXPECT_TRUE(OverlayGone(j));
    // After the refusal the button stays disabled until the current password is typed again; the
    // new password and its repeat are still in their fields.
    EXPECT_FALSE(Enabled(j, "changePasswordConfirm"));
    j.Snapshot("password-wrong");
    Retype(j, "currentPassword", who.password);
    j.Tap("changePasswordConfirm");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("changePasswordConfirm"); }, "the form to close"));
    EXPECT_TRUE(OverlayGone(j));

    // The e-mail.
    const QString newEmail = QStringLiteral("marta.v@example.org");
    OpenForm(j, "changeEmail");
    j.Type("newEmail", "marta.v@");
    // The password changed a moment ago is the valid one here. With it filled in, the address
    // without a domain is what keeps the button disabled.
    j.Type("emailPassword", newPassword);
    EXPECT_FALSE(Enabled(j, "changeEmailConfirm"));
    EXPECT_FALSE(Text(j, "changeEmailError").isEmpty());
    Retype(j, "newEmail", newEmail);
    j.Snapshot("email");
    j.Tap("changeEmailConfirm");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("changeEmailConfirm"); }, "the form to close"));
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->emailAddress, newEmail);

    // The phone: left midway, a wrong code, an expired one, then the change.
    StartPhoneChange(j, "6125550147");
    // The code itself is not used: the call waits for the message and clears its notice, so that
    // the second attempt does not read this one.
    SentCode(j);
    j.Tap("headerBack");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    EXPECT_TRUE(OverlayGone(j));
    EXPECT_FALSE(DataManager::Instance()->UserData->Value()->codePhoneNumber.has_value());
    // Going back led to the profile, so the settings have to be opened again before the change can
    // restart.
    j.Tap("settingsPage");
    StartPhoneChange(j, "6125550147");
    const QString code = SentCode(j);
    j.Type("codeField", WrongCode(code));
    j.Tap("codeNext");
    ASSERT_TRUE(j.WaitUntil([&] { return Text(j, "codeError") == "Invalid code"; }, "the wrong code"));
    EXPECT_TRUE(OverlayGone(j));
    EXPECT_FALSE(DataManager::Instance()->UserData->Value()->codePhoneNumber.has_value());
    j.Snapshot("code-wrong");
    // Outlasts the code, so that even the one really sent is then tried too late.
    j.Wait(61);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("codeExpired"); }, "the code to expire"));
    j.Type("codeField", code);
    EXPECT_FALSE(Enabled(j, "codeNext"));
    j.Snapshot("code-expired");
    j.Tap("codeResend");
    // The first code's notice was dismissed when it was read, so this waits for the one sent
    // again.
    j.Type("codeField", SentCode(j));
    j.Tap("codeNext");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    EXPECT_TRUE(OverlayGone(j));
    // The number typed as 6125550147 is stored with its country prefix, as +16125550147.
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->codePhoneNumber, "+16125550147");
    j.Tap("settingsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return profile::ShowsTextContaining(j, "+16125550147"); }, "the new number"));
    j.Snapshot("phone-changed");

    // Signed out and in with the new address and password; the old password no longer works.
    ASSERT_TRUE(SignOut(j));
    // Only the address is updated. `who.password` keeps the first password, which is what makes
    // the next attempt the refused one; the valid password is passed to SignIn separately.
    who.email = newEmail;
    Retype(j, "loginEmail", who.email);
    Retype(j, "loginPassword", who.password);
    j.Tap("loginButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupConfirm"); }, "the refusal"));
    j.Tap("popupConfirm");
    ASSERT_TRUE(SignIn(j, who, newPassword));

    // A forgotten password, reset by the link the outbox kept.
    ASSERT_TRUE(SignOut(j));
    j.Tap("forgotPassword");
    j.Type("resetEmail", who.email);
    j.Tap("resetSend");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("outboxOpenLink"); }, "the link"));
    if (j.IsShown("popupConfirm"))
        j.Tap("popupConfirm");
    j.Tap("outboxOpenLink");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("resetPasswordForm"); }, "the reset form"));
    // Differs from both earlier passwords, so the last sign-in can succeed only if the reset took
    // effect.
    const QString resetPassword = QStringLiteral("Trigger-Reset-9");
    j.Type("resetNewPassword", resetPassword);
    j.Type("resetNewPasswordAgain", resetPassword);
    j.Snapshot("reset");
    j.Tap("resetConfirm");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("resetPasswordForm"); }, "the form to close"));
    DismissOutbox(j);
    ASSERT_TRUE(SignIn(j, who, resetPassword));
}
