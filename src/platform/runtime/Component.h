#pragma once

#include "platform/runtime/FrameLoop.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// A piece of screen logic declared in a screen's QML. It is active while it is enabled and the item
// it is declared in is shown, and it gets the hooks of a scene object: Awake once created, OnEnable
// and OnDisable as it becomes active and inactive, Start in its first active frame, and Update every
// frame while it asks for updates. Its routines end when it becomes inactive.
class Component : public QObject, public QQmlParserStatus, private FrameListener {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem NOTIFY itemChanged)
    QML_ANONYMOUS

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActive() const { return active_; }

    // The item whose visibility this component follows: the nearest item among its parents, unless
    // the screen names another.
    QQuickItem* Item() const { return item_; }
    void SetItem(QQuickItem* item);
    // For components made in C++ rather than declared in QML.
    void AttachTo(QQuickItem* item);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void enabledChanged();
    void activeChanged();
    void itemChanged();

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update(double deltaTime) { Q_UNUSED(deltaTime) }

    void SetReceivesUpdates(bool receives);
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    FrameLoop& Frames() const;

private:
    void FrameStep(double deltaTime) override;
    void Refresh();

    QPointer<QQuickItem> item_;
    QMetaObject::Connection visibleWatch_;
    bool complete_ = false;
    bool itemNamed_ = false;
    bool enabled_ = true;
    bool active_ = false;
    bool started_ = false;
    bool wantsUpdates_ = false;
    bool subscribed_ = false;
};
