import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// Previous and next around "page/count".
RowLayout {
    id: root
    required property PageCounterController counter
    spacing: Theme.spacing

    IconButton {
        objectName: "pagePrevious"
        iconName: "chevron_left"
        label: qsTrId("WIDGET.PREVIOUS")
        opacity: root.counter.previousVisible ? 1 : 0
        enabled: root.counter.previousVisible
        onClicked: root.counter.Previous()
    }
    Label {
        text: root.counter.pageLabel
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        Layout.minimumWidth: Theme.touch
    }
    IconButton {
        objectName: "pageNext"
        iconName: "chevron_right"
        label: qsTrId("WIDGET.NEXT")
        opacity: root.counter.nextVisible ? 1 : 0
        enabled: root.counter.nextVisible
        onClicked: root.counter.Next()
    }
}
