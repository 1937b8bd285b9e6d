#pragma once

#include <QObject>

#include <functional>

// Where a launch goes once the sign-in service is ready: a guest or an account that finished
// set-up the login way; an account that did not is signed out (its data cleared) and goes the
// sign-up way with anybody who is not signed in.
namespace Startup {

enum class Route { GuestLogin, Login, Signup };

// Answers once, unless `receiver` is gone by then.
void DecideRoute(QObject* receiver, std::function<void(Route)> done);

} // namespace Startup
