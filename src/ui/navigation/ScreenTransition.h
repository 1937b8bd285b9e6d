/*
 * Declares a transition whose settings are plain members that QML fills in. They are read when
 * Transition() runs, so a change made before the click counts, except for the button, which is
 * read in OnEnable.
 */
#pragma once

#include "platform/runtime/Component.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A transition bound to a button: to a screen, between two parts of a screen, through the login
// routing, or back from a transient screen.
class ScreenTransition : public Component {
    Q_OBJECT
    Q_PROPERTY(QObject* transitionButton MEMBER transitionButton)
    Q_PROPERTY(TransitionType transitionType MEMBER transitionType)
    Q_PROPERTY(QString sceneName MEMBER sceneName)
    Q_PROPERTY(bool isTransient MEMBER isTransient)
    Q_PROPERTY(QQuickItem* currentScreenPart MEMBER currentScreenPart)
    Q_PROPERTY(QQuickItem* nextScreenPart MEMBER nextScreenPart)
    Q_PROPERTY(bool disableCurrentScreen MEMBER disableCurrentScreen)
    Q_PROPERTY(bool isGuest MEMBER isGuest)
    QML_ELEMENT

public:
    enum TransitionType {
        SCENE_TRANSITION = 0,
        UI_ELEMENT_TOGGLE = 1,
        LOGIN_TRANSITION = 2,
        END_TRANSIENT_TRANSITION = 3
    };
    Q_ENUM(TransitionType)

    using Component::Component;

    QPointer<QObject> transitionButton;
    TransitionType transitionType = SCENE_TRANSITION;
    // Needed by SCENE_TRANSITION alone, as is `isTransient`; a blank name makes the transition
    // stop with a log entry.
    QString sceneName;
    bool isTransient = false;
    // QPointers turn null when their item is destroyed, so a toggle skips a part that is gone.
    QPointer<QQuickItem> currentScreenPart, nextScreenPart;
    // With false, the toggle makes the current part visible rather than leaving it as it was.
    bool disableCurrentScreen = false;
    bool isGuest = false;

    Q_INVOKABLE void Transition();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QMetaObject::Connection click_;
};
