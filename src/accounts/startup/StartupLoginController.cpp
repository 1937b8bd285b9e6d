/*
 * Waits for the sign-in service before asking for the route, so the decision rests on a ready
 * service; both login routes raise the same event.
 */
#include "accounts/startup/StartupLoginController.h"

#include "accounts/auth/LoginManager.h"
#include "accounts/startup/StartupRoute.h"

void StartupLoginController::Start()
{
    StartRoutine(Route());
}

Routine StartupLoginController::Route()
{
    emit onStart();
    co_await LoginManager::Instance()->UntilReady();
    Startup::DecideRoute(this, [this](Startup::Route route) {
        if (route == Startup::Route::Signup)
            emit onNewUser();
        else
            emit onPreviousUser();
    });
}
