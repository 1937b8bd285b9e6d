#pragma once

#include "ui/navigation/SignInService.h"

// The screen manager's view of the sign-in service.
class LoginSignIn final : public SignInService {
public:
    bool SignInAsGuest() override;
    bool SignedInAsGuest() const override;
    void CheckNewUser(std::function<void(bool)> done) override;
    void SignOut(bool informDataManager) override;
    bool DoneWithSetup() const override;
};
