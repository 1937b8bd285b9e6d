import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social

// The rows of a find-friends list: the follow-all row over the suggestions, the prompt that
// stands in for them (the Facebook banner, the contacts being searched, contacts that cannot or
// may not be read), and one row per user found.
ColumnLayout {
    id: list
    required property FindFriendsController controller
    // What the list says when it has no one to show.
    property string emptyTitle: qsTrId("PEOPLE.FIND_EMPTY_TITLE")
    property string emptyMessage: qsTrId("PEOPLE.FIND_EMPTY_MESSAGE")
    spacing: Theme.spacing

    readonly property var followAll: controller.followAll
    readonly property int prompt: controller.prompt

    RowLayout {
        objectName: "followAllRow"
        visible: list.followAll !== null && list.followAll.shown
        spacing: Theme.gap
        Layout.fillWidth: true
        Label {
            objectName: "followAllLabel"
            text: list.followAll ? list.followAll.label : ""
            font.weight: Font.DemiBold
            // Beside the button's height there is room for a second line on a narrow phone.
            maximumLineCount: 2
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.preferredHeight: followAllButton.implicitHeight
        }
        PrimaryButton {
            id: followAllButton
            objectName: "followAllButton"
            text: qsTrId("PEOPLE.FOLLOW_ALL")
            iconName: "group_add"
            enabled: list.followAll !== null && list.followAll.ready
            onClicked: list.followAll.Click()
        }
    }

    Card {
        objectName: "facebookBanner"
        visible: list.prompt === FindFriendsController.FacebookBanner
        Layout.fillWidth: true
        implicitHeight: banner.implicitHeight + 2 * padding
        ColumnLayout {
            id: banner
            width: parent.width
            spacing: Theme.gap
            Label { text: qsTrId("PEOPLE.FACEBOOK_BANNER_TITLE"); font.pixelSize: Theme.fontTitle; font.weight: Font.DemiBold; Layout.fillWidth: true }
            Label { text: qsTrId("PEOPLE.FACEBOOK_BANNER_MESSAGE"); color: Theme.textMuted; Layout.fillWidth: true }
            PrimaryButton {
                objectName: "facebookConnect"
                text: qsTrId("PEOPLE.FACEBOOK_CONNECT")
                enabled: !list.controller.busy
                Layout.fillWidth: true
                onClicked: list.controller.LoginToFacebook()
            }
        }
    }
    ListState {
        objectName: "contactsSearching"
        visible: list.prompt === FindFriendsController.ContactsSearching || list.controller.busy
        kind: ListState.Kind.Loading
        title: qsTrId("PEOPLE.CONTACTS_SEARCHING")
        Layout.fillWidth: true
        Layout.topMargin: Theme.margin
    }
    ListState {
        objectName: "contactsUnsupported"
        visible: list.prompt === FindFriendsController.ContactsUnsupported
        iconName: "contacts"
        title: qsTrId("PEOPLE.CONTACTS_UNSUPPORTED_TITLE")
        message: qsTrId("PEOPLE.CONTACTS_UNSUPPORTED_MESSAGE")
        Layout.fillWidth: true
        Layout.topMargin: Theme.margin
    }
    ListState {
        objectName: "contactsDenied"
        visible: list.prompt === FindFriendsController.ContactsPermissionDenied
        iconName: "contacts"
        title: qsTrId("PEOPLE.CONTACTS_DENIED_TITLE")
        message: qsTrId("PEOPLE.CONTACTS_DENIED_MESSAGE")
        actionText: qsTrId("PEOPLE.CONTACTS_ALLOW")
        Layout.fillWidth: true
        Layout.topMargin: Theme.margin
        onAction: list.controller.RequestContactsPermission()
    }
    ListState {
        objectName: "findFriendsEmpty"
        visible: list.prompt === FindFriendsController.NoPrompt && !list.controller.busy && list.controller.rowCount === 0
        iconName: "person_search"
        title: list.emptyTitle
        message: list.emptyMessage
        Layout.fillWidth: true
        Layout.topMargin: Theme.margin
    }

    Repeater {
        model: list.controller.rows
        delegate: FollowSuggestionRow {
            required property FollowSuggestion modelData
            required property int index
            suggestion: modelData
            first: index === 0
            Layout.fillWidth: true
        }
    }
}
