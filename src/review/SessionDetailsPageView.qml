import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// One result page: the shooter, the sub-session's name, settings and date, distance and average
// score, its picture (tap it for the shot breakdown), the charts button, and saving and sharing.
Item {
    id: root
    required property SessionDetailsPage page
    readonly property SessionDetailsDisplay display: page.display
    implicitHeight: content.implicitHeight + 2 * Theme.margin

    Component.onCompleted: page.Attach(root)
    Binding { target: root.display; property: "imageAreaWidth"; value: pictureArea.width }

    ColumnLayout {
        id: content
        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * Theme.margin
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Rectangle {
                Layout.preferredWidth: Theme.touch
                Layout.preferredHeight: Theme.touch
                radius: width / 2
                color: Theme.raised
                clip: true
                PictureView {
                    anchors.fill: parent
                    picture: root.display.userImage
                }
                Icon {
                    anchors.centerIn: parent
                    visible: !root.display.hasUserImage
                    name: "person"
                    color: Theme.textMuted
                }
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Label {
                    objectName: "pageUserName"
                    text: root.display.userName
                    font.weight: Font.DemiBold
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "pageDate"
                    text: root.display.date
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    Layout.fillWidth: true
                }
            }
        }

        Card {
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing
                Label {
                    objectName: "pageSessionName"
                    text: root.display.sessionName
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "pageDetails"
                    text: root.display.details
                    color: Theme.textMuted
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Repeater {
                        model: [
                            { name: "pageDistance", title: qsTrId("REVIEW.DISTANCE"), value: root.display.distanceValue, unit: root.display.distanceUnit },
                            { name: "pageScore", title: qsTrId("REVIEW.AVERAGE_SCORE_TITLE"), value: root.display.score, unit: "" }
                        ]
                        delegate: ColumnLayout {
                            id: stat
                            required property var modelData
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Label {
                                text: stat.modelData.title
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                                Layout.fillWidth: true
                            }
                            Row {
                                spacing: Theme.spacing / 2
                                Label {
                                    objectName: stat.modelData.name
                                    text: stat.modelData.value
                                    font.pixelSize: Theme.fontHeadline
                                    font.weight: Font.Bold
                                    wrapMode: Text.NoWrap
                                }
                                Label {
                                    anchors.baseline: parent.children[0].baseline
                                    text: stat.modelData.unit
                                    color: Theme.textMuted
                                    wrapMode: Text.NoWrap
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: pictureArea
            objectName: "pagePicture"
            Layout.fillWidth: true
            // The picture keeps its aspect at whatever width the page gets.
            Layout.preferredHeight: root.display.pictureRatio > 0 ? width / root.display.pictureRatio : width * 0.75
            color: Theme.surface
            radius: Theme.radiusSmall
            clip: true
            PictureView {
                anchors.fill: parent
                picture: root.display.sessionImage
            }
            Label {
                anchors.centerIn: parent
                visible: !root.display.loading && root.display.pictureRatio === 0
                text: qsTrId("REVIEW.NO_PICTURE")
                color: Theme.textMuted
            }
            MouseArea {
                objectName: "openBreakdown"
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("REVIEW.OPEN_BREAKDOWN")
                onClicked: root.display.HandleClick()
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacing
                width: hint.implicitWidth + 2 * Theme.spacing
                height: hint.implicitHeight + Theme.spacing
                radius: height / 2
                color: Theme.scrim
                visible: root.display.pictureRatio > 0
                Label {
                    id: hint
                    anchors.centerIn: parent
                    text: qsTrId("REVIEW.TAP_FOR_SHOTS")
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.NoWrap
                }
            }
            // The page loads until the shooter and the picture have both answered.
            Rectangle {
                anchors.fill: parent
                color: Theme.surface
                opacity: root.display.loading ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: Theme.normal } }
                Spinner { anchors.centerIn: parent }
            }
        }

        PrimaryButton {
            objectName: "openCharts"
            visible: root.page.chartsButtonVisible
            iconName: "show_chart"
            text: qsTrId("REVIEW.CHARTS")
            Layout.fillWidth: true
            onClicked: root.page.PressCharts()
        }
        SessionPictureActions {
            result: root.display.record
            Layout.fillWidth: true
        }
    }
}
