pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
import Quorvalen.Ui

// The distances of a sighting-in: up to five, none twice, and whether they become the defaults.
Screen {
    id: setup

    SightingSetupManager { id: manager }
    BackButtonHandler { onBack: UIManager.UnloadTransientScreen() }

    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: manager.headerLabel
        showBack: true
        onBack: UIManager.UnloadTransientScreen()
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        clip: true
        contentHeight: column.implicitHeight + Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Label {
                text: qsTrId("SIGHTING.SETUP_HINT")
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            ListState {
                objectName: "distancesEmpty"
                visible: manager.rowCount === 0
                iconName: "straighten"
                title: qsTrId("SIGHTING.NO_DISTANCES_TITLE")
                message: qsTrId("SIGHTING.NO_DISTANCES_MESSAGE")
                Layout.fillWidth: true
            }
            Repeater {
                model: manager.rows
                delegate: Card {
                    id: rowCard
                    required property SightingDistanceSlider modelData
                    required property int index
                    objectName: "distanceRow_" + index
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                objectName: "distanceLabel_" + rowCard.index
                                text: rowCard.modelData?.distanceLabel ?? ""
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.DemiBold
                                Layout.fillWidth: true
                            }
                            IconButton {
                                objectName: "removeDistance_" + rowCard.index
                                iconName: "close"
                                label: qsTrId("SIGHTING.REMOVE_DISTANCE")
                                onClicked: manager.RemoveSlider(rowCard.index)
                            }
                        }
                        RowLayout {
                            spacing: Theme.spacing
                            Layout.fillWidth: true
                            IconButton {
                                objectName: "closerDistance_" + rowCard.index
                                iconName: "remove"
                                enabled: (rowCard.modelData?.value ?? 0) > 0
                                label: qsTrId("WIDGET.DECREASE")
                                onClicked: rowCard.modelData.DecreaseValue()
                            }
                            // The fill shows how far the range lies.
                            Rectangle {
                                id: track
                                objectName: "distanceTrack_" + rowCard.index
                                height: Theme.spacing
                                radius: height / 2
                                color: Theme.surface
                                Layout.fillWidth: true
                                Rectangle {
                                    width: Math.max(parent.height, parent.width * (rowCard.modelData?.fill ?? 0))
                                    height: parent.height
                                    radius: parent.radius
                                    color: Theme.accent
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    anchors.margins: -Theme.gap
                                    onClicked: mouse => rowCard.modelData.SetIndex(Math.round(mouse.x / width * rowCard.modelData.maximum))
                                }
                            }
                            IconButton {
                                objectName: "furtherDistance_" + rowCard.index
                                iconName: "add"
                                enabled: (rowCard.modelData?.value ?? 0) < (rowCard.modelData?.maximum ?? 0)
                                label: qsTrId("WIDGET.INCREASE")
                                onClicked: rowCard.modelData.IncreaseValue()
                            }
                        }
                    }
                }
            }
            SecondaryButton {
                objectName: "addDistance"
                text: qsTrId("SIGHTING.ADD_DISTANCE")
                iconName: "add"
                enabled: manager.addEnabled
                Layout.fillWidth: true
                onClicked: manager.AddSlider()
            }
            CheckRow {
                objectName: "saveDistances"
                text: qsTrId("SIGHTING.SAVE_DEFAULTS")
                checked: manager.saveChanges
                Layout.fillWidth: true
                onToggled: manager.saveChanges = checked
            }
        }
    }

    ColumnLayout {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.spacing
        Label {
            objectName: "duplicateHint"
            visible: manager.rowCount > 0 && !manager.startEnabled
            text: qsTrId("SIGHTING.DUPLICATE_HINT")
            color: Theme.warning
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        PrimaryButton {
            objectName: "startSighting"
            text: qsTrId("SIGHTING.START")
            iconName: "play_arrow"
            enabled: manager.startEnabled
            Layout.fillWidth: true
            onClicked: manager.OnStartCalibration()
        }
    }
}
