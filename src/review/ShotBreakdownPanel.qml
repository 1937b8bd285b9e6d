import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// The shots of one result over its picture; the chosen shot is marked by a spotlight.
Rectangle {
    id: panel
    objectName: "shotBreakdownPanel"
    readonly property ShotBreakdownScreen screen: breakdown
    color: Theme.ground
    visible: false

    ShotBreakdownScreen {
        id: breakdown
        spotlight: spot.controller
        imageComponentWidth: picture.width
        timeFormat: qsTrId("REVIEW.TIME_FORMAT")
    }
    BackButtonHandler { enabled: panel.visible; onBack: breakdown.Close() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ScreenHeader {
            title: breakdown.header
            showBack: true
            Layout.fillWidth: true
            onBack: breakdown.Close()
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + 2 * Theme.margin
            clip: true
            ColumnLayout {
                id: column
                x: Theme.margin
                y: Theme.margin
                width: flick.width - 2 * Theme.margin
                spacing: Theme.gap
                Rectangle {
                    objectName: "breakdownPicture"
                    Layout.fillWidth: true
                    Layout.preferredHeight: breakdown.imageMinimumHeight > 0 ? breakdown.imageMinimumHeight : width * 0.75
                    color: Theme.surface
                    radius: Theme.radiusSmall
                    clip: true
                    PictureView {
                        id: picture
                        anchors.fill: parent
                        picture: breakdown.image
                    }
                    Spinner {
                        anchors.centerIn: parent
                        visible: !picture.hasPicture
                    }
                    Spotlight { id: spot; objectName: "spotlight" }
                }
                Card {
                    Layout.fillWidth: true
                    padding: Theme.spacing
                    ColumnLayout {
                        width: parent.width
                        spacing: 0
                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.touch * 0.75
                            Repeater {
                                model: [
                                    { text: qsTrId("REVIEW.COLUMN_ROUND"), fill: false, width: Theme.touch, align: Text.AlignHCenter },
                                    { text: qsTrId("REVIEW.COLUMN_SCORE"), fill: true, width: 0, align: Text.AlignHCenter },
                                    { text: qsTrId("REVIEW.COLUMN_TIME"), fill: false, width: Theme.touch * 2, align: Text.AlignRight }
                                ]
                                delegate: Label {
                                    required property var modelData
                                    text: modelData.text
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontCaption
                                    horizontalAlignment: modelData.align
                                    Layout.fillWidth: modelData.fill
                                    Layout.preferredWidth: modelData.width
                                    Layout.rightMargin: modelData.fill ? 0 : Theme.spacing
                                }
                            }
                        }
                        Repeater {
                            model: breakdown.rows
                            delegate: ShotBreakdownRowView {
                                required property ShotBreakdownRow modelData
                                required property int index
                                objectName: "breakdownRow" + index
                                row: modelData
                                Layout.fillWidth: true
                            }
                        }
                        Label {
                            visible: breakdown.rows.length === 0
                            text: qsTrId("REVIEW.NO_SHOTS")
                            color: Theme.textMuted
                            horizontalAlignment: Text.AlignHCenter
                            Layout.fillWidth: true
                            Layout.margins: Theme.gap
                        }
                    }
                }
            }
        }
    }
}
