#pragma once

#include <functional>

// What the screen manager needs of the sign-in service, which lives in a module above it.
class SignInService {
public:
    virtual ~SignInService() = default;
    virtual bool SignInAsGuest() = 0;
    virtual bool SignedInAsGuest() const = 0;
    // Calls back true when the signed-in user (or guest) has not finished setting up.
    virtual void CheckNewUser(std::function<void(bool)> done) = 0;
    virtual void SignOut(bool informDataManager) = 0;
    // Whether the current profile finished set-up; false with nobody signed in.
    virtual bool DoneWithSetup() const = 0;
};
