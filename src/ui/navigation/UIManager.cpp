/*
 * Decides which screen is shown and which ones stay loaded. Requests to open a screen end in the
 * Show routine, which waits for the load and then lets MakeActive hide the others, unload those
 * not worth keeping and show the target. The load mode of each ScreenRef steers this: Normal
 * screens go at the next ordinary switch, Persistent ones stay, and a Transient one lies over the
 * rest until it is left. Login and logout choose a scene and take the same road.
 */
#include "ui/navigation/UIManager.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/navigation/SignInService.h"
#include "ui/popups/OverlayManager.h"

#include <QQmlEngine>

UIManager::UIManager(SceneLoader& loader, Scenes s) : scenes(std::move(s)), loader_(loader)
{
    // The start scene is shown already; it is Normal, so the first switch unloads it.
    const QString start = loader_.CurrentScene();
    if (!start.isEmpty())
        screens_.push_back(std::make_unique<ScreenRef>(loader_, start, true));
}

UIManager::~UIManager() = default;

// Something that is not callable, such as undefined, gives an empty function, which Show then
// skips.
std::function<void()> UIManager::Wrap(const QJSValue& callback)
{
    if (!callback.isCallable())
        return {};
    return [callback]() mutable { callback.call(); };
}

// Makes the ScreenRef at the first mention of a name, and its constructor starts the load at once.
// The list holds pointers, so a reference given out here stays valid when the list grows.
ScreenRef& UIManager::GetScreen(const QString& sceneName)
{
    for (auto& screen : screens_) {
        if (screen->Name() == sceneName)
            return *screen;
    }
    screens_.push_back(std::make_unique<ScreenRef>(loader_, sceneName, sceneName == loader_.CurrentScene()));
    return *screens_.back();
}

void UIManager::LoadUIScreen(const QString& sceneName, std::function<void()> onFinishLoading, bool transient)
{
    Runtime::Current().Frames().StartRoutine(this, Show(sceneName, std::move(onFinishLoading), transient));
}

void UIManager::LoadUIScreen(const QString& sceneName, const QJSValue& onFinishLoading, bool transient)
{
    LoadUIScreen(sceneName, Wrap(onFinishLoading), transient);
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine UIManager::Show(QString sceneName, std::function<void()> onFinishLoading, bool transient)
{
    ScreenRef* target = &GetScreen(sceneName);
    // False leaves the mode as it stands, so a tab's Persistent screen stays Persistent when it is
    // opened.
    if (transient)
        target->loadMode = ScreenRef::LoadMode::Transient;
    co_await WaitUntil{[target] { return target->HasLoaded(); }};
    if (!target->IsLoaded())
        co_return; // the loader has said why; the shown screen stays
    // Done before the callback, which may rely on the new screen being the active one, as
    // LogoutAndOpen's does.
    MakeActive(*target);
    if (onFinishLoading)
        onFinishLoading();
}

void UIManager::MakeActive(ScreenRef& target)
{
    using Mode = ScreenRef::LoadMode;
    // Must come before the loop, which clears the active flags. From "Feed" to transient A and on
    // to transient B, the name kept is still "Feed", since A is itself transient.
    if (target.loadMode == Mode::Transient) {
        ScreenRef* shown = GetActiveScreen();
        if (shown && shown->loadMode != Mode::Transient)
            screenAfterTransient = shown->Name();
    }
    // Going from a Normal "Feed" to a Normal "Profile" unloads "Feed" but only hides a Persistent
    // "Home"; a transient target unloads nothing. The target is switched off as well, so that
    // SetActive(true) below sees a change and updates the scene even if it was shown already.
    for (auto& screen : screens_) {
        screen->SetActive(false);
        if (screen.get() != &target && target.loadMode != Mode::Transient && screen->loadMode != Mode::Persistent)
            screen->Unload();
    }
    target.SetActive(true);
    emit activeScreenChanged();
}

void UIManager::UnloadTransientScreen()
{
    ScreenRef* shown = GetActiveScreen();
    if (!shown || shown->loadMode != ScreenRef::LoadMode::Transient) {
        qWarning() << "Current scene not transient, doing nothing.";
        return;
    }
    // Opening a transient screen unloads nothing, so the one beneath is switched to directly,
    // without Show's wait. MakeActive then unloads the transient screen.
    MakeActive(GetScreen(screenAfterTransient));
}

void UIManager::PreloadPersistentScreen(const QString& sceneName)
{
    // GetScreen starts the load when the name is new; the mode then keeps MakeActive from
    // unloading the screen.
    GetScreen(sceneName).loadMode = ScreenRef::LoadMode::Persistent;
}

Routine UIManager::PreloadLoginTransitionScene()
{
    PreloadPersistentScreen(scenes.returningLoginScene);
    ScreenRef* screen = &GetScreen(scenes.returningLoginScene);
    co_await WaitUntil{[screen] { return screen->HasLoaded(); }};
}

void UIManager::LoginTransition(const QJSValue& onFinishLoading, bool isGuest, bool isSocial)
{
    LoginTransition(Wrap(onFinishLoading), isGuest, isSocial);
}

void UIManager::LoginTransition(std::function<void()> onFinishLoading, bool isGuest, bool isSocial)
{
    if (!signIn_) {
        qCritical() << "No sign-in service: the login transition cannot run";
        return;
    }
    if (isGuest)
        signIn_->SignInAsGuest();
    // The service's state decides, not `isGuest`: a guest signed in earlier also goes on without
    // the new-user check.
    if (signIn_->SignedInAsGuest()) {
        ValidLoginTransition(std::move(onFinishLoading));
        return;
    }
    // An account that never finished set-up has its address, password or provider already; what it
    // lacks is its profile, which the name step of the provider sign-up asks for, whichever way it
    // signed in. The e-mail wizard makes a new account, which a signed-in user cannot.
    Q_UNUSED(isSocial);
    signIn_->CheckNewUser([this, done = std::move(onFinishLoading)](bool newUser) mutable {
        if (newUser)
            LoadUIScreen(scenes.signUpSceneSocial, std::move(done), false);
        else
            ValidLoginTransition(std::move(done));
    });
}

void UIManager::ValidLoginTransition(std::function<void()> onFinishLoading)
{
    PreferenceStore& prefs = Runtime::Current().Preferences();
    QString scene = scenes.returningLoginScene;
    // The first valid login finds no key and gets the first-login scene; the key is stored at
    // once, so later logins get the returning one.
    if (!prefs.HasKey(QStringLiteral("ReturningLogin"))) {
        prefs.SetInt(QStringLiteral("ReturningLogin"), 1);
        scene = scenes.firstLoginScene;
    }
    LoadUIScreen(scene, std::move(onFinishLoading), false);
}

void UIManager::LogoutAndReturnToSignin()
{
    LogoutAndOpen(scenes.signInScene);
}

void UIManager::LogoutAndSignUp()
{
    LogoutAndOpen(scenes.signUpScene);
}

void UIManager::LogoutAndOpen(const QString& sceneName)
{
    // The screens in the background show the user's data: they go before the data does.
    UnloadAllInactiveScreens();
    if (signIn_)
        signIn_->SignOut(true);
    OverlayManager::Instance()->SetLoadingOverlay(true);
    LoadUIScreen(
        sceneName,
        [this] {
            // The screen shown at logout was still active during the first pass. If it is
            // Persistent, MakeActive has only hidden it, so this pass unloads it.
            UnloadAllInactiveScreens();
            OverlayManager::Instance()->SetLoadingOverlay(false);
        },
        false);
}

// Takes Persistent screens as well, unlike MakeActive. Their entries stay in the list, and a later
// Show loads them again through HasLoaded().
void UIManager::UnloadAllInactiveScreens()
{
    for (auto& screen : screens_) {
        if (!screen->IsActive())
            screen->Unload();
    }
}

bool UIManager::IsScreenActive(const QString& sceneName) const
{
    const ScreenRef* shown = GetActiveScreen();
    return shown && shown->Name() == sceneName;
}

// Goes by the active flag, not by what is loaded; null when no screen is marked active, as when
// the loader had no start scene.
ScreenRef* UIManager::GetActiveScreen() const
{
    for (auto& screen : screens_) {
        if (screen->IsActive())
            return screen.get();
    }
    return nullptr;
}

QString UIManager::ActiveScreenName() const
{
    const ScreenRef* shown = GetActiveScreen();
    return shown ? shown->Name() : QString();
}
