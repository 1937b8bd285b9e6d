pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social

// Feed: the runs of those the user follows, or the user's own posts; a post opens its comments and
// its poster's profile over the tab. A guest sees what an account would give, and the way to one.
TabScreen {
    id: tab
    objectName: "feedScreen"
    title: qsTrId("TAB.FEED")
    readonly property bool guest: following.controller.checked && !following.controller.hasTable
    trailing: [
        IconButton {
            objectName: "findFriendsButton"
            visible: !tab.guest
            iconName: "person_add"
            label: qsTrId("PEOPLE.FIND_FRIENDS")
            onClicked: overlays.openFindFriends()
        },
        IconButton {
            objectName: "notificationsButton"
            visible: !tab.guest
            iconName: "notifications_none"
            label: qsTrId("NOTIFICATIONS.OPEN")
            onClicked: overlays.openNotifications()
            NotificationBadge { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: Theme.spacing / 2 }
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        visible: !tab.guest

        ToggleGroup { id: pages }
        RowLayout {
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Repeater {
                model: [
                    { name: "followingFeed", text: qsTrId("FEED.FOLLOWING") },
                    { name: "ownPosts", text: qsTrId("FEED.MY_POSTS") }
                ]
                delegate: ChoiceToggle {
                    id: choice
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    group: pages
                    text: modelData.text
                    toggle.isOn: feeds.currentIndex === index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: feeds.currentIndex = choice.index
                }
            }
        }

        StackLayout {
            id: feeds
            Layout.fillWidth: true
            Layout.fillHeight: true
            FeedList {
                id: following
                objectName: "followingList"
                source: FeedController.Following
                overlays: overlays
                emptyTitle: qsTrId("FEED.EMPTY_TITLE")
                emptyMessage: qsTrId("FEED.FOLLOWING_EMPTY_MESSAGE")
            }
            FeedList {
                objectName: "ownPostsList"
                source: FeedController.Personal
                overlays: overlays
                emptyTitle: qsTrId("FEED.MY_POSTS_EMPTY_TITLE")
                emptyMessage: qsTrId("FEED.MY_POSTS_EMPTY_MESSAGE")
            }
        }
    }

    EmptyFeedPrompt {
        objectName: "guestPrompt"
        visible: tab.guest
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.listHeight * 1.2)
        iconName: "group"
        title: qsTrId("FEED.GUEST_TITLE")
        message: qsTrId("FEED.GUEST_MESSAGE")
        buttonText: qsTrId("FEED.GUEST_SIGN_UP")
        onClicked: UIManager.LogoutAndSignUp()
    }

    SocialOverlays {
        id: overlays
        parent: tab
        anchors.fill: parent
    }
}
