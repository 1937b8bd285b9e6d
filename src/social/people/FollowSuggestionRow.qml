import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts
import Quorvalen.Social

// One found user: picture, name and follow button; a tap on the row opens their profile.
Item {
    id: row
    property FollowSuggestion suggestion
    property bool first: false
    objectName: "suggestion_" + (suggestion ? suggestion.userID : "")
    implicitHeight: Math.max(Theme.touch, content.implicitHeight) + 2 * Theme.spacing

    TapHandler { onTapped: row.suggestion.ShowProfile() }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
        ProfilePictureView {
            implicitWidth: Theme.touch
            picture: row.suggestion.picture.picture
            hasPicture: row.suggestion.picture.hasPicture
            ready: row.suggestion.picture.isReady
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            Label {
                objectName: "suggestionName"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.suggestion.name
                visible: !row.suggestion.loading || text !== ""
                maximumLineCount: 2
                font.weight: Font.DemiBold
            }
            Rectangle {
                visible: row.suggestion.loading && row.suggestion.name === ""
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.6
                height: Theme.fontBody
                radius: height / 2
                color: Theme.raised
            }
        }
        FollowButton {
            objectName: "suggestionFollow_" + (row.suggestion ? row.suggestion.userID : "")
            control: row.suggestion.followButton
        }
    }
    // Rows are divided by a line over every one but the first.
    Rectangle {
        visible: !row.first
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.line
    }
}
