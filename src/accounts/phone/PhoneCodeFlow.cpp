/*
 * Keeps the state behind the number page and the code page. StartPhoneVerification fixes the typed
 * number with its country code, requests the code and opens the code page; the derived screens
 * read TypedCode once CanSendCode allows it and report failures through ShowError. Digits,
 * time-out and error text share the signal verificationChanged, on which the readiness is read
 * anew.
 */
#include "accounts/phone/PhoneCodeFlow.h"

#include "accounts/auth/LoginManager.h"

PhoneCodeFlow::PhoneCodeFlow(QObject* parent) : Component(parent), countryCodes_(new DropdownControl(this))
{
    countryCodes_->AddOptions(CountryCodes());
    countryCodes_->SetValueWithoutNotify(0);
}

const QStringList& PhoneCodeFlow::CountryCodes()
{
    static const QStringList codes{QStringLiteral("+1"),  QStringLiteral("+34"), QStringLiteral("+52"),
                                   QStringLiteral("+44"), QStringLiteral("+54"), QStringLiteral("+57"),
                                   QStringLiteral("+56"), QStringLiteral("+51"), QStringLiteral("+49"),
                                   QStringLiteral("+33"), QStringLiteral("+39"), QStringLiteral("+61")};
    return codes;
}

void PhoneCodeFlow::SetTypedNumber(const QString& text)
{
    if (typedNumber_ == text)
        return;
    typedNumber_ = text;
    emit typedNumberChanged();
}

void PhoneCodeFlow::SetCodeInputField(MultipleDigitsInputField* field)
{
    if (codeInputField_ == field)
        return;
    // Left connected, the field being replaced would go on raising verificationChanged.
    disconnect(codeWatch_);
    codeInputField_ = field;
    if (field)
        codeWatch_ = connect(field, &MultipleDigitsInputField::boxesChanged, this, &PhoneCodeFlow::verificationChanged);
    emit codeInputFieldChanged();
    emit verificationChanged();
}

bool PhoneCodeFlow::VerifyPhoneNumberFormat() const
{
    // The country code is not part of this length: with +44 chosen, typedNumber_ still needs ten
    // characters.
    return typedNumber_.size() == kPhoneNumberLength;
}

bool PhoneCodeFlow::VerifyVerificationCodeFormat() const
{
    return codeInputField_ && codeInputField_->InputFieldCompleted();
}

QString PhoneCodeFlow::TypedCode() const
{
    return codeInputField_ ? codeInputField_->VerificationCode() : QString();
}

void PhoneCodeFlow::StartPhoneVerification()
{
    phoneNumber_ = typedNumber_;
    countryCode_ = countryCodes_->Options().value(countryCodes_->CurrentIndex());
    // For example, +34 and 0123456789 join to +340123456789.
    codePhoneNumber_ = countryCode_ + phoneNumber_;
    errorText_.clear();
    LoginManager::Instance()->StartPhoneVerification(codePhoneNumber_);
    // On a resend the boxes still hold the old digits; they are cleared so that CanSendCode waits
    // for the new code.
    if (codeInputField_)
        codeInputField_->Clear();
    verificationTimedOut_ = false;
    // Needed besides ShowPage, which emits only pageChanged, and on a resend nothing, as the code
    // page is already open.
    emit verificationChanged();
    ShowPage(VerifyPage());
}

void PhoneCodeFlow::TimeOutVerification()
{
    if (verificationTimedOut_)
        return;
    verificationTimedOut_ = true;
    emit verificationChanged();
}

void PhoneCodeFlow::ShowPage(int page)
{
    if (page_ == page)
        return;
    page_ = page;
    emit pageChanged();
}

void PhoneCodeFlow::ShowError(const std::optional<QString>& text)
{
    errorText_ = text.value_or(QString());
    emit verificationChanged();
}
