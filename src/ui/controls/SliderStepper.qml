import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A labelled slider with a minus and a plus button that step it by `step`.
RowLayout {
    id: root
    property alias from: row.from
    property alias to: row.to
    property alias value: row.value
    property alias stepSize: row.stepSize
    property alias label: row.label
    property alias valueText: row.valueText
    property alias slider: row.slider
    property alias step: stepper.sliderValueChange
    spacing: Theme.spacing

    IconButton { id: minus; iconName: "remove"; label: qsTrId("WIDGET.DECREASE"); Layout.alignment: Qt.AlignBottom }
    SliderRow { id: row; Layout.fillWidth: true }
    IconButton { id: plus; iconName: "add"; label: qsTrId("WIDGET.INCREASE"); Layout.alignment: Qt.AlignBottom }

    SliderButton { id: stepper; minusButton: minus; plusButton: plus; slider: row.slider; sliderValueChange: 1 }
}
