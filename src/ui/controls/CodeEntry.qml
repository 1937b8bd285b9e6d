import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// The verification code as a row of boxes. The typing goes into one field over the boxes, so
// pasting and deleting work as in any field; the boxes only show its characters.
Item {
    id: root
    property alias boxCount: code.boxCount
    property alias code: code
    property alias field: field
    property alias validator: field.validator
    implicitWidth: boxes.implicitWidth
    implicitHeight: Theme.touch

    Row {
        id: boxes
        spacing: Theme.spacing
        // The boxes read the field by id, which the linter cannot follow into a delegate.
        // qmllint disable unqualified
        Repeater {
            model: code.boxCount
            delegate: Rectangle {
                id: box
                required property int index
                width: Theme.codeBox
                height: Theme.touch
                radius: Theme.radiusSmall
                color: Theme.raised
                readonly property bool next: field.activeFocus && box.index === Math.min(field.length, code.boxCount - 1)
                border.width: box.next ? 2 : 1
                border.color: box.next ? Theme.focus : Theme.line
                Label {
                    anchors.centerIn: parent
                    text: code.boxes[box.index] ?? ""
                    font.pixelSize: Theme.fontTitle
                    wrapMode: Text.NoWrap
                }
            }
        }
        // qmllint enable unqualified
    }
    Basic.TextField {
        id: field
        objectName: "codeField"
        anchors.fill: boxes
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        cursorVisible: false
        background: null
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        Accessible.name: qsTrId("WIDGET.CODE")
        MultipleDigitsInputField { id: code }
    }
}
