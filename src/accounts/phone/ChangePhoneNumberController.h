#pragma once

#include "accounts/phone/PhoneCodeFlow.h"

// The phone change, transient over the profile: the new number, then the code sent to it. The
// profile takes the number only once the account has.
class ChangePhoneNumberController : public PhoneCodeFlow {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Pages { ChangePage = 0, VerifyPage_ = 1 };
    Q_ENUM(Pages)

    using PhoneCodeFlow::PhoneCodeFlow;

    Q_INVOKABLE void CompletePhoneVerification();
    // The close control and the back key: back to the profile, nothing changed.
    Q_INVOKABLE void CloseScreen();

protected:
    int NumberPage() const override { return ChangePage; }
    int VerifyPage() const override { return VerifyPage_; }
};
