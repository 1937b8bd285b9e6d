#pragma once

#include "platform/runtime/Component.h"
#include "ui/widgets/DigitInput.h"
#include "ui/widgets/DropdownControl.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the phone change and the migration share: a number typed beside its country code, a code
// sent to it by SMS and typed into the digit boxes while its countdown runs, and the text of the
// last failure. The screens show one page at a time; `page` names it.
class PhoneCodeFlow : public Component {
    Q_OBJECT
    Q_PROPERTY(int page READ Page NOTIFY pageChanged)
    Q_PROPERTY(DropdownControl* countryCodeDropdown READ CountryCodeDropdown CONSTANT)
    Q_PROPERTY(QString typedNumber READ TypedNumber WRITE SetTypedNumber NOTIFY typedNumberChanged)
    Q_PROPERTY(MultipleDigitsInputField* codeInputField READ CodeInputField WRITE SetCodeInputField NOTIFY
                   codeInputFieldChanged)
    Q_PROPERTY(QString codePhoneNumber READ CodePhoneNumber NOTIFY verificationChanged)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY verificationChanged)
    Q_PROPERTY(bool verificationTimedOut READ VerificationTimedOut NOTIFY verificationChanged)
    Q_PROPERTY(bool phoneNumberValid READ VerifyPhoneNumberFormat NOTIFY typedNumberChanged)
    Q_PROPERTY(bool verificationReady READ CanSendCode NOTIFY verificationChanged)
    QML_ELEMENT
    QML_UNCREATABLE("The phone change and the migration are its forms")

public:
    explicit PhoneCodeFlow(QObject* parent = nullptr);

    // The country calling codes offered, the first one chosen at first.
    static const QStringList& CountryCodes();
    static constexpr int kPhoneNumberLength = 10;

    // Sends a code to the typed number (again, after a time-out) and opens the code page.
    Q_INVOKABLE void StartPhoneVerification();
    // The code's time is up: it can no longer be sent on.
    Q_INVOKABLE void TimeOutVerification();
    Q_INVOKABLE bool VerifyPhoneNumberFormat() const;
    Q_INVOKABLE bool VerifyVerificationCodeFormat() const;
    // The code page's back button: the number again.
    Q_INVOKABLE void PreviousPage() { ShowPage(NumberPage()); }
    // The code page's next button: a full code, still in its time.
    Q_INVOKABLE bool CanSendCode() const { return VerifyVerificationCodeFormat() && !verificationTimedOut_; }

    MultipleDigitsInputField* CodeInputField() const { return codeInputField_; }
    void SetCodeInputField(MultipleDigitsInputField* field);
    int Page() const { return page_; }
    DropdownControl* CountryCodeDropdown() const { return countryCodes_; }
    QString TypedNumber() const { return typedNumber_; }
    void SetTypedNumber(const QString& text);
    QString CodePhoneNumber() const { return codePhoneNumber_; }
    QString ErrorText() const { return errorText_; }
    bool VerificationTimedOut() const { return verificationTimedOut_; }

signals:
    void pageChanged();
    void typedNumberChanged();
    void codeInputFieldChanged();
    void verificationChanged();

protected:
    // The pages that the number and the code are typed on.
    virtual int NumberPage() const = 0;
    virtual int VerifyPage() const = 0;
    void ShowPage(int page);
    void ShowError(const std::optional<QString>& text);
    QString TypedCode() const;

    QString phoneNumber_, countryCode_, codePhoneNumber_, verificationCode_;

private:
    QPointer<MultipleDigitsInputField> codeInputField_;
    QMetaObject::Connection codeWatch_;
    DropdownControl* countryCodes_;
    QString typedNumber_;
    QString errorText_;
    bool verificationTimedOut_ = false;
    int page_ = 0;
};

// The callbacks of the account operations answer with a text, none (or an empty one) for success.
inline std::optional<QString> FailureText(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}
inline std::optional<QString> FailureText(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
