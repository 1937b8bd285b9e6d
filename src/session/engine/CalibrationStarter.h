#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// Starts a training from a stored template: the template becomes the current run and the session
// screen of its target opens. The template screens connect their start to it; the summary starts
// the same template again with it.
class CalibrationStarter : public Component {
    Q_OBJECT
    Q_PROPERTY(QString singleTargetScene MEMBER singleTargetScene NOTIFY scenesChanged)
    Q_PROPERTY(QString multiTargetScene MEMBER multiTargetScene NOTIFY scenesChanged)
    QML_ELEMENT

public:
    using Component::Component;

    QString singleTargetScene = QStringLiteral("Training-Standard");
    QString multiTargetScene = QStringLiteral("Training-Multi");

    Q_INVOKABLE void StartFromTemplate(const TemplatePointer& userSession);
    void LoadScreen(Constants::TargetType target);

signals:
    void scenesChanged();
};
