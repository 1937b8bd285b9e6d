pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Vision
import Quorvalen.App

// A silhouette board under the mouse: each press of the primary button is one shot, scored on
// every silhouette.
Card {
    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing
        Label { text: qsTrId("DEV.CLICKER"); font.weight: Font.DemiBold; color: Theme.textMuted }
        Label {
            text: qsTrId("DEV.CLICKER_TEXT")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontLabel
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        Rectangle {
            id: clickerBoard
            objectName: "clickerBoard"
            color: Theme.ground
            radius: Theme.radiusSmall
            clip: true
            Layout.fillWidth: true
            // The board's paper, landscape, with room for the targets' names.
            Layout.preferredHeight: width * 0.8
            MultiTargetManipulator { id: silhouettes; circles: false; item: clickerBoard }
            Clicker {
                id: clicker
                hums: silhouettes
                viewSize: Qt.size(clickerBoard.width, clickerBoard.height)
            }
            Repeater {
                model: clickerBoard.width > 0 ? silhouettes.overlays : []
                delegate: BoardTargetOverlay {
                    id: clickerTarget
                    required property var modelData
                    objectName: "clickerTarget_" + clickerTarget.modelData.name
                    overlays: silhouettes
                    name: clickerTarget.modelData.name
                    centre: clicker.viewSize.width > 0 ? clicker.WorldToItem(Qt.point(clickerTarget.modelData.x, clickerTarget.modelData.y)) : Qt.point(0, 0)
                    r: clicker.viewSize.width > 0 ? clicker.WorldLengthToItem(clickerTarget.modelData.radius) : 0
                }
            }
            Rectangle {
                id: clickerShot
                objectName: "clickerShot"
                property point at: Qt.point(0, 0)
                visible: false
                x: at.x - width / 2; y: at.y - height / 2
                width: Theme.dot * 1.75; height: width; radius: width / 2
                color: Theme.success
                border.color: Theme.ground
                border.width: 2
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: mouse => {
                    clickerShot.at = Qt.point(mouse.x, mouse.y)
                    clickerShot.visible = true
                    clicker.Press(Qt.point(mouse.x, mouse.y))
                }
            }
        }
        Flow {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                visible: clicker.scores.length === 0
                text: qsTrId("DEV.CLICKER_NONE")
                color: Theme.textMuted
            }
            Repeater {
                model: clicker.scores
                delegate: Label {
                    required property var modelData
                    objectName: "clickerScore_" + modelData.name
                    text: (modelData.secondary ? qsTrId("DEV.CLICKER_SECONDARY") : qsTrId("DEV.CLICKER_SCORE"))
                          .arg(modelData.name).arg(modelData.score)
                    color: modelData.score > 0 ? Theme.text : Theme.textMuted
                    font.weight: modelData.score > 0 ? Font.DemiBold : Font.Normal
                }
            }
        }
    }
}
