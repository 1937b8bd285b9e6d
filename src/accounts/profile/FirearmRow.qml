import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts

// One firearm: its number, name and last sighting; sight it in, or delete it.
Rectangle {
    id: row
    required property GunRowController gun
    required property int index
    objectName: "firearmRow_" + index
    implicitHeight: Math.max(Theme.touch + Theme.spacing, content.implicitHeight + 2 * Theme.spacing)
    radius: Theme.radiusSmall
    color: Theme.surface

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing
        Label {
            text: row.gun ? row.gun.numberText : ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            Layout.preferredWidth: Theme.iconSize
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Label {
                objectName: "firearmName_" + row.index
                text: row.gun ? row.gun.nameText : ""
                font.weight: Font.DemiBold
                // Beside its two buttons a long name on a narrow phone needs up to four lines.
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 4
                Layout.fillWidth: true
            }
            Label {
                objectName: "firearmSighted_" + row.index
                text: row.gun ? row.gun.lastSightedText : ""
                color: row.gun && row.gun.sighted ? Theme.success : Theme.textMuted
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        IconButton {
            objectName: "sightFirearm_" + row.index
            iconName: "gps_fixed"
            ink: Theme.accent
            label: qsTrId("PROFILE.SIGHT_IN")
            onClicked: row.gun.NewSighting()
        }
        IconButton {
            objectName: "deleteFirearm_" + row.index
            iconName: "delete_outline"
            enabled: row.gun ? row.gun.deletable : false
            ink: enabled ? Theme.text : Theme.textDisabled
            label: qsTrId("PROFILE.DELETE_FIREARM")
            onClicked: row.gun.DeleteSelf()
        }
    }
}
