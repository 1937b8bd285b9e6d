/*
 * Takes a new user through name, e-mail address, password, phone number and code, one panel at a
 * time. NextEnabled applies the current step's rule, and TryNextStep stores what was typed in the
 * hub's cached profile before it moves on. The address check and the final sign-up are routines
 * that wait for an answer; both hold working_ up, which blocks next and previous meanwhile. The
 * code must be asked for before the last step, because CompleteSignUp makes the account with it.
 * Once accountMade_ is set, a further attempt goes straight to the work that follows the account.
 */
#include "accounts/signup/SignUpProcessUIFlow.h"

#include "accounts/auth/LoginManager.h"
#include "accounts/phone/PhoneCodeFlow.h"
#include "accounts/signup/GuestCarryOver.h"
#include "accounts/signup/LegacyMigration.h"
#include "data/hub/DataManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/OverlayManager.h"
#include "ui/widgets/DropdownControl.h"

#include <QDebug>

namespace {

// The title and message are term keys like the two button labels, so they are passed on without
// being looked up here.
BoolPopupController::LocalizedConfig Question(const char* title, const char* message)
{
    return {QString::fromLatin1(title), QString::fromLatin1(message), QStringLiteral("COMMON.YES"),
            QStringLiteral("COMMON.NO")};
}

} // namespace

SignUpProcessUIFlow::SignUpProcessUIFlow(QObject* parent)
    : WizardSteps(5, parent),
      countryCodes_(new DropdownControl(this))
{
    // The phone step picks its entry from these options by index and puts it unchanged in front of
    // the number, so each entry has to be a usable prefix.
    countryCodes_->AddOptions(PhoneCodeFlow::CountryCodes());
}

void SignUpProcessUIFlow::Start()
{
    // The answer may come when the user is already past the name, which is why both guest
    // conversion methods look at currentStep.
    AskToKeepGuestData(boolPopup.data(), this);
    ShowStep(Name);
}

bool SignUpProcessUIFlow::NameValid() const
{
    // Outer spaces do not count: "  Al  " has length 2 and fails the minimum of 3. TryNextStep
    // trims in the same way before it stores the name.
    const qsizetype length = name.trimmed().size();
    return length >= minNameLength && length <= maxNameLength;
}

bool SignUpProcessUIFlow::EmailValid() const
{
    auto* login = LoginManager::Instance();
    return emailAddress.size() <= maxEmailLength && login && login->CheckEmail(emailAddress);
}

bool SignUpProcessUIFlow::PasswordValid() const
{
    // Trimming serves only to refuse a password made of spaces. Otherwise outer spaces are part of
    // the password and count: six letters with a space on either side make 8 and pass.
    return !password.trimmed().isEmpty() && password.size() >= minPasswordLength &&
           password.size() <= maxPasswordLength && password == confirmPassword;
}

bool SignUpProcessUIFlow::PhoneValid() const
{
    return phoneNumber.size() == maxPhoneNumberLength;
}

bool SignUpProcessUIFlow::NextEnabled() const
{
    if (working_)
        return false;
    switch (currentStep) {
    case Name: return NameValid();
    case Email: return EmailValid();
    case Password: return PasswordValid();
    case Phone: return PhoneValid();
    // After the account is made the code no longer matters, so next stays open for another
    // carry-over even if the code has run out.
    case PhoneVerify: return accountMade_ || (verificationCode.size() == 6 && !verificationTimedOut);
    }
    return false;
}

QString SignUpProcessUIFlow::NextText() const
{
    return Localisation::Text(currentStep == PhoneVerify ? "NEXT.BUTTON.LOGIN" : "NEXT.BUTTON.NEXT");
}

void SignUpProcessUIFlow::SetError(const QString& text)
{
    if (errorText_ == text)
        return;
    errorText_ = text;
    emit errorChanged();
}

// The error is cleared so that a failed address check does not show on a later step. inputChanged
// is needed as well as stepChanged, since nextEnabled depends on the step but notifies through
// inputChanged.
void SignUpProcessUIFlow::NextStep()
{
    SetError(QString());
    ShowStep(currentStep + 1);
    emit inputChanged();
}

void SignUpProcessUIFlow::PreviousStep()
{
    if (working_)
        return;
    if (currentStep == Name) {
        ReturnToSignup();
        return;
    }
    ShowStep(currentStep - 1);
    emit inputChanged();
}

void SignUpProcessUIFlow::TryNextStep()
{
    // The screen can call this at any time, so the rule is checked again here; it also stops a
    // second press while a routine runs.
    if (!NextEnabled())
        return;
    DataManager* hub = DataManager::Instance();
    switch (currentStep) {
    case Name:
        name = name.trimmed();
        hub->UserData->Value()->name = name;
        NextStep();
        return;
    case Email: StartRoutine(CheckEmailRoutine(emailAddress)); return;
    case Password: NextStep(); return;
    case Phone: {
        const auto profile = hub->UserData->Value();
        const QString code = countryCodes_->Options().value(countryCodes_->CurrentIndex());
        profile->countryCode = code;
        profile->phoneNumber = phoneNumber;
        profile->codePhoneNumber = code + phoneNumber;
        // Must be set before the two calls below: StartPhoneVerification does nothing while it is
        // empty, and the stepChanged from NextStep makes the screen read it again.
        codePhoneNumber_ = code + phoneNumber;
        StartPhoneVerification();
        NextStep();
        return;
    }
    case PhoneVerify: StartRoutine(CompleteSignUp()); return;
    }
}

// The address is taken by value because a reference could dangle across the wait. The address
// stored at the end is therefore the one that was checked, whatever the field holds by then.
Routine SignUpProcessUIFlow::CheckEmailRoutine(QString address)
{
    working_ = true;
    emit inputChanged();
    OverlayManager::Instance()->ShowLoadingOverlay();
    const DataManager::EmailUse use = co_await YieldTask{DataManager::Instance()->CheckIfEmailUsed(address)};
    OverlayManager::Instance()->HideLoadingOverlay();
    working_ = false;
    emit inputChanged();
    if (!use.checked) {
        // Not knowing is no free address: the user may try again.
        SetError(Localisation::Text("SIGNUP.EMAIL_CHECK_FAILED"));
        co_return;
    }
    if (use.used) {
        if (!boolPopup)
            co_return;
        // The popup may be answered after this flow is gone, so the callback holds a guarded
        // pointer. Answering no has no action and leaves the user on the e-mail step.
        QPointer<SignUpProcessUIFlow> self(this);
        boolPopup->Activate(Question("SIGNUP.EMAIL_TAKEN_TITLE", "SIGNUP.EMAIL_TAKEN_MESSAGE"),
                            [self] {
                                if (self)
                                    UIManager::Instance()->LoadUIScreen(self->loginScene);
                            },
                            {});
        co_return;
    }
    DataManager::Instance()->UserData->Value()->emailAddress = address;
    NextStep();
}

void SignUpProcessUIFlow::StartPhoneVerification()
{
    if (codePhoneNumber_.isEmpty())
        return;
    LoginManager::Instance()->StartPhoneVerification(codePhoneNumber_);
    // A code typed earlier belongs to the previous request. These members are assigned directly,
    // which emits nothing, hence the explicit inputChanged below.
    verificationCode.clear();
    verificationTimedOut = false;
    SetError(QString());
    emit inputChanged();
    emit verificationStarted();
}

void SignUpProcessUIFlow::TimeOutVerification()
{
    // The flag is set before the early return, so an expired code disables next even when no
    // question is shown, for instance after the user went back a step.
    verificationTimedOut = true;
    emit inputChanged();
    if (currentStep != PhoneVerify || accountMade_ || !boolPopup)
        return;
    QPointer<SignUpProcessUIFlow> self(this);
    boolPopup->Activate(Question("SIGNUP.CODE_EXPIRED_TITLE", "SIGNUP.CODE_EXPIRED_MESSAGE"),
                        [self] {
                            if (self)
                                self->ReturnToSignup();
                        },
                        {});
}

void SignUpProcessUIFlow::ReturnToSignup()
{
    UIManager::Instance()->LoadUIScreen(signupScene);
}

// Loading the guest's data can replace the name in the cached profile, so a name whose step was
// passed is put back. On the name step itself TryNextStep writes it later.
void SignUpProcessUIFlow::BeginGuestConversion()
{
    qInfo().noquote() << QStringLiteral("Beginning guest conversion; loaded guest profile");
    auto* profile = DataManager::Instance()->UserData;
    profile->LoadGuestData();
    // What was typed before the answer stays.
    if (!name.trimmed().isEmpty() && currentStep > Name)
        profile->Value()->name = name.trimmed();
    convertingGuestData = true;
}

void SignUpProcessUIFlow::SkipGuestConversion()
{
    qInfo().noquote() << QStringLiteral("Skipping guest conversion; unloaded guest profile");
    // The name is filled in before the new profile replaces the cached one, by the same rule as in
    // BeginGuestConversion.
    auto fresh = UserProfile::New(std::nullopt);
    if (!name.trimmed().isEmpty() && currentStep > Name)
        fresh->name = name.trimmed();
    DataManager::Instance()->UserData->SetValueWithoutNotify(fresh);
    convertingGuestData = false;
}

Routine SignUpProcessUIFlow::CompleteSignUp()
{
    working_ = true;
    emit inputChanged();
    OverlayManager::Instance()->ShowLoadingOverlay();
    LoginManager* login = LoginManager::Instance();
    if (!accountMade_) {
        // Two levels of optional tell three states apart: outer empty means no answer yet, inner
        // empty means success, and a text is the failure to show. The shared pointer lets the
        // callback and the wait below own the same answer.
        auto answer = std::make_shared<std::optional<std::optional<QString>>>();
        login->SignUpNewEmailUser(verificationCode, emailAddress, password,
                                  [answer](const std::optional<QString>& failure) { *answer = failure; });
        co_await WaitUntil{[answer] { return answer->has_value(); }};
        if (**answer) {
            OverlayManager::Instance()->HideLoadingOverlay();
            working_ = false;
            SetError(***answer);
            emit inputChanged();
            co_return;
        }
        // Set only on success, so a refused code leads to a new sign-up attempt, while a failed
        // carry-over does not make the account twice.
        accountMade_ = true;
    }
    const QString userID = login->UserId().value_or(QString());
    DataManager* hub = DataManager::Instance();
    if (convertingGuestData) {
        qInfo().noquote() << QStringLiteral("Completing guest conversion");
        std::optional<QString> report;
        co_await CarryOverGuestData(userID, report);
        if (report) {
            // The account exists and the guest copies stay: next tries the carry-over again.
            OverlayManager::Instance()->HideLoadingOverlay();
            working_ = false;
            SetError(*report);
            emit inputChanged();
            co_return;
        }
    } else if (MakeProfileTheAccounts(*hub, userID)) {
        co_await YieldTask{hub->UserData->WriteChanges()};
    }
    co_await MigrateLegacyDataAfterSignUp(codePhoneNumber_);
    // working_ stays true on this path, so next cannot be pressed again while the screen changes;
    // the overlay is hidden by the callback.
    UIManager::Instance()->LoadUIScreen(nextScene, [] { OverlayManager::Instance()->HideLoadingOverlay(); });
}
