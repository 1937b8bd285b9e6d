/*
 * Runs the two earlier sign-up wizards on a shared base. Setters store the typed text, check it
 * and signal a change, so the collected values hold either a valid entry or nothing. Moving on
 * depends on those values and on the working flag, which blocks navigation while a request to the
 * login service runs. The e-mail wizard registers the account midway, on leaving the password
 * step, while both wizards end in the same Finish, where each adds its own fields through Fill.
 */
#include "accounts/signup/OlderSignUp.h"

#include "accounts/auth/FacebookManager.h"
#include "accounts/auth/LoginManager.h"
#include "accounts/phone/PhoneCodeFlow.h"
#include "accounts/profile/ProfilePicture.h"
#include "accounts/signup/SignUpDetailsUIFlow.h"
#include "data/records/Firearm.h"
#include "data/records/SystemConfig.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"
#include "ui/widgets/DropdownControl.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

// The trimmed text when its length is within the limits, else empty.
QString Within(const QString& text, int least, int most)
{
    // Limits apply after trimming: with a minimum of 3, " Al " has 2 characters left and gives an
    // empty result.
    const QString trimmed = text.trimmed();
    return trimmed.size() >= least && trimmed.size() <= most ? trimmed : QString();
}

} // namespace

// What both share.

OlderSignUpSteps::OlderSignUpSteps(int stepCount, QObject* parent) : WizardSteps(stepCount, parent) {}

void OlderSignUpSteps::Start()
{
    // The wizard is passed as an argument, not captured, because a coroutine copies its parameters
    // into its frame while the captures would die with the temporary lambda.
    StartRoutine([](OlderSignUpSteps* self) -> Routine {
        co_await LoginManager::Instance()->UntilReady();
        self->ShowStep(self->currentStep);
        self->ready_ = true;
        emit self->readyChanged();
    }(this));
}

void OlderSignUpSteps::SetNameInput(const QString& text)
{
    nameInput_ = text;
    CheckName();
    emit inputChanged();
}

void OlderSignUpSteps::SetFirearmInput(const QString& text)
{
    firearmInput_ = text;
    CheckFirearm();
    emit inputChanged();
}

bool OlderSignUpSteps::CheckName()
{
    Name = Within(nameInput_, minNameLength, maxNameLength);
    return !Name.isEmpty();
}

bool OlderSignUpSteps::CheckFirearm()
{
    Firearm = Within(firearmInput_, minFirearmLength, maxFirearmLength);
    return !Firearm.isEmpty();
}

void OlderSignUpSteps::SetPictureButton(ProfilePictureUploadButton* button)
{
    // Without this, a replaced button would keep triggering updates of the picture address.
    if (pictureButton_)
        disconnect(pictureButton_, nullptr, this, nullptr);
    pictureButton_ = button;
    if (button)
        connect(button, &ProfilePictureUploadButton::stateChanged, this, [this] {
            // The address is read again at each state change, so it also empties when the button
            // no longer has one.
            ProfilePictureURL = pictureButton_ ? pictureButton_->PictureURL() : QString();
            emit inputChanged();
        });
}

void OlderSignUpSteps::SetWorking(bool working, const QString& error)
{
    working_ = working;
    errorText_ = error;
    // The overlay follows the flag, so each SetWorking(true) needs a matching false on every way
    // out.
    working ? OverlayManager::Instance()->ShowLoadingOverlay() : OverlayManager::Instance()->HideLoadingOverlay();
    emit inputChanged();
}

void OlderSignUpSteps::Forward()
{
    // An error from the step being left must not show on the next one.
    errorText_.clear();
    ShowStep(currentStep + 1);
    emit inputChanged();
}

void OlderSignUpSteps::PreviousStep()
{
    if (working_)
        return;
    ShowStep(currentStep - 1);
    emit inputChanged();
}

void OlderSignUpSteps::Finish()
{
    if (working_)
        return;
    SetWorking(true);
    LoginManager* login = LoginManager::Instance();
    NewUserData data(login->UserId());
    data.name = Name;
    if (!ProfilePictureURL.isEmpty())
        data.imageUrl = ProfilePictureURL;
    // The leading colons reach the record type, since the member string of the same name hides it
    // here.
    data.firearm = std::make_shared<::Firearm>();
    data.firearm->name = Firearm;
    Fill(data);
    QPointer<OlderSignUpSteps> self(this);
    login->FinishSignUp(data, [self](const std::optional<QString>& failure) {
        if (failure)
            qCritical().noquote() << *failure;
        // The wizard can be gone when the answer comes; the overlay is not part of it and still
        // has to be hidden.
        if (self)
            self->SetWorking(false, failure.value_or(QString()));
        else
            OverlayManager::Instance()->HideLoadingOverlay();
        // An account that did not get its profile is sent back to sign-up by the transition.
        UIManager::Instance()->LoginTransition(std::function<void()>(), false, false);
    });
}

// The e-mail wizard.

EmailSignUpProcess::EmailSignUpProcess(QObject* parent)
    : OlderSignUpSteps(6, parent),
      countryCodes_(new DropdownControl(this))
{
    countryCodes_->AddOptions(PhoneCodeFlow::CountryCodes());
    // Changing the country runs the phone check again, because that check is also what stores the
    // code.
    connect(countryCodes_, &DropdownControl::currentIndexChanged, this, [this] {
        CheckPhone();
        emit inputChanged();
    });
}

void EmailSignUpProcess::SetEmailInput(const QString& text)
{
    email_ = text;
    emit inputChanged();
}

void EmailSignUpProcess::SetPasswordInput(const QString& text)
{
    password_ = text;
    emit inputChanged();
}

void EmailSignUpProcess::SetPhoneInput(const QString& text)
{
    // Pasting 12 characters keeps the first 10.
    phone_ = text.left(phoneLength);
    CheckPhone();
    emit inputChanged();
}

bool EmailSignUpProcess::PasswordValid() const
{
    if (!enforcePasswordRules)
        return !password_.trimmed().isEmpty();
    // Each pattern may match anywhere in the password, and all five must match. "Passw0rd!"
    // passes; "Password1" fails because it has no character from the symbol set.
    static const QRegularExpression rules[] = {
        QRegularExpression(QStringLiteral("[0-9]+")), QRegularExpression(QStringLiteral("[a-z]+")),
        QRegularExpression(QStringLiteral("[A-Z]+")), QRegularExpression(QStringLiteral("[#?!@$%^&*_-]+")),
        QRegularExpression(QStringLiteral(".{8,}"))};
    return std::all_of(std::begin(rules), std::end(rules),
                       [this](const QRegularExpression& rule) { return rule.match(password_).hasMatch(); });
}

bool EmailSignUpProcess::CheckPhone()
{
    const QString code = countryCodes_->Options().value(countryCodes_->CurrentIndex());
    // With no option text for the current index, the previously stored code stays.
    if (!code.isEmpty())
        CountryCode = code;
    // A partly typed number empties the stored value, which disables Next on the phone step.
    PhoneNumber = phone_.size() == phoneLength ? phone_ : QString();
    return !PhoneNumber.isEmpty();
}

bool EmailSignUpProcess::NextEnabled() const
{
    if (IsWorking())
        return false;
    // The checks ran as the fields changed; what passed is stored.
    switch (currentStep) {
    case NameStep: return !Name.isEmpty();
    case EmailStep: return LoginManager::Instance() && LoginManager::Instance()->CheckEmail(email_);
    case PasswordStep: return PasswordValid();
    case FirearmStep: return !Firearm.isEmpty();
    case PhoneStep: return !PhoneNumber.isEmpty();
    }
    // The picture step ends up here: it has no Next condition, and TryNextStep handles it before
    // asking.
    return false;
}

void EmailSignUpProcess::TryNextStep()
{
    if (IsWorking())
        return;
    // This must come before the NextEnabled test, which is false on the picture step and would
    // block finishing.
    if (currentStep == PictureStepIndex)
        return Finish();
    if (!NextEnabled())
        return;
    // Register moves the wizard forward itself once the account exists, so this path must not also
    // call Forward.
    if (currentStep == PasswordStep)
        return Register();
    Forward();
}

void EmailSignUpProcess::Register()
{
    SetWorking(true);
    QPointer<EmailSignUpProcess> self(this);
    LoginManager::Instance()->RegisterEmailUser(email_, password_, [self](const std::optional<QString>& failure) {
        if (!self)
            return OverlayManager::Instance()->HideLoadingOverlay();
        self->SetWorking(false, failure.value_or(QString()));
        // On failure the wizard stays on the password step with the error shown, and the user can
        // try again.
        if (!failure)
            self->Forward();
    });
}

void EmailSignUpProcess::Fill(NewUserData& data) const
{
    data.countryCode = CountryCode;
    data.phoneNumber = PhoneNumber;
}

// The provider wizard.

SocialSignUpProcess::SocialSignUpProcess(QObject* parent) : OlderSignUpSteps(2, parent) {}

bool SocialSignUpProcess::NextEnabled() const
{
    // An empty name blocks the name step alone; the firearm step has its own checks, called
    // separately.
    return !IsWorking() && (currentStep != NameStep || !Name.isEmpty());
}

QString SocialSignUpProcess::NextText() const
{
    return Localisation::Text("NEXT.BUTTON.NEXT");
}

void SocialSignUpProcess::TryNextStep()
{
    if (!NextEnabled() || currentStep > 4)
        return;
    emit scrollToTop();
    Forward();
}

bool SocialSignUpProcess::VerifyFirearmFormat()
{
    return CheckFirearm();
}

// False without a selector, or when neither system is switched on.
bool SocialSignUpProcess::VerifySystemSelected() const
{
    return systemSelect && (systemSelect->standardToggle || systemSelect->proToggle);
}

void SocialSignUpProcess::SetSkipButtonText(const QString& text)
{
    skipText = text;
    emit skipTextChanged();
}

void SocialSignUpProcess::Fill(NewUserData& data) const
{
    // Without a Facebook token the id is left as it was in the new record.
    if (const auto& token = FacebookManager::Instance()->token)
        data.facebookID = token->userId;
}
