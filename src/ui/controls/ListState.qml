import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// The designed state of a list with nothing to show: empty, loading or failed.
ColumnLayout {
    id: state
    enum Kind { Empty, Loading, Failed }
    property int kind: ListState.Kind.Empty
    property string iconName: kind === ListState.Kind.Failed ? "error_outline" : "inbox"
    property string title
    property string message
    property string actionText: kind === ListState.Kind.Failed ? qsTrId("COMMON.RETRY") : ""
    signal action()
    spacing: Theme.gap

    Spinner { visible: state.kind === ListState.Kind.Loading; Layout.alignment: Qt.AlignHCenter }
    Rectangle {
        visible: state.kind !== ListState.Kind.Loading
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 88; implicitHeight: 88; radius: 44
        color: Theme.raised
        Icon { anchors.centerIn: parent; name: state.iconName; size: 40; color: state.kind === ListState.Kind.Failed ? Theme.danger : Theme.textMuted }
    }
    Label {
        text: state.title
        visible: text !== ""
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    Label {
        text: state.message
        visible: text !== ""
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    PrimaryButton {
        visible: state.actionText !== ""
        objectName: "listStateAction"
        text: state.actionText
        Layout.alignment: Qt.AlignHCenter
        onClicked: state.action()
    }
}
