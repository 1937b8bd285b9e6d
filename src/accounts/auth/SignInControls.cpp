/*
 * Carries out the clicks of the account screens and refreshes what some controls show when they
 * become active. Both sign-in buttons raise the loading overlay and hand over to LoginManager; on
 * success the overlay stays up until the screen transition calls back, and on failure it goes at
 * once and the user is told. Callbacks that touch their control hold it by a guarded pointer,
 * since the screen may be gone when the answer comes.
 */
#include "accounts/auth/SignInControls.h"

#include "data/hub/DataManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/ConfirmationPopupController.h"
#include "ui/popups/OverlayManager.h"

#include <QDebug>

namespace {

// A popup's terms as the screen gives them.
ConfirmationPopupController::LocalizedConfig Terms(const QVariantMap& config)
{
    ConfirmationPopupController::LocalizedConfig terms;
    // A missing term and an empty one are treated alike, as not given.
    auto term = [&config](const char* key) -> std::optional<QString> {
        const QString value = config.value(QString::fromLatin1(key)).toString();
        return value.isEmpty() ? std::nullopt : std::optional(value);
    };
    terms.title = term("title");
    terms.message = term("message");
    // Assigned just when given, so that the popup's own default text stays otherwise.
    if (const auto confirm = term("confirm"))
        terms.confirm = confirm;
    return terms;
}

} // namespace

void LoginButton::HandleClick()
{
    // The click is checked here too, so an empty field starts nothing whatever the screen lets
    // through.
    if (!Interactable())
        return;
    OverlayManager::Instance()->SetLoadingOverlay(true);
    QPointer<LoginButton> self(this);
    LoginManager::Instance()->SignIn(email, password, [self](const std::optional<QString>& failure) {
        if (!failure) {
            UIManager::Instance()->LoginTransition([] { OverlayManager::Instance()->HideLoadingOverlay(); }, false,
                                                   false);
            return;
        }
        // The popup shows its own terms, whatever the service said.
        OverlayManager::Instance()->SetLoadingOverlay(false);
        if (self && self->badCredentialsPopup)
            self->badCredentialsPopup->Activate(Terms(self->badCredentialsPopupConf), {});
    });
}

bool PasswordResetButton::VerifyEmailAddressFormat() const
{
    return LoginManager::Instance()->CheckEmail(email);
}

// The request's result is not used. The successful signal comes from the popup's callback, so
// without a popup it is not raised.
void PasswordResetButton::HandleClick()
{
    if (!VerifyEmailAddressFormat())
        return;
    // The popup says the link went out whether or not an account has the address.
    LoginManager::Instance()->GenerateResetPasswordLink(std::optional(email));
    QPointer<PasswordResetButton> self(this);
    if (linkSentPopup)
        linkSentPopup->Activate(Terms(linkSentPopupConf), [self] {
            if (self)
                emit self->successful();
        });
}

bool SocialSignUpButton::Available() const
{
    return LoginManager::Instance()->IsProviderConfigured(loginType);
}

void SocialSignUpButton::DoSignIn()
{
    OverlayManager::Instance()->ShowLoadingOverlay();
    // Captures nothing of the button, so the overlay and the toast are handled even if the button
    // has been destroyed.
    LoginManager::Instance()->SignIn(loginType, [](const std::optional<QString>& failure) {
        if (failure) {
            qCritical().noquote() << *failure;
            OverlayManager::Instance()->HideLoadingOverlay();
            // A sign-in that the user left in the browser, or that failed there, is said once.
            Runtime::Current().GetDevice().GetToasts()->Show(*failure, false);
            return;
        }
        UIManager::Instance()->LoginTransition([] { OverlayManager::Instance()->HideLoadingOverlay(); }, false, true);
    });
}

// The label is worked out here because the two texts are properties, which are set after
// construction.
void ToggleShowPassword::OnEnable()
{
    label_ = isShowing_ ? hideText : showText;
    emit changed();
}

void ToggleShowPassword::ToggleShow()
{
    isShowing_ = !isShowing_;
    label_ = isShowing_ ? hideText : showText;
    emit changed();
    emit selectField();
}

void LogoutButton::OnClick()
{
    UIManager::Instance()->LogoutAndReturnToSignin();
}

void GuestConditional::OnEnable()
{
    if (DataManager::Instance()->IsGuest())
        emit guest();
    else
        emit signedIn();
}

// Clears the old name, then asks once for the profile. An answer that comes when the control is
// gone or inactive is dropped; the next activation asks again.
void GetUserName::OnEnable()
{
    Show(QString());
    QPointer<GetUserName> self(this);
    DataManager::Instance()->UserData->AddOneTimeListener(this, [self](const std::shared_ptr<UserProfile>& profile) {
        if (!self || !self->IsActive())
            return;
        // A missing profile is handled as an empty name, so ShownName picks the text for both.
        const QString name = profile ? profile->name : QString();
        self->Show(UserProfile::ShownName(name));
    });
}

void GetUserName::Show(const QString& name)
{
    // An unchanged name raises no signal.
    if (name_ == name)
        return;
    name_ = name;
    emit userNameChanged();
}

void GoogleLinkButton::DoSignIn()
{
    qCritical() << "No longer linking.";
}
