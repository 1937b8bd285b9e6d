#pragma once

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// The first screen: waits until the sign-in service is ready, then takes a guest or a finished
// account the login way (fetching what the first tabs need behind the splash) and anybody else the
// sign-up way. When the backend fails its start-up check, it says so and offers to try again.
class SplashScreenController : public Component {
    Q_OBJECT
    Q_PROPERTY(double startupDelay MEMBER startupDelay)
    Q_PROPERTY(double loadPauseDelay MEMBER loadPauseDelay)
    Q_PROPERTY(QString loginAnimation MEMBER loginAnimation)
    Q_PROPERTY(QString signupAnimation MEMBER signupAnimation)
    Q_PROPERTY(QString signupScene MEMBER signupScene)
    Q_PROPERTY(QString animationState READ AnimationState NOTIFY animationStateChanged)
    Q_PROPERTY(bool animating MEMBER animating)
    Q_PROPERTY(bool backendFailed READ BackendFailed NOTIFY backendFailedChanged)
    QML_ELEMENT

public:
    using Component::Component;

    double startupDelay = 3.0;
    double loadPauseDelay = 1.0;
    QString loginAnimation = QStringLiteral("login");
    QString signupAnimation = QStringLiteral("signup");
    QString signupScene;
    bool animating = false; // the screen's animation reports itself

    QString AnimationState() const { return animationState_; }
    bool BackendFailed() const { return backendFailed_; }

    Q_INVOKABLE void Retry();

signals:
    void animationStateChanged();
    void backendFailedChanged();

protected:
    void Start() override;

private:
    Routine Route();
    Routine LoadSignup();
    Routine LoadLogin(bool guest);
    Routine Play(QString state);
    void WatchBackend();

    QString animationState_;
    bool backendFailed_ = false;
};
