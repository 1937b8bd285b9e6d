import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts
import Quorvalen.Social

// Another user's profile, over the screen that opened it: who they are, how many follow them and
// whom they follow, the follow button, and their posts where their profile lets us see them.
SocialOverlay {
    id: screen
    objectName: "profileScreen"
    property string userID
    title: summary.name

    // A count under its name; a dash until the counts have arrived.
    component Count: ColumnLayout {
        property int value
        property string label
        property bool loading: false
        spacing: 0
        Label {
            objectName: parent.objectName + "Value"
            text: parent.loading ? "–" : parent.value
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            Layout.fillWidth: true
        }
        Label { text: parent.label; color: Theme.textMuted; maximumLineCount: 1; Layout.fillWidth: true }
    }

    ProfileSummary { id: summary }
    ProfileScreenController {
        id: controller
        summary: summary
        feed: posts.controller
        userID: screen.userID
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Card {
            objectName: "profileSummary"
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            implicitHeight: summaryColumn.implicitHeight + 2 * padding

            ColumnLayout {
                id: summaryColumn
                width: parent.width
                spacing: Theme.gap
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    ProfilePictureView {
                        objectName: "profileSummaryPicture"
                        picture: summary.picture.picture
                        hasPicture: summary.picture.hasPicture
                        ready: summary.picture.isReady
                    }
                    Label {
                        objectName: "profileSummaryName"
                        text: summary.name
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.DemiBold
                        maximumLineCount: 2
                        Layout.fillWidth: true
                    }
                }
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Count {
                        objectName: "profileFollowers"
                        value: summary.followers
                        loading: summary.loading
                        label: qsTrId("PEOPLE.FOLLOWERS")
                        Layout.fillWidth: true
                    }
                    Count {
                        objectName: "profileFollowing"
                        value: summary.following
                        loading: summary.loading
                        label: qsTrId("PEOPLE.FOLLOWING_COUNT")
                        Layout.fillWidth: true
                    }
                }
                FollowButton {
                    objectName: "profileFollowButton"
                    control: summary.followButton
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                anchors.centerIn: parent
                visible: controller.shown === ProfileScreenController.Waiting
            }
            FeedList {
                id: posts
                objectName: "profilePosts"
                anchors.fill: parent
                visible: controller.shown === ProfileScreenController.Posts
                source: FeedController.Managed
                overlays: screen.overlays
                emptyTitle: qsTrId("PEOPLE.PROFILE_NO_POSTS_TITLE")
                emptyMessage: qsTrId("PEOPLE.PROFILE_NO_POSTS_MESSAGE")
            }
            EmptyFeedPrompt {
                objectName: "profileAccessDenied"
                visible: controller.shown === ProfileScreenController.AccessDenied
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, Theme.listHeight * 1.2)
                iconName: "lock"
                title: qsTrId("PEOPLE.PROFILE_PRIVATE_TITLE")
                message: qsTrId("PEOPLE.PROFILE_PRIVATE_MESSAGE")
            }
        }
    }
}
