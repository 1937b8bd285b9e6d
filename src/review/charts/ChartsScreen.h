#pragma once

#include "platform/runtime/Component.h"
#include "review/charts/LineChartController.h"
#include "session/engine/SessionEngine.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The score and time of every shot of one result, as two line charts; faster shots plot higher.
class ChartsScreen : public Component {
    Q_OBJECT
    Q_PROPERTY(LineChartController* scoreChart MEMBER scoreChart)
    Q_PROPERTY(LineChartController* timeChart MEMBER timeChart)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<LineChartController> scoreChart;
    QPointer<LineChartController> timeChart;

    void Activate(const ResultPointer& details, int index);
    Q_INVOKABLE void Activate(const QVariant& details, int index);
    Q_INVOKABLE void Close();
};
