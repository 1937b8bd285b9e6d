pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The two-column placer: each tap adds a tile, left and right in turn, and a new row grows the
// backdrop.
Card {
    id: card
    readonly property int tileCount: tiles.children.length - 1
    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing
        Label {
            text: qsTrId("DEV.PLACEMENT")
            font.weight: Font.DemiBold
            color: Theme.textMuted
        }
        Label {
            text: qsTrId("DEV.PLACEMENT_TEXT")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontLabel
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        Item {
            id: placement
            objectName: "placementArea"
            Layout.fillWidth: true
            Layout.preferredHeight: backdrop.height
            TemplatePlacement {
                item: placement
                addTemplateButton: addTile
                tile: tileShape
                leftSide: left
                rightSide: right
                background: backdrop
                templatesParent: tiles
                verticalSpacing: Theme.spacing
            }
            Rectangle {
                id: backdrop
                objectName: "placementBackdrop"
                width: parent.width
                height: addTile.height + Theme.spacing + Theme.touch
                radius: Theme.radius
                color: Theme.ground
            }
            // The add button is the first child: the placer counts it with the tiles.
            Item {
                id: tiles
                anchors.fill: parent
                ButtonBase {
                    id: addTile
                    objectName: "placeTile"
                    text: qsTrId("DEV.PLACEMENT_ADD")
                    iconName: "add"
                    width: parent.width
                }
            }
            Item {
                id: left
                x: 0
                y: addTile.height + Theme.spacing
            }
            Item {
                id: right
                x: (placement.width + Theme.spacing) / 2
                y: addTile.height + Theme.spacing
            }
        }
    }
    Component {
        id: tileShape
        Rectangle {
            id: shape
            property int number: 0
            objectName: "placedTile_" + number
            width: (placement.width - Theme.spacing) / 2
            height: Theme.touch
            radius: Theme.radius
            color: Theme.raisedPressed
            border.color: Theme.line
            Component.onCompleted: number = tiles.children.length
            Label {
                anchors.centerIn: parent
                text: qsTrId("DEV.PLACEMENT_TILE").arg(shape.number)
                font.weight: Font.DemiBold
            }
        }
    }
}
