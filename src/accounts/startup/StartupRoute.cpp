/*
 * Picks the launch route from the sign-in state and hands it to a callback. The guest and
 * signed-out cases answer before DecideRoute returns, while a signed-in account is answered from
 * CheckNewUser's callback.
 */
#include "accounts/startup/StartupRoute.h"

#include "accounts/auth/LoginManager.h"

#include <QDebug>
#include <QPointer>

namespace Startup {

void DecideRoute(QObject* receiver, std::function<void(Route)> done)
{
    LoginManager* login = LoginManager::Instance();
    if (login->IsSignedInAsGuest()) {
        qWarning() << "Logging in (as guest)...";
        done(Route::GuestLogin);
    } else if (login->IsSignedIn()) {
        QPointer<QObject> alive(receiver);
        login->CheckNewUser([alive, done](bool isNew) {
            if (!alive)
                return;
            if (isNew) {
                qWarning() << "Incomplete login detected, logging out...";
                // Sign-out is called before the answer, so the sign-up way never begins ahead of
                // it.
                LoginManager::Instance()->SignOut(true);
                done(Route::Signup);
            } else {
                qWarning() << "Logging in...";
                done(Route::Login);
            }
        });
    } else {
        qWarning() << "No login detected...";
        done(Route::Signup);
    }
}

} // namespace Startup
