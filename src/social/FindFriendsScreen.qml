import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social

// Finding people to follow, over the feed: a search by name or phone number, and without a
// search, suggestions from Facebook friends or from the address book.
SocialOverlay {
    id: screen
    objectName: "findFriendsScreen"
    title: qsTrId("PEOPLE.FIND_FRIENDS")

    // One source of suggestions, marked while it is the one shown.
    component ModeButton: ButtonBase {
        property int mode
        property FindFriendsController controller
        readonly property bool on: controller.mode === mode
        outline: on ? Theme.accent : Theme.line
        fill: on ? Theme.raisedPressed : Theme.raised
        Accessible.role: Accessible.RadioButton
        Accessible.checked: on
        Layout.fillWidth: true
        onClicked: controller.SetSearchMode(mode)
    }

    FindFriendsController {
        id: finder
        searchText: search.text
        onProfileRequested: userID => screen.overlays.openProfile(userID)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: Theme.gap

            InputField {
                id: search
                objectName: "findFriendsSearch"
                placeholderText: qsTrId("PEOPLE.FIND_SEARCH_HINT")
                inputMethodHints: Qt.ImhNoPredictiveText
                Layout.fillWidth: true
            }
            RowLayout {
                objectName: "findFriendsModes"
                visible: search.text.trim() === "" && finder.facebookAvailable
                spacing: Theme.spacing
                Layout.fillWidth: true
                ModeButton {
                    objectName: "findFriendsFacebook"
                    controller: finder
                    mode: FindFriendsController.Facebook
                    text: qsTrId("PEOPLE.MODE_FACEBOOK")
                    iconName: "thumb_up"
                }
                ModeButton {
                    objectName: "findFriendsContacts"
                    controller: finder
                    mode: FindFriendsController.Contacts
                    text: qsTrId("PEOPLE.MODE_CONTACTS")
                    iconName: "contacts"
                }
            }
            FindFriendsList {
                controller: finder
                Layout.fillWidth: true
            }
        }
    }
}
