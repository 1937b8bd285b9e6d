#pragma once

#include "accounts/signup/WizardSteps.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BoolPopupController;
class DropdownControl;

// The e-mail sign-up: name, e-mail address, password, phone number and the SMS code. The new
// profile is built in the hub's cached profile and becomes durable when the account is made from
// the code; then a guest's data is carried over if the user agreed, and the account details open.
class SignUpProcessUIFlow : public WizardSteps {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY inputChanged)
    Q_PROPERTY(QString emailAddress MEMBER emailAddress NOTIFY inputChanged)
    Q_PROPERTY(QString password MEMBER password NOTIFY inputChanged)
    Q_PROPERTY(QString confirmPassword MEMBER confirmPassword NOTIFY inputChanged)
    Q_PROPERTY(QString phoneNumber MEMBER phoneNumber NOTIFY inputChanged)
    Q_PROPERTY(QString verificationCode MEMBER verificationCode NOTIFY inputChanged)
    Q_PROPERTY(DropdownControl* countryCodeDropdown READ CountryCodeDropdown CONSTANT)
    Q_PROPERTY(BoolPopupController* boolPopup MEMBER boolPopup)
    Q_PROPERTY(int minNameLength MEMBER minNameLength CONSTANT)
    Q_PROPERTY(int maxNameLength MEMBER maxNameLength CONSTANT)
    Q_PROPERTY(int maxPhoneNumberLength MEMBER maxPhoneNumberLength CONSTANT)
    Q_PROPERTY(int maxEmailLength MEMBER maxEmailLength CONSTANT)
    Q_PROPERTY(int minPasswordLength MEMBER minPasswordLength CONSTANT)
    Q_PROPERTY(int maxPasswordLength MEMBER maxPasswordLength CONSTANT)
    Q_PROPERTY(bool nextEnabled READ NextEnabled NOTIFY inputChanged)
    Q_PROPERTY(QString nextText READ NextText NOTIFY stepChanged)
    Q_PROPERTY(QString verificationPhoneNumberText READ VerificationPhoneNumberText NOTIFY stepChanged)
    Q_PROPERTY(QString verificationErrorText READ VerificationErrorText NOTIFY errorChanged)
    Q_PROPERTY(bool verificationTimedOut READ VerificationTimedOut NOTIFY inputChanged)
    Q_PROPERTY(QString signupScene MEMBER signupScene)
    Q_PROPERTY(QString loginScene MEMBER loginScene)
    Q_PROPERTY(QString nextScene MEMBER nextScene)
    QML_ELEMENT

public:
    enum Step { Name = 0, Email = 1, Password = 2, Phone = 3, PhoneVerify = 4 };
    Q_ENUM(Step)

    explicit SignUpProcessUIFlow(QObject* parent = nullptr);

    QString name, emailAddress, password, confirmPassword, phoneNumber, verificationCode;
    QPointer<BoolPopupController> boolPopup;
    int minNameLength = 3;
    int maxNameLength = 32;
    int maxPhoneNumberLength = 10;
    // The longest address mail allows.
    int maxEmailLength = 254;
    int minPasswordLength = 8;
    int maxPasswordLength = 32;
    QString signupScene = QStringLiteral("MenuInterface_LandingScreen");
    QString loginScene = QStringLiteral("MenuInterface_Login");
    QString nextScene = QStringLiteral("MenuInterface_SignUpProcess_AccountDetails");

    Q_INVOKABLE void TryNextStep();
    Q_INVOKABLE void PreviousStep();
    Q_INVOKABLE void StartPhoneVerification();
    Q_INVOKABLE void TimeOutVerification();
    Q_INVOKABLE void ReturnToSignup();
    Q_INVOKABLE void BeginGuestConversion();
    Q_INVOKABLE void SkipGuestConversion();

    DropdownControl* CountryCodeDropdown() const { return countryCodes_; }
    bool NextEnabled() const;
    QString NextText() const;
    QString VerificationPhoneNumberText() const { return codePhoneNumber_; }
    QString VerificationErrorText() const { return errorText_; }
    bool VerificationTimedOut() const { return verificationTimedOut; }
    // The rules of each step, for the screen and the tests.
    bool NameValid() const;
    bool EmailValid() const;
    bool PasswordValid() const;
    bool PhoneValid() const;

signals:
    void inputChanged();
    void errorChanged();
    // A code was asked for: the validity countdown starts afresh.
    void verificationStarted();

protected:
    void Start() override;

private:
    void NextStep();
    void SetError(const QString& text);
    Routine CheckEmailRoutine(QString address);
    Routine CompleteSignUp();

    DropdownControl* countryCodes_;
    QString codePhoneNumber_;
    QString errorText_;
    bool verificationTimedOut = false;
    bool convertingGuestData = false;
    // The account exists; what is left is carrying the guest's data over.
    bool accountMade_ = false;
    bool working_ = false;
};
