/*
 * Decides at launch between the sign-up screen and the login transition. Route waits until the
 * login state is known, then starts one of two loading routines; the login one also waits for the
 * hub's data before its animation. Alongside, a backend error raises a flag that allows Retry.
 */
#include "accounts/startup/SplashScreenController.h"
#include "accounts/startup/StartupRoute.h"

#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "ui/navigation/UIManager.h"

void SplashScreenController::Start()
{
    WatchBackend();
    StartRoutine(Route());
}

void SplashScreenController::WatchBackend()
{
    FirebaseManager::Instance()->AddErrorListener(this, [this] {
        backendFailed_ = true;
        emit backendFailedChanged();
    });
}

void SplashScreenController::Retry()
{
    if (!backendFailed_)
        return;
    backendFailed_ = false;
    emit backendFailedChanged();
    // A fresh readiness service runs the check again; the old one goes at the end of this frame.
    FirebaseManager::RemakeInstance();
    // Posted rather than called at once, so that both listeners attach to the new service and not
    // to the one being replaced.
    Frames().Post(this, [this] {
        LoginManager::Instance()->WatchBackend();
        WatchBackend();
    });
}

Routine SplashScreenController::Route()
{
    co_await LoginManager::Instance()->UntilReady();
    Startup::DecideRoute(this, [this](Startup::Route route) {
        StartRoutine(route == Startup::Route::Signup ? LoadSignup() : LoadLogin(route == Startup::Route::GuestLogin));
    });
}

Routine SplashScreenController::Play(QString state)
{
    animationState_ = std::move(state);
    emit animationStateChanged();
    // The screen needs a frame to react to the new state and set animating; without it the wait
    // below could end before the animation began.
    co_await NextFrame{};
    co_await WaitWhile{[this] { return animating; }};
}

Routine SplashScreenController::LoadLogin(bool guest)
{
    co_await WaitForSeconds{startupDelay};
    co_await UIManager::Instance()->PreloadLoginTransitionScene();
    // The hub is asked anew after each wait: a sign-in may remake it meanwhile.
    co_await DataManager::Instance()->Templates->UntilFetch();
    co_await DataManager::Instance()->CompeteHistory->UntilFetch();
    co_await DataManager::Instance()->Sessions->UntilFetch();
    co_await DataManager::Instance()->SessionDetails->UntilFetch();
    // The pause starts only after the four fetches, so it adds to their time.
    co_await WaitForSeconds{loadPauseDelay};
    co_await Play(loginAnimation);
    UIManager::Instance()->LoginTransition(std::function<void()>(), guest, false);
}

// Unlike LoadLogin, this path waits for no hub data, just the delay and the animation.
Routine SplashScreenController::LoadSignup()
{
    co_await WaitForSeconds{startupDelay};
    co_await Play(signupAnimation);
    UIManager::Instance()->LoadUIScreen(signupScene, std::function<void()>(), false);
}
