import QtQuick
import Quorvalen.Ui

// The overlays of the social screens, one over the other: another user's profile and a post's
// comments. Each opens over the one before, which is hidden (and so inactive) until the top one
// closes and it becomes active anew. An overlay reaches the host through its `overlays` property
// and leaves with `overlays.close(item)`; the back key closes the top one.
Item {
    id: host
    property var stack: []
    readonly property bool open: stack.length > 0
    readonly property var currentItem: open ? stack[stack.length - 1] : null

    function openProfile(userID) {
        return push(profileScreen, { userID: userID })
    }
    function openFindFriends() {
        return push(findFriendsScreen, {})
    }
    function openComments(post) {
        return push(commentScreen, { post: post })
    }
    function openNotifications() {
        return push(notificationsScreen, {})
    }
    function push(component, properties) {
        properties.overlays = host
        const item = component.createObject(host, properties)
        if (currentItem)
            currentItem.visible = false
        stack = stack.concat([item])
        return item
    }
    function close(item) {
        if (!item || item !== currentItem)
            return
        stack = stack.slice(0, stack.length - 1)
        item.visible = false
        item.destroy()
        if (currentItem)
            currentItem.visible = true
    }

    visible: open

    Component { id: profileScreen; ProfileScreen { anchors.fill: parent } }
    Component { id: commentScreen; CommentScreen { anchors.fill: parent } }
    Component { id: findFriendsScreen; FindFriendsScreen { anchors.fill: parent } }
    Component { id: notificationsScreen; NotificationsScreen { anchors.fill: parent } }

    BackButtonHandler {
        onBack: host.close(host.currentItem)
    }
}
