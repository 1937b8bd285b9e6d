import QtQuick
import Quorvalen.Ui
import Quorvalen.Social

// The signed-in user's notifications, newest at the top. A row opens its sender's profile; its
// button accepts a follow request or opens the post that was commented on.
SocialOverlay {
    id: screen
    objectName: "notificationsScreen"
    title: qsTrId("NOTIFICATIONS.TITLE")

    NotificationController {
        id: controller
        onOpenProfile: (userID) => screen.overlays.openProfile(userID)
        onOpenPost: (post) => screen.overlays.openComments(post)
    }

    ListView {
        id: list
        objectName: "notificationList"
        anchors.fill: parent
        clip: true
        model: controller.rows
        boundsBehavior: Flickable.StopAtBounds
        delegate: NotificationRow {
            required property var entry
            required property int index
            objectName: "notificationRow" + index
            width: ListView.view.width
            row: entry
            buttonName: "notificationButton" + index
        }
    }
    ListState {
        objectName: controller.ready ? "notificationsEmpty" : "notificationsLoading"
        visible: !controller.ready || controller.rowCount === 0
        kind: controller.ready ? ListState.Kind.Empty : ListState.Kind.Loading
        iconName: "notifications_none"
        title: controller.ready ? qsTrId("NOTIFICATIONS.EMPTY_TITLE") : ""
        message: controller.ready ? qsTrId("NOTIFICATIONS.EMPTY_MESSAGE") : ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
    }
    // While the commented post is looked up.
    Rectangle {
        anchors.fill: parent
        visible: controller.loadingPost
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: {} }
        Spinner { anchors.centerIn: parent }
    }
}
