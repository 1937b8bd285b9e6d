import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Review
import Quorvalen.Ui

// The compete records: the longest runs of tens and the fastest shots, best first, by player.
Item {
    id: page

    Basic.ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true
        ColumnLayout {
            x: Theme.margin
            width: scroll.availableWidth - 2 * Theme.margin
            spacing: Theme.gap
            Repeater {
                model: [
                    { name: "tens", type: 0, title: qsTrId("COMPETE.RECORDS.TENS"), format: "COMPETE.RECORDS.TENS_FORMAT", icon: "gps_fixed" },
                    { name: "fastest", type: 1, title: qsTrId("COMPETE.RECORDS.FASTEST"), format: "COMPETE.RECORDS.FASTEST_FORMAT", icon: "bolt" }
                ]
                Card {
                    id: table
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing
                    RecordsDisplayController { id: records; type: table.modelData.type; valueFormat: table.modelData.format }
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        RowLayout {
                            spacing: Theme.spacing
                            Layout.fillWidth: true
                            Icon { name: table.modelData.icon; color: Theme.medalGold }
                            Label { text: table.modelData.title; font.weight: Font.Bold; Layout.fillWidth: true }
                        }
                        Label {
                            visible: records.loaded && records.rows.length === 0
                            text: qsTrId("COMPETE.RECORDS.NONE")
                            color: Theme.textMuted
                            Layout.fillWidth: true
                        }
                        // The rows read their table by id, which the linter cannot follow.
                        // qmllint disable unqualified
                        Repeater {
                            model: records.rows
                            RowLayout {
                                id: recordRow
                                required property var modelData
                                required property int index
                                Layout.fillWidth: true
                                spacing: Theme.spacing
                                Label { text: (recordRow.index + 1) + "."; color: Theme.textMuted; Layout.preferredWidth: Theme.gap * 1.5 }
                                Label {
                                    objectName: table.modelData.name + "Player_" + recordRow.index
                                    text: recordRow.modelData.player
                                    wrapMode: Text.NoWrap
                                    Layout.fillWidth: true
                                }
                                Label {
                                    objectName: table.modelData.name + "Value_" + recordRow.index
                                    text: recordRow.modelData.value
                                    font.weight: Font.DemiBold
                                    wrapMode: Text.NoWrap
                                }
                            }
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }
    }
}
