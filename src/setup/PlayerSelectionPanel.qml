import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// Before a match or tournament: what will be shot, who the user plays against, and with which
// firearms. Start is possible once all three are chosen; backing out changes nothing.
Rectangle {
    id: panel
    required property StringPopupController stringPrompt
    required property ConfirmationPopupController notice
    readonly property alias controller: selection
    objectName: "playerSelection"
    anchors.fill: parent
    z: 60
    color: Theme.ground

    PlayerSelectionController {
        id: selection
        item: panel
        notice: panel.notice
        normalSettings.p2Profile: opponents
        normalSettings.p1Firearm: firearmOne
        normalSettings.p2Firearm: firearmTwo
    }
    BackButtonHandler { onBack: selection.Close() }
    MouseArea { anchors.fill: parent } // nothing under the panel takes a tap

    PlayerSelectionDropdown { id: opponents; stringPopup: panel.stringPrompt }
    FirearmDropdown { id: firearmOne; stringPopup: panel.stringPrompt }
    FirearmDropdown { id: firearmTwo; stringPopup: panel.stringPrompt }

    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("COMPETE.SELECTION_TITLE")
        showBack: true
        onBack: selection.Close()
    }

    Basic.ScrollView {
        id: scroll
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: start.top
        anchors.bottomMargin: Theme.gap
        contentWidth: availableWidth
        clip: true
        ColumnLayout {
            x: Theme.margin
            width: scroll.availableWidth - 2 * Theme.margin
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label {
                        objectName: "selectionRunName"
                        text: selection.title
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Repeater {
                        model: selection.matchNames.length > 1 ? selection.matchNames : []
                        Label {
                            required property string modelData
                            required property int index
                            text: (index + 1) + ". " + modelData
                            color: Theme.textMuted
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                    }
                    Label {
                        objectName: "selectionLeftOut"
                        visible: selection.leftOutNotice !== ""
                        text: selection.leftOutNotice
                        color: Theme.warning
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            Label { text: qsTrId("COMPETE.OPPONENT"); font.weight: Font.DemiBold; Layout.fillWidth: true }
            OptionDropdown { objectName: "selectionOpponent"; control: opponents.playerDropdown; label: qsTrId("COMPETE.OPPONENT"); Layout.fillWidth: true }
            Label { text: qsTrId("COMPETE.YOUR_FIREARM"); font.weight: Font.DemiBold; Layout.fillWidth: true }
            OptionDropdown { objectName: "selectionFirearmOne"; control: firearmOne.firearmDropdown; label: qsTrId("COMPETE.YOUR_FIREARM"); Layout.fillWidth: true }
            Label {
                text: opponents.hasSelection ? qsTrId("COMPETE.FIREARM_OF").arg(opponents.selectedName) : qsTrId("COMPETE.OPPONENT_FIREARM")
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            OptionDropdown { objectName: "selectionFirearmTwo"; control: firearmTwo.firearmDropdown; label: qsTrId("COMPETE.OPPONENT_FIREARM"); Layout.fillWidth: true }
            Label {
                visible: !selection.canStart
                text: qsTrId("COMPETE.SELECTION_HINT")
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    PrimaryButton {
        id: start
        objectName: "selectionStart"
        text: qsTrId("COMPETE.START_MATCH")
        iconName: "play_arrow"
        enabled: selection.canStart
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onClicked: selection.MoveToCalibration()
    }
}
