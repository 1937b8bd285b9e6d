import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// First launch: the language, three pages on what the app does, and the way in.
Screen {
    id: screen

    Item {
        id: languagePart
        anchors.fill: parent
        LanguagePage {
            id: languagePage
            tweener: languageFade
            // The pages were laid out while hidden, which can leave the view on any of them.
            onContinued: { languagePart.visible = false; introPart.visible = true; pages.setCurrentIndex(0) }
        }
        AlphaTweener { id: languageFade; item: languageColumn; duration: 0.2 }
        LanguageDropdown { id: languages }

        ColumnLayout {
            id: languageColumn
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap
            Item { Layout.fillHeight: true }
            Icon { name: "translate"; size: 48; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
            Label {
                text: qsTrId("LANDING.LANGUAGE_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            // Delegates read the screen's objects by id, which the linter cannot follow into them.
            // qmllint disable unqualified
            Repeater {
                model: languages.options
                ButtonBase {
                    required property string modelData
                    required property int index
                    objectName: "language_" + index
                    text: modelData
                    Layout.fillWidth: true
                    fill: index === languages.currentIndex ? Theme.raisedPressed : Theme.raised
                    outline: index === languages.currentIndex ? Theme.accent : Theme.line
                    iconName: index === languages.currentIndex ? "check" : ""
                    onClicked: languages.OnValueChanged(index)
                }
            }
            // qmllint enable unqualified
            Item { Layout.fillHeight: true }
            PrimaryButton {
                objectName: "languageContinue"
                text: qsTrId("COMMON.CONTINUE")
                Layout.fillWidth: true
                onClicked: languagePage.Continue()
            }
        }
    }

    ColumnLayout {
        id: introPart
        visible: false
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        Basic.SwipeView {
            id: pages
            objectName: "introPages"
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            // qmllint disable unqualified
            Repeater {
                model: [
                    { picture: "../icons/intro-target.svg", title: qsTrId("LANDING.INTRO1_TITLE"), text: qsTrId("LANDING.INTRO1_TEXT") },
                    { picture: "../icons/intro-phone.svg", title: qsTrId("LANDING.INTRO2_TITLE"), text: qsTrId("LANDING.INTRO2_TEXT") },
                    { picture: "../icons/intro-progress.svg", title: qsTrId("LANDING.INTRO3_TITLE"), text: qsTrId("LANDING.INTRO3_TEXT") }
                ]
                ColumnLayout {
                    id: page
                    required property var modelData
                    spacing: Theme.gap
                    Item { Layout.fillHeight: true }
                    Image {
                        source: page.modelData.picture
                        sourceSize.width: Math.min(screen.width - 2 * Theme.margin, 320)
                        Layout.alignment: Qt.AlignHCenter
                        fillMode: Image.PreserveAspectFit
                        Accessible.ignored: true
                    }
                    Label {
                        text: page.modelData.title
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        Layout.fillWidth: true
                    }
                    Label {
                        text: page.modelData.text
                        color: Theme.textMuted
                        horizontalAlignment: Text.AlignHCenter
                        Layout.fillWidth: true
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
        // qmllint enable unqualified
        Row {
            spacing: Theme.spacing
            Layout.alignment: Qt.AlignHCenter
            // qmllint disable unqualified
            Repeater {
                model: pages.count
                Rectangle {
                    required property int index
                    width: index === pages.currentIndex ? 24 : 8
                    height: 8
                    radius: 4
                    color: index === pages.currentIndex ? Theme.accent : Theme.line
                    Behavior on width { NumberAnimation { duration: Theme.fast } }
                }
            }
        }
        // qmllint enable unqualified
        PrimaryButton {
            objectName: "introNext"
            visible: pages.currentIndex < pages.count - 1
            text: qsTrId("COMMON.NEXT")
            Layout.fillWidth: true
            onClicked: pages.incrementCurrentIndex()
        }
        // The way in: an account, the providers, or a guest whose data stays on this phone.
        ColumnLayout {
            objectName: "landingWaysIn"
            visible: pages.currentIndex === pages.count - 1
            spacing: Theme.spacing
            Layout.fillWidth: true
            PrimaryButton {
                objectName: "createAccount"
                text: qsTrId("LANDING.CREATE_ACCOUNT")
                Layout.fillWidth: true
                onClicked: UIManager.LoadUIScreen("MenuInterface_SignUpProcess", null, false)
            }
            SecondaryButton {
                objectName: "signIn"
                text: qsTrId("LANDING.SIGN_IN")
                Layout.fillWidth: true
                onClicked: UIManager.LoadUIScreen("MenuInterface_Login", null, false)
            }
            ProviderButtons { Layout.fillWidth: true }
            ButtonBase {
                objectName: "continueAsGuest"
                text: qsTrId("LANDING.CONTINUE_AS_GUEST")
                fill: "transparent"
                ink: Theme.accent
                Layout.fillWidth: true
                onClicked: UIManager.LoginTransition(null, true, false)
            }
            Label {
                text: qsTrId("LANDING.GUEST_NOTE")
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
