import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts
import Quorvalen.Social

// One found user: picture, name and follow button; a tap on the row opens their profile.
Item {
    id: row
    property FollowSuggestion suggestion
    // The row may outlive its suggestion for a moment while the list is made anew.
    readonly property bool loading: suggestion ? suggestion.loading : true
    readonly property string name: suggestion ? suggestion.name : ""
    readonly property var pictureDisplay: suggestion ? suggestion.picture : null
    property bool first: false
    objectName: "suggestion_" + (suggestion ? suggestion.userID : "")
    implicitHeight: Math.max(Theme.touch, content.implicitHeight) + 2 * Theme.spacing

    TapHandler { onTapped: if (row.suggestion) row.suggestion.ShowProfile() }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
        ProfilePictureView {
            implicitWidth: Theme.touch
            picture: row.pictureDisplay ? row.pictureDisplay.picture : null
            hasPicture: row.pictureDisplay ? row.pictureDisplay.hasPicture : false
            ready: row.pictureDisplay ? row.pictureDisplay.isReady : false
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            Label {
                objectName: "suggestionName"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                visible: !row.loading || text !== ""
                maximumLineCount: 2
                font.weight: Font.DemiBold
            }
            Rectangle {
                visible: row.loading && row.name === ""
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.6
                height: Theme.fontBody
                radius: height / 2
                color: Theme.raised
            }
        }
        FollowButton {
            objectName: "suggestionFollow_" + (row.suggestion ? row.suggestion.userID : "")
            control: row.suggestion ? row.suggestion.followButton : null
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
