/*
 * Runs the configured transition on a click, listening to the button only between OnEnable and
 * OnDisable; screen changes and login are handed to UIManager.
 */
#include "ui/navigation/ScreenTransition.h"

#include "ui/navigation/UIManager.h"

void ScreenTransition::OnEnable()
{
    // Connected by name because the button is a plain QObject here; it must have a clicked()
    // signal without arguments.
    if (transitionButton)
        click_ = connect(transitionButton, SIGNAL(clicked()), this, SLOT(Transition()));
}

void ScreenTransition::OnDisable()
{
    disconnect(click_);
}

void ScreenTransition::Transition()
{
    switch (transitionType) {
    case SCENE_TRANSITION:
        if (sceneName.trimmed().isEmpty()) {
            qCritical() << "Cannot do scene transition, no scene given.";
            return;
        }
        // The typed empty function selects the std::function overload rather than the QJSValue
        // one.
        UIManager::Instance()->LoadUIScreen(sceneName, std::function<void()>(), isTransient);
        break;
    case UI_ELEMENT_TOGGLE:
        if (currentScreenPart)
            currentScreenPart->setVisible(!disableCurrentScreen);
        if (nextScreenPart)
            nextScreenPart->setVisible(true);
        break;
    case LOGIN_TRANSITION: UIManager::Instance()->LoginTransition(std::function<void()>(), isGuest, false); break;
    case END_TRANSIENT_TRANSITION: UIManager::Instance()->UnloadTransientScreen(); break;
    }
}
