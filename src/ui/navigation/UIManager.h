#pragma once

#include "platform/runtime/Routine.h"
#include "platform/runtime/Services.h"
#include "ui/navigation/ScreenRef.h"

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class SceneLoader;
class SignInService;

// The screen manager: shows exactly one screen at a time, loading it first when needed; keeps the tab
// screens once preloaded; shows a transient screen over the others and returns from it; and routes
// the account transitions. There is no back stack.
class UIManager : public QObject, public SingletonComponent<UIManager> {
    Q_OBJECT
    Q_PROPERTY(QString activeScreen READ ActiveScreenName NOTIFY activeScreenChanged)
    QML_ELEMENT
    QML_SINGLETON
    QUORVALEN_QML_SERVICE(UIManager)

public:
    struct Scenes {
        QString signInScene;
        QString signUpScene;
        QString signUpSceneSocial;
        QString firstLoginScene;
        QString returningLoginScene;
    };

    UIManager(SceneLoader& loader, Scenes scenes);
    ~UIManager() override;

    const Scenes scenes;
    QString screenAfterTransient;

    void SetSignInService(SignInService* service) { signIn_ = service; }
    SignInService* GetSignInService() const { return signIn_; }

    void LoadUIScreen(const QString& sceneName, std::function<void()> onFinishLoading = {}, bool transient = false);
    Q_INVOKABLE void LoadUIScreen(const QString& sceneName, const QJSValue& onFinishLoading, bool transient = false);
    Q_INVOKABLE void UnloadTransientScreen();
    Q_INVOKABLE void PreloadPersistentScreen(const QString& sceneName);
    Routine PreloadLoginTransitionScene();
    Q_INVOKABLE void LoginTransition(const QJSValue& onFinishLoading, bool isGuest, bool isSocial);
    void LoginTransition(std::function<void()> onFinishLoading, bool isGuest, bool isSocial);
    void ValidLoginTransition(std::function<void()> onFinishLoading);
    Q_INVOKABLE void LogoutAndReturnToSignin();
    // A guest's way into an account: out of guest mode, onto the sign-up.
    Q_INVOKABLE void LogoutAndSignUp();
    void UnloadAllInactiveScreens();

    Q_INVOKABLE bool IsScreenActive(const QString& sceneName) const;
    ScreenRef* GetActiveScreen() const;
    ScreenRef& GetScreen(const QString& sceneName);
    void MakeActive(ScreenRef& targetScreen);
    QString ActiveScreenName() const;

signals:
    void activeScreenChanged();

private:
    void LogoutAndOpen(const QString& sceneName);
    Routine Show(QString sceneName, std::function<void()> onFinishLoading, bool transient);
    static std::function<void()> Wrap(const QJSValue& callback);

    SceneLoader& loader_;
    SignInService* signIn_ = nullptr;
    // In registration order; entries are never removed.
    std::vector<std::unique_ptr<ScreenRef>> screens_;
};
