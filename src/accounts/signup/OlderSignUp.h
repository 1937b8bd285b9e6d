/*
 * Declares the shared base of the two earlier sign-up wizards and the wizards themselves, as
 * QML-facing objects. Typed text and accepted values are held separately: the setters keep the
 * first as typed and derive the second from it. Most properties notify through one shared signal,
 * so any change that affects a button's state has to emit it. The base owns the working flag and
 * the final hand-over, and each wizard supplies its steps and its part of the new profile.
 */
#pragma once

#include "accounts/profile/ProfilePicture.h"
#include "accounts/signup/SignUpDetailsUIFlow.h"
#include "accounts/signup/WizardSteps.h"
#include "ui/widgets/DropdownControl.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

struct NewUserData;

// What the two earlier sign-up wizards share: the panels and progress of the current wizards,
// the name and firearm rules, and the end that hands everything collected to the sign-in service
// at once, which makes the profile and its first firearm.
class OlderSignUpSteps : public WizardSteps {
    Q_OBJECT
    Q_PROPERTY(QString nameInput READ NameInput WRITE SetNameInput NOTIFY inputChanged)
    Q_PROPERTY(QString firearmInput READ FirearmInput WRITE SetFirearmInput NOTIFY inputChanged)
    Q_PROPERTY(QString name MEMBER Name NOTIFY inputChanged)
    Q_PROPERTY(QString firearm MEMBER Firearm NOTIFY inputChanged)
    Q_PROPERTY(QString profilePictureURL MEMBER ProfilePictureURL NOTIFY inputChanged)
    Q_PROPERTY(ProfilePictureUploadButton* profilePictureButton READ PictureButton WRITE SetPictureButton)
    Q_PROPERTY(int minNameLength MEMBER minNameLength CONSTANT)
    Q_PROPERTY(int maxNameLength MEMBER maxNameLength CONSTANT)
    Q_PROPERTY(int minFirearmLength MEMBER minFirearmLength CONSTANT)
    Q_PROPERTY(int maxFirearmLength MEMBER maxFirearmLength CONSTANT)
    Q_PROPERTY(bool ready READ IsReady NOTIFY readyChanged)
    Q_PROPERTY(bool working READ IsWorking NOTIFY inputChanged)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY inputChanged)
    QML_ANONYMOUS

public:
    OlderSignUpSteps(int stepCount, QObject* parent);

    // These limits are inclusive and count characters after trimming, so names of exactly 3 and
    // exactly 20 characters pass.
    int minNameLength = 3;
    int maxNameLength = 20;
    int minFirearmLength = 3;
    int maxFirearmLength = 20;
    // Collected.
    QString Name, Firearm, ProfilePictureURL;

    QString NameInput() const { return nameInput_; }
    void SetNameInput(const QString& text);
    QString FirearmInput() const { return firearmInput_; }
    void SetFirearmInput(const QString& text);
    // Null when no button was set or when it has been destroyed.
    ProfilePictureUploadButton* PictureButton() const { return pictureButton_; }
    void SetPictureButton(ProfilePictureUploadButton* button);
    // Turns true once the login manager is ready and the first panel has been shown.
    bool IsReady() const { return ready_; }
    bool IsWorking() const { return working_; }
    // Set by SetWorking when a request ends in failure, and cleared by Forward or by the next
    // SetWorking without an error.
    QString ErrorText() const { return errorText_; }

    // The trimmed text, stored when its length is within the limits; otherwise the value is emptied.
    bool CheckName();
    // Runs on each change of the input, and can be called again at any time since it derives the
    // value from the stored text.
    bool CheckFirearm();

    // Does nothing while a request is running, so its answer finds the wizard on the step that
    // sent it.
    Q_INVOKABLE void PreviousStep();

signals:
    // Also sent after a step change, because whether Next is enabled depends on the current step
    // as well as on the fields.
    void inputChanged();
    void readyChanged();

protected:
    void Start() override;
    void Forward();
    void Finish();
    // Leaving out the error clears the previous one, so starting a request also removes the old
    // message.
    void SetWorking(bool working, const QString& error = {});
    // What the wizard adds to the new profile.
    virtual void Fill(NewUserData& data) const = 0;

private:
    // The first two hold the text as typed, including spaces and lengths that the checks reject.
    QString nameInput_, firearmInput_, errorText_;
    QPointer<ProfilePictureUploadButton> pictureButton_;
    bool ready_ = false;
    bool working_ = false;
};

// The earlier e-mail sign-up: name, e-mail address, password (which registers the account),
// firearm, phone number and picture.
class EmailSignUpProcess : public OlderSignUpSteps {
    Q_OBJECT
    Q_PROPERTY(QString emailInput READ EmailInput WRITE SetEmailInput NOTIFY inputChanged)
    Q_PROPERTY(QString passwordInput READ PasswordInput WRITE SetPasswordInput NOTIFY inputChanged)
    Q_PROPERTY(QString phoneInput READ PhoneInput WRITE SetPhoneInput NOTIFY inputChanged)
    Q_PROPERTY(QString countryCode MEMBER CountryCode NOTIFY inputChanged)
    Q_PROPERTY(QString phoneNumber MEMBER PhoneNumber NOTIFY inputChanged)
    Q_PROPERTY(DropdownControl* countryCodeDropdown READ CountryCodeDropdown CONSTANT)
    Q_PROPERTY(bool enforcePasswordRules MEMBER enforcePasswordRules)
    Q_PROPERTY(bool nextEnabled READ NextEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool previousVisible READ PreviousVisible NOTIFY stepChanged)
    Q_PROPERTY(bool pictureStep READ PictureStep NOTIFY stepChanged)
    Q_PROPERTY(bool doneEnabled READ DoneEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool skipUploadVisible READ SkipUploadVisible NOTIFY inputChanged)
    QML_ELEMENT

public:
    // The values are the panel positions and must stay in line with the 6 steps given to the base
    // constructor. The last has a longer name because PictureStep is already a method here.
    enum Step { NameStep = 0, EmailStep = 1, PasswordStep = 2, FirearmStep = 3, PhoneStep = 4, PictureStepIndex = 5 };
    Q_ENUM(Step)
    explicit EmailSignUpProcess(QObject* parent = nullptr);

    // When off, a password needs just one character that is not a space.
    bool enforcePasswordRules = true;
    // Serves both as the cut for longer input and as the exact length a number needs to be
    // accepted.
    static constexpr int phoneLength = 10;
    QString CountryCode, PhoneNumber;

    QString EmailInput() const { return email_; }
    void SetEmailInput(const QString& text);
    QString PasswordInput() const { return password_; }
    void SetPasswordInput(const QString& text);
    QString PhoneInput() const { return phone_; }
    // A longer text is cut to the number's length.
    void SetPhoneInput(const QString& text);
    // Created in the constructor and never replaced, which is why its property is constant.
    DropdownControl* CountryCodeDropdown() const { return countryCodes_; }

    bool PasswordValid() const;
    bool CheckPhone();
    bool NextEnabled() const;
    // Hidden on the firearm step because going back would lead to the password step, whose Next
    // registers the account.
    bool PreviousVisible() const { return currentStep != FirearmStep && currentStep != PictureStepIndex; }
    bool PictureStep() const { return currentStep == PictureStepIndex; }
    // With a picture address present Done takes the place of the skip button; a running request
    // disables Done but does not bring skip back.
    bool DoneEnabled() const { return !ProfilePictureURL.isEmpty() && !IsWorking(); }
    bool SkipUploadVisible() const { return ProfilePictureURL.isEmpty(); }

    Q_INVOKABLE void TryNextStep();

protected:
    void Fill(NewUserData& data) const override;

private:
    // Requires a valid password, which TryNextStep has checked, and moves to the firearm step on
    // success.
    void Register();

    QString email_, password_, phone_;
    // A child of the wizard, so Qt deletes it along with its parent.
    DropdownControl* countryCodes_;
};

// The earlier sign-up after a provider's sign-in: name, then the first firearm.
class SocialSignUpProcess : public OlderSignUpSteps {
    Q_OBJECT
    Q_PROPERTY(SystemSelect* systemSelect MEMBER systemSelect)
    Q_PROPERTY(bool nextEnabled READ NextEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool skipVisible READ SkipVisible NOTIFY stepChanged)
    Q_PROPERTY(QString nextText READ NextText NOTIFY stepChanged)
    Q_PROPERTY(QString skipText MEMBER skipText NOTIFY skipTextChanged)
    QML_ELEMENT

public:
    // Must match the 2 steps given to the base constructor.
    enum Step { NameStep = 0, FirearmStep = 1 };
    Q_ENUM(Step)
    explicit SocialSignUpProcess(QObject* parent = nullptr);

    // Becomes null if the selector is destroyed, which VerifySystemSelected treats as nothing
    // selected.
    QPointer<SystemSelect> systemSelect;
    QString skipText;

    bool NextEnabled() const;
    bool SkipVisible() const { return currentStep != NameStep; }
    QString NextText() const;

    Q_INVOKABLE void TryNextStep();
    // TryNextStep never ends this wizard, so the interface calls this; it sends the collected
    // values as they stand at that moment.
    Q_INVOKABLE void FinishSignup() { Finish(); }
    // A firearm name within the limits has been typed.
    Q_INVOKABLE bool VerifyFirearmFormat();
    Q_INVOKABLE bool VerifySystemSelected() const;
    // Assigns the text and emits its signal, so bindings to skipText update.
    Q_INVOKABLE void SetSkipButtonText(const QString& text);
    Q_INVOKABLE void ScrollToTop() { emit scrollToTop(); }

signals:
    void skipTextChanged();
    void scrollToTop();

protected:
    void Fill(NewUserData& data) const override;
};
