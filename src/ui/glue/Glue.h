#pragma once

// Small pieces that connect screens to the phone and to each other.

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// Shares a text, or the invitation to the app, through the phone's share sheet.
class ShareTextButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString androidStoreLink MEMBER androidStoreLink)
    QML_ELEMENT
public:
    using QObject::QObject;
    QString androidStoreLink;
    Q_INVOKABLE void ShareText(const QString& text, const QString& subject = {});
    Q_INVOKABLE void InviteFriend();
};

class CopyToClipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void Copy(const QString& message);
};

// Keeps the screen lit while it is active.
class TimeoutController : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Raises `onDevelopmentBuild` or `onReleaseBuild` each time it becomes active.
class DevelopmentBuildConditional : public Component {
    Q_OBJECT
    QML_ELEMENT
signals:
    void developmentBuild();
    void releaseBuild();

public:
    using Component::Component;

protected:
    void OnEnable() override;
};

// An object shown only on explicit permission: each showing needs a new AllowActive().
class DisableOnCreate : public Component {
    Q_OBJECT
    Q_PROPERTY(bool allowActive MEMBER allowActive)
    QML_ELEMENT
public:
    using Component::Component;
    bool allowActive = false;
    Q_INVOKABLE void AllowActive();
    Q_INVOKABLE void ForbidActive();

protected:
    void Awake() override { ForbidActive(); }
    void OnEnable() override;
    void OnDisable() override { allowActive = false; }
};

// Shown only on the listed platforms ("Android", "iOS", "Desktop").
class ExclusivePlatformOption : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList runtimePlatformOptions MEMBER runtimePlatformOptions)
    QML_ELEMENT
public:
    using Component::Component;
    QStringList runtimePlatformOptions;

protected:
    void Start() override;
};
