#pragma once

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// The first login on this phone: shows how to set up, asks which kit the shooter owns when the
// profile names none, and then opens the Train tab.
class FirstLoginController : public Component {
    Q_OBJECT
    Q_PROPERTY(bool needsKitChoice READ NeedsKitChoice NOTIFY changed)
    Q_PROPERTY(QString nextScene MEMBER nextScene)
    QML_ELEMENT

public:
    using Component::Component;
    QString nextScene;

    bool NeedsKitChoice() const { return needsKitChoice_; }
    // Single targets need no kit; the boards need the board kit.
    Q_INVOKABLE void Finish(bool ownsBoardKit);

signals:
    void changed();

protected:
    void OnEnable() override;

private:
    bool needsKitChoice_ = false;
    bool finishing_ = false;
};
