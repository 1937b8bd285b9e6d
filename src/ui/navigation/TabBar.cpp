/*
 * Drives the bottom bar's tabs: BottomBarController has each tab register its screen with
 * UIManager for keeping, and a click then asks UIManager to show it.
 */
#include "ui/navigation/TabBar.h"

#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneLoader.h"
#include "ui/navigation/SignInService.h"
#include "ui/navigation/UIManager.h"

#include <QQuickItem>
#include <QTimer>

void TabButton::Start()
{
    // Worked out once, at the start. A tab for "Feed" with the child "Comments" is highlighted
    // when either is the current scene.
    const QString current = Runtime::Current().Scenes().CurrentScene();
    highlighted_ = current == sceneName || childSceneNames.contains(current);
    emit changed();
}

void TabButton::Click()
{
    if (!interactable_)
        return;
    qInfo().noquote() << "Button is Loading" << sceneName;
    UIManager::Instance()->LoadUIScreen(sceneName, std::function<void()>(), false);
}

void TabButton::PreloadScene()
{
    if (sceneName.trimmed().isEmpty()) {
        // A tab without a screen stays visible but is made inert, as Click() checks this flag.
        interactable_ = false;
        emit changed();
        return;
    }
    UIManager::Instance()->PreloadPersistentScreen(sceneName);
}

void BottomBarController::OnEnable()
{
    SignInService* signIn = UIManager::Instance()->GetSignInService();
    // A missing sign-in service counts as signed out; the bar is then hidden and no tab screen is
    // loaded.
    if (hideIfSignedOut && !(signIn && signIn->DoneWithSetup())) {
        if (QQuickItem* bar = Item())
            QTimer::singleShot(0, bar, [bar] { bar->setVisible(false); });
        return;
    }
    for (TabButton* button : buttons)
        button->PreloadScene();
}
