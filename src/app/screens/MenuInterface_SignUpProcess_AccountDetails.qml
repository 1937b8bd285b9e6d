import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Social
import Quorvalen.Ui

// The account details after sign-up: kits, firearms, picture, people to follow and the tutorial.
Screen {
    id: screen

    SystemSelect { id: kits }
    SignUpFirearm { id: firearms }
    SignUpDetailsUIFlow {
        id: flow
        systemSelect: kits
        firearmController: firearms
        profilePictureButton: picture.button
    }

    WizardFrame {
        title: qsTrId("DETAILS.TITLE")
        currentStep: flow.currentStep
        stepCount: flow.stepCount
        progressValue: flow.progressValue
        progressText: flow.progressText
        nextText: flow.currentStep === SignUpDetailsUIFlow.Tutorial ? qsTrId("DETAILS.TUTORIAL_YES") : qsTrId("NEXT.BUTTON.NEXT")
        nextEnabled: flow.nextEnabled
        onNext: flow.TryNextStep()
        onBack: flow.PreviousStep()
        footer: SecondaryButton {
            objectName: "detailsSkip"
            visible: flow.skipVisible
            text: flow.currentStep === SignUpDetailsUIFlow.Tutorial ? qsTrId("DETAILS.TUTORIAL_NO") : qsTrId("DETAILS.SKIP")
            Layout.fillWidth: true
            onClicked: flow.SkipStep()
        }

        // The kits.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("DETAILS.KIT_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("DETAILS.KIT_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            Repeater {
                model: [
                    { name: "detailsKitSingle", icon: "adjust", title: qsTrId("PROFILE.KIT_SINGLE"), pro: false },
                    { name: "detailsKitBoard", icon: "apps", title: qsTrId("PROFILE.KIT_BOARD"), pro: true }
                ]
                delegate: ButtonBase {
                    id: kit
                    required property var modelData
                    readonly property bool on: modelData.pro ? kits.proToggle : kits.standardToggle
                    objectName: modelData.name
                    text: modelData.title
                    iconName: on ? "check_box" : "check_box_outline_blank"
                    outline: on ? Theme.accent : Theme.line
                    Accessible.role: Accessible.CheckBox
                    Accessible.checked: on
                    Layout.fillWidth: true
                    onClicked: {
                        if (modelData.pro)
                            kits.proToggle = !kits.proToggle
                        else
                            kits.standardToggle = !kits.standardToggle
                    }
                }
            }
        }
        // The firearms.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("DETAILS.FIREARM_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("DETAILS.FIREARM_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            Repeater {
                model: firearms.rows
                delegate: FirearmRow {
                    required property var modelData
                    gun: modelData
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                InputField {
                    id: newFirearm
                    objectName: "detailsFirearmName"
                    placeholderText: firearms.placeholder
                    maximumLength: 40
                    Layout.fillWidth: true
                    onAccepted: { firearms.AddFirearm(text); clear() }
                }
                IconButton {
                    objectName: "detailsAddFirearm"
                    iconName: "add"
                    ink: Theme.accent
                    label: qsTrId("PROFILE.ADD_FIREARM_TITLE")
                    onClicked: { firearms.AddFirearm(newFirearm.text); newFirearm.clear() }
                }
            }
        }
        // The picture.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("DETAILS.PICTURE_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("DETAILS.PICTURE_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            ProfilePictureUpload { id: picture; Layout.fillWidth: true }
        }
        // People to follow: the users among the phone's contacts.
        ColumnLayout {
            objectName: "detailsSuggestions"
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("DETAILS.SUGGESTIONS_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            FindFriendsController {
                id: suggestions
                mode: FindFriendsController.Contacts
                onProfileRequested: userID => overlays.openProfile(userID)
            }
            FindFriendsList {
                controller: suggestions
                emptyTitle: qsTrId("DETAILS.SUGGESTIONS_EMPTY_TITLE")
                emptyMessage: qsTrId("DETAILS.SUGGESTIONS_EMPTY_MESSAGE")
                Layout.fillWidth: true
            }
        }
        // The tutorial.
        ColumnLayout {
            objectName: "detailsTutorial"
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("DETAILS.TUTORIAL_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("DETAILS.TUTORIAL_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            Icon { name: "play_circle_outline"; size: Theme.iconSize * 4; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
        }
    }

    SocialOverlays { id: overlays; anchors.fill: parent; z: 10 }
}
