import QtQuick
import Quorvalen.Ui
import Quorvalen.Social

// The unread count, for the corner of a button that opens the notifications.
Item {
    implicitWidth: badge.implicitWidth
    implicitHeight: badge.implicitHeight
    NotificationCounter { id: unread }
    Badge {
        id: badge
        objectName: "notificationBadge"
        anchors.fill: parent
        text: unread.shown ? unread.text : ""
    }
}
