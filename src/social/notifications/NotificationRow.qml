import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts

// One notification: the sender's picture, the message and its date, an unread mark and the
// button of its kind. Tapping the row opens the sender's profile.
Item {
    id: rowItem
    property var row
    property string buttonName
    implicitHeight: Math.max(Theme.touch * 1.25, content.implicitHeight) + 2 * Theme.gap

    ProfilePictureDisplay {
        id: picture
        onActiveChanged: if (active && rowItem.row) ConfigureWithID(rowItem.row.senderID)
    }

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Theme.raisedPressed : rowItem.row && rowItem.row.unread ? Theme.surface : Theme.ground
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: rowItem.row.ShowProfile()
    }
    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing

        Rectangle {
            objectName: "unreadMarker"
            implicitWidth: Theme.dot
            implicitHeight: Theme.dot
            radius: Theme.dot / 2
            color: Theme.accent
            opacity: rowItem.row && rowItem.row.unread ? 1 : 0
            Accessible.role: Accessible.StaticText
            Accessible.name: opacity > 0 ? qsTrId("NOTIFICATIONS.UNREAD") : ""
        }
        ProfilePictureView {
            picture: picture.picture
            hasPicture: picture.hasPicture
            ready: picture.isReady
        }
        // The button sits under the message, so that the message keeps the row's whole width even
        // on a narrow phone and beside a long name.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                text: rowItem.row ? rowItem.row.message : ""
                maximumLineCount: 6
                Layout.fillWidth: true
            }
            Label {
                text: rowItem.row ? rowItem.row.date : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                maximumLineCount: 2
                Layout.fillWidth: true
            }
            // The request once accepted: a quiet confirmation where its button was.
            Row {
                visible: rowItem.row && rowItem.row.accepted
                Layout.topMargin: Theme.spacing / 2
                spacing: Theme.spacing / 2
                Icon { name: "check_circle"; color: Theme.success; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    objectName: rowItem.row && rowItem.row.accepted ? rowItem.buttonName : ""
                    text: rowItem.row ? rowItem.row.buttonText : ""
                    color: Theme.success
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            ButtonBase {
                id: action
                objectName: rowItem.buttonName
                visible: rowItem.row && rowItem.row.buttonShown && !rowItem.row.accepted
                Layout.topMargin: Theme.spacing / 2
                text: rowItem.row ? rowItem.row.buttonText : ""
                enabled: rowItem.row && rowItem.row.buttonEnabled
                fill: rowItem.row && rowItem.row.accepts ? Theme.accent : Theme.raised
                fillHover: rowItem.row && rowItem.row.accepts ? Theme.accentHover : Theme.raisedHover
                fillPressed: rowItem.row && rowItem.row.accepts ? Theme.accentPressed : Theme.raisedPressed
                ink: rowItem.row && rowItem.row.accepts ? Theme.accentInk : Theme.text
                implicitWidth: Math.max(Theme.touch * 2, contentItem.implicitWidth + leftPadding + rightPadding)
                onClicked: rowItem.row.Click()
            }
        }
    }
    // The row's first look, until the sender is known.
    Rectangle {
        anchors.fill: parent
        visible: rowItem.row && rowItem.row.loading
        color: Theme.ground
        Spinner { anchors.centerIn: parent; size: Theme.iconSize }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }
}
