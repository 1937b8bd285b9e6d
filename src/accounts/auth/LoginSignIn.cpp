/*
 * Forwards the account questions and actions to the one LoginManager, and answers the setup
 * question from the profile that DataManager holds.
 */
#include "accounts/auth/LoginSignIn.h"

#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"

bool LoginSignIn::SignInAsGuest()
{
    return LoginManager::Instance()->SignInAsGuest();
}

bool LoginSignIn::SignedInAsGuest() const
{
    return LoginManager::Instance()->IsSignedInAsGuest();
}

void LoginSignIn::CheckNewUser(std::function<void(bool)> done)
{
    LoginManager::Instance()->CheckNewUser(std::move(done));
}

void LoginSignIn::SignOut(bool informDataManager)
{
    LoginManager::Instance()->SignOut(informDataManager);
}

bool LoginSignIn::DoneWithSetup() const
{
    // Without a data manager, or before a profile is there, setup counts as not done.
    if (!DataManager::InstanceExists())
        return false;
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    return profile && profile->doneWithSetup;
}
