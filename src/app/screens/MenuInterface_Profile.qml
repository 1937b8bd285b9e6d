pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review
import Quorvalen.Accounts

// Profile: who shoots, the kits, the unit, the week's progress and the firearms; the tutorials;
// the settings.
TabScreen {
    id: screen
    title: qsTrId("TAB.PROFILE")

    ProfileController {
        id: profile
        progress: progress
        stringPopup: strings.controller
        boolPopup: question.controller
        onScrollToTop: profilePage.contentY = 0
        onOnPasswordChanged: {
            passwordCard.close()
            changed.ShowToastWithVariable(qsTrId("PROFILE.PASSWORD_CHANGED"))
        }
        onOnEmailChanged: {
            emailCard.close()
            changed.ShowToastWithVariable(qsTrId("PROFILE.EMAIL_CHANGED"))
        }
    }
    ProgressController { id: progress; progressChart: chart; weeksShown: 8 }
    LineChartController {
        id: chart
        chartObj: weekData
        xAxisTitle: ""
        yAxisTitle: ""
    }
    LineChartData { id: weekData }
    VideoContent { id: videoContent; item: tutorialPage }
    LanguageDropdown { id: languages }
    ShowToast { id: changed; longerToast: false }
    ShareTextButton { id: invite; androidStoreLink: profile.storeUrl }
    ProfilePictureDisplay { id: pictureDisplay; loadActiveUser: true; item: profilePage }
    ProfilePictureUploadButton {
        id: pictureUpload
        item: profilePage
        onUploadFinish: if (!pictureUpload.errorText) pictureDisplay.ConfigureWithURL(pictureUpload.PictureURL)
        onGuestClick: profile.StartGuestUpgrade()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        ToggleGroup { id: pages }
        RowLayout {
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Repeater {
                model: [
                    { name: "profilePage", text: qsTrId("PROFILE.PAGE_PROFILE") },
                    { name: "tutorialsPage", text: qsTrId("PROFILE.PAGE_TUTORIALS") },
                    { name: "settingsPage", text: qsTrId("PROFILE.PAGE_SETTINGS") }
                ]
                delegate: ChoiceToggle {
                    id: choice
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    group: pages
                    text: modelData.text
                    toggle.isOn: profile.page === index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: profile.page = choice.index
                }
            }
        }

        // The profile page.
        Flickable {
            id: profilePage
            objectName: "profileScroll"
            visible: profile.page === ProfileController.ProfilePage
            clip: true
            contentHeight: profileColumn.implicitHeight + Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                id: profileColumn
                x: Theme.margin
                width: profilePage.width - 2 * Theme.margin
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    ProfilePictureView {
                        objectName: "profilePicture"
                        // A picture just picked shows while it uploads; a failed one gives way to the stored one.
                        picture: pictureUpload.isUploading ? pictureUpload.picture : pictureDisplay.picture
                        hasPicture: pictureUpload.isUploading ? pictureUpload.hasPicture : pictureDisplay.hasPicture
                        ready: pictureUpload.isUploading || pictureDisplay.isReady
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId("PROFILE.PICTURE_CHANGE")
                        TapHandler { onTapped: pictureUpload.ButtonClickHandler() }
                        Rectangle {
                            objectName: "profilePictureProgress"
                            visible: pictureUpload.progressShown
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: Theme.spacing
                            height: Theme.dot / 2
                            radius: height / 2
                            color: Theme.raised
                            Rectangle { width: parent.width * pictureUpload.progress; height: parent.height; radius: parent.radius; color: Theme.accent }
                        }
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Label {
                            objectName: "profileName"
                            text: profile.userName
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "profilePictureError"
                            visible: text !== "" && !pictureUpload.isUploading
                            text: pictureUpload.errorText
                            color: Theme.danger
                            font.pixelSize: Theme.fontCaption
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "profileEmail"
                            visible: text !== ""
                            text: profile.email
                            color: Theme.textMuted
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                    }
                }

                Card {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: qsTrId("PROFILE.THIS_WEEK"); font.weight: Font.DemiBold; color: Theme.textMuted }
                        RowLayout {
                            spacing: Theme.margin
                            Layout.fillWidth: true
                            ColumnLayout {
                                spacing: 0
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Label { objectName: "weekShots"; text: progress.loaded ? progress.shotsFiredLabel : "–"; font.pixelSize: Theme.fontHeadline * 1.5; font.weight: Font.Black; Layout.fillWidth: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.fontTitle }
                                Label { text: qsTrId("PROFILE.SHOTS_FIRED"); color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
                            }
                            ColumnLayout {
                                spacing: 0
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Label { objectName: "weekHours"; text: progress.loaded ? progress.trainingTimeLabel : "–"; font.pixelSize: Theme.fontHeadline * 1.5; font.weight: Font.Black; Layout.fillWidth: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.fontTitle }
                                Label { text: qsTrId("PROFILE.TIME_TRAINED"); color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
                            }
                        }
                        LineChart {
                            objectName: "weekChart"
                            chartData: weekData
                            xLabelWidth: Theme.touch * 1.2
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.listHeight * 0.5
                            Rectangle {
                                objectName: "weekChartEmpty"
                                visible: progress.loaded && !progress.anyShots
                                anchors.centerIn: parent
                                width: noShots.implicitWidth + 2 * Theme.gap
                                height: noShots.implicitHeight + Theme.spacing
                                radius: Theme.radiusSmall
                                color: Theme.raised
                                Label { id: noShots; anchors.centerIn: parent; text: qsTrId("PROFILE.NO_SHOTS"); color: Theme.textMuted; font.pixelSize: Theme.fontLabel }
                            }
                        }
                        Label { text: qsTrId("PROFILE.WEEKS_HINT"); color: Theme.textMuted; font.pixelSize: Theme.fontCaption; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    }
                }

                Card {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: qsTrId("PROFILE.KITS"); font.weight: Font.DemiBold; color: Theme.textMuted }
                        ToggleSwitch {
                            id: singleKit
                            objectName: "kitSingle"
                            text: qsTrId("PROFILE.KIT_SINGLE")
                            checked: profile.standardSystem
                            Layout.fillWidth: true
                            onToggled: { profile.HasQuorvalenSingle(checked); checked = Qt.binding(() => profile.standardSystem) }
                        }
                        ToggleSwitch {
                            id: boardKit
                            objectName: "kitBoard"
                            visible: profile.boardFeatures
                            text: qsTrId("PROFILE.KIT_BOARD")
                            checked: profile.proSystem
                            Layout.fillWidth: true
                            onToggled: { profile.HasQuorvalenMulti(checked); checked = Qt.binding(() => profile.proSystem) }
                        }
                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true
                            Label { text: qsTrId("PROFILE.UNIT"); Layout.fillWidth: true }
                            SecondaryButton {
                                objectName: "unitButton"
                                text: profile.currentUOMText
                                iconName: "swap_horiz"
                                Accessible.name: qsTrId("PROFILE.UNIT") + " " + text
                                onClicked: profile.ChangeUOM()
                            }
                        }
                    }
                }

                Card {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        RowLayout {
                            Layout.fillWidth: true
                            Label { text: qsTrId("PROFILE.FIREARMS"); font.weight: Font.DemiBold; color: Theme.textMuted; Layout.fillWidth: true }
                            IconButton {
                                objectName: "addFirearm"
                                iconName: "add"
                                ink: Theme.accent
                                label: qsTrId("PROFILE.ADD_FIREARM_TITLE")
                                onClicked: profile.ShowAddFireArmPopup()
                            }
                        }
                        ListState {
                            visible: !profile.firearmsLoaded
                            kind: ListState.Kind.Loading
                            title: qsTrId("PROFILE.FIREARMS_LOADING")
                            Layout.fillWidth: true
                        }
                        ListState {
                            objectName: "firearmsEmpty"
                            visible: profile.firearmsLoaded && profile.firearmCount === 0
                            iconName: "gps_fixed"
                            title: qsTrId("PROFILE.FIREARMS_EMPTY_TITLE")
                            message: qsTrId("PROFILE.FIREARMS_EMPTY_MESSAGE")
                            actionText: qsTrId("PROFILE.ADD_FIREARM_TITLE")
                            onAction: profile.ShowAddFireArmPopup()
                            Layout.fillWidth: true
                        }
                        Repeater {
                            model: profile.firearms
                            delegate: FirearmRow {
                                required property var modelData
                                gun: modelData
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
            }
        }

        // The tutorials.
        Flickable {
            id: tutorialPage
            visible: profile.page === ProfileController.TutorialPage
            clip: true
            contentHeight: tutorialColumn.y + tutorialColumn.implicitHeight + Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                id: tutorialColumn
                x: Theme.margin
                // The other pages open on a card's frame; this one's first line is plain text.
                y: Theme.spacing
                width: tutorialPage.width - 2 * Theme.margin
                spacing: Theme.gap
                Label { text: qsTrId("TUTORIAL.INTRO"); color: Theme.textMuted; wrapMode: Text.Wrap; Layout.fillWidth: true }
                Repeater {
                    model: [
                        { name: "setup", title: qsTrId("TUTORIAL.SETUP_TITLE"), text: qsTrId("TUTORIAL.SETUP_TEXT"), board: false, single: false },
                        { name: "run", title: qsTrId("TUTORIAL.RUN_TITLE"), text: qsTrId("TUTORIAL.RUN_TEXT"), board: false, single: true },
                        { name: "board", title: qsTrId("TUTORIAL.BOARD_TITLE"), text: qsTrId("TUTORIAL.BOARD_TEXT"), board: true, single: false }
                    ]
                    delegate: Card {
                        id: entry
                        required property var modelData
                        objectName: "tutorial_" + modelData.name
                        readonly property string base: "qrc:/qt/qml/Quorvalen/Accounts/tutorials/" + modelData.name
                        // The board's tutorial is for those who own the board; the single target's
                        // run is for those who shoot on it.
                        visible: modelData.board ? profile.proSystem : modelData.single ? profile.standardSystem || !profile.proSystem : true
                        padding: Theme.spacing
                        Layout.fillWidth: true
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.title
                        Accessible.description: modelData.text
                        RowLayout {
                            width: parent.width
                            spacing: Theme.gap
                            Image {
                                source: entry.base + ".png"
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                                Layout.preferredWidth: Theme.touch * 1.6
                                Layout.preferredHeight: Theme.touch * 1.6
                                Icon { anchors.centerIn: parent; name: "play_circle_outline"; size: Theme.iconSize * 1.5; color: Theme.accent }
                            }
                            ColumnLayout {
                                spacing: 2
                                Layout.fillWidth: true
                                Label { text: entry.modelData.title; font.weight: Font.DemiBold; wrapMode: Text.Wrap; Layout.fillWidth: true }
                                Label { text: entry.modelData.text; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; wrapMode: Text.Wrap; Layout.fillWidth: true }
                            }
                        }
                        TapHandler {
                            onTapped: {
                                player.description = entry.modelData.text
                                videoContent.Open(entry.modelData.title, entry.base + ".mp4", entry.base + ".png")
                            }
                        }
                    }
                }
            }
        }

        // The settings.
        Flickable {
            id: settingsPage
            objectName: "settingsScroll"
            visible: profile.page === ProfileController.SettingsPage
            clip: true
            contentHeight: settingsColumn.implicitHeight + Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                id: settingsColumn
                x: Theme.margin
                width: settingsPage.width - 2 * Theme.margin
                spacing: Theme.gap

                Card {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: qsTrId("PROFILE.LANGUAGE"); font.weight: Font.DemiBold; color: Theme.textMuted }
                        Repeater {
                            model: languages.options
                            delegate: ButtonBase {
                                required property string modelData
                                required property int index
                                objectName: "settingsLanguage_" + index
                                text: modelData
                                fill: index === languages.currentIndex ? Theme.raisedPressed : Theme.raised
                                outline: index === languages.currentIndex ? Theme.accent : Theme.line
                                iconName: index === languages.currentIndex ? "check" : ""
                                Layout.fillWidth: true
                                onClicked: languages.OnValueChanged(index)
                            }
                        }
                    }
                }

                Card {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: qsTrId("PROFILE.PRIVACY"); font.weight: Font.DemiBold; color: Theme.textMuted }
                        Label { text: qsTrId("PROFILE.PROFILE_VISIBILITY"); font.pixelSize: Theme.fontLabel }
                        OptionDropdown {
                            objectName: "profileVisibility"
                            control: profile.profileVisibilityDropdown
                            label: qsTrId("PROFILE.PROFILE_VISIBILITY")
                            Layout.fillWidth: true
                        }
                        Label { text: qsTrId("PROFILE.POST_VISIBILITY"); font.pixelSize: Theme.fontLabel }
                        OptionDropdown {
                            objectName: "postVisibility"
                            control: profile.newPostVisibilityDropdown
                            label: qsTrId("PROFILE.POST_VISIBILITY")
                            Layout.fillWidth: true
                        }
                    }
                }

                Card {
                    Layout.fillWidth: true
                    visible: profile.supportShown || profile.privacyShown || profile.licenceShown || profile.inviteShown
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: qsTrId("PROFILE.HELP"); font.weight: Font.DemiBold; color: Theme.textMuted }
                        ButtonBase {
                            objectName: "inviteFriend"
                            visible: profile.inviteShown
                            text: qsTrId("PROFILE.INVITE")
                            iconName: "person_add"
                            Layout.fillWidth: true
                            onClicked: invite.InviteFriend()
                        }
                        ButtonBase {
                            objectName: "supportMail"
                            visible: profile.supportShown
                            text: qsTrId("PROFILE.SUPPORT")
                            iconName: "mail_outline"
                            Layout.fillWidth: true
                            onClicked: profile.EmailSupportTeam()
                        }
                        ButtonBase {
                            objectName: "privacyPolicy"
                            visible: profile.privacyShown
                            text: qsTrId("PROFILE.PRIVACY_POLICY")
                            iconName: "policy"
                            Layout.fillWidth: true
                            onClicked: profile.OpenPrivacyPolicy()
                        }
                        ButtonBase {
                            objectName: "licence"
                            visible: profile.licenceShown
                            text: qsTrId("PROFILE.LICENCE")
                            iconName: "description"
                            Layout.fillWidth: true
                            onClicked: profile.OpenEULA()
                        }
                    }
                }

                ButtonBase {
                    objectName: "debugScreen"
                    visible: profile.debugScreenShown
                    text: qsTrId("PROFILE.DEVELOPER_TOOLS")
                    iconName: "build"
                    outline: Theme.line
                    Layout.fillWidth: true
                    onClicked: profile.GoToDebugScreen()
                }

                // Who is signed in, and the way out.
                Card {
                    Layout.fillWidth: true
                    GuestConditional {
                        id: who
                        property bool isGuest: false
                        onGuest: isGuest = true
                        onSignedIn: isGuest = false
                    }
                    GetUserName { id: userName }
                    LogoutButton { id: logout }
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: qsTrId("PROFILE.ACCOUNT"); font.weight: Font.DemiBold; color: Theme.textMuted }
                        Label {
                            objectName: "accountWho"
                            text: who.isGuest ? qsTrId("PROFILE.ACCOUNT_GUEST")
                                              : qsTrId("PROFILE.ACCOUNT_SIGNED_IN").arg(userName.userName)
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        AccountFormCard {
                            id: passwordCard
                            objectName: "changePassword"
                            visible: !who.isGuest && profile.emailLinked
                            title: qsTrId("PROFILE.CHANGE_PASSWORD")
                            iconName: "lock_outline"
                            form: profile.passwordForm
                            confirmText: qsTrId("PROFILE.CHANGE_PASSWORD_CONFIRM")
                            confirmName: "changePasswordConfirm"
                            Layout.fillWidth: true
                            function validate() { profile.ValidateNewPassword(currentPassword.text, newPassword.text, confirmPassword.text) }
                            onConfirm: profile.ChangePassword(currentPassword.text, newPassword.text)
                            onCleared: { currentPassword.clear(); newPassword.clear(); confirmPassword.clear() }
                            InputField {
                                id: currentPassword
                                objectName: "currentPassword"
                                placeholderText: qsTrId("PROFILE.CURRENT_PASSWORD")
                                echoMode: TextInput.Password
                                Layout.fillWidth: true
                                onTextChanged: passwordCard.validate()
                            }
                            InputField {
                                id: newPassword
                                objectName: "newPassword"
                                placeholderText: qsTrId("PROFILE.NEW_PASSWORD")
                                echoMode: TextInput.Password
                                Layout.fillWidth: true
                                onTextChanged: passwordCard.validate()
                            }
                            InputField {
                                id: confirmPassword
                                objectName: "confirmPassword"
                                placeholderText: qsTrId("PROFILE.CONFIRM_PASSWORD")
                                echoMode: TextInput.Password
                                Layout.fillWidth: true
                                onTextChanged: passwordCard.validate()
                            }
                        }
                        AccountFormCard {
                            id: emailCard
                            objectName: "changeEmail"
                            visible: !who.isGuest && profile.emailLinked
                            title: qsTrId("PROFILE.CHANGE_EMAIL")
                            iconName: "alternate_email"
                            form: profile.emailForm
                            confirmText: qsTrId("PROFILE.CHANGE_EMAIL_CONFIRM")
                            confirmName: "changeEmailConfirm"
                            Layout.fillWidth: true
                            function validate() { profile.ValidateEmail(emailPassword.text, newEmail.text) }
                            onConfirm: profile.ChangeEmail(emailPassword.text, newEmail.text)
                            onCleared: { emailPassword.clear(); newEmail.clear() }
                            InputField {
                                id: newEmail
                                objectName: "newEmail"
                                placeholderText: qsTrId("PROFILE.NEW_EMAIL")
                                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                maximumLength: 254
                                Layout.fillWidth: true
                                onTextChanged: emailCard.validate()
                            }
                            InputField {
                                id: emailPassword
                                objectName: "emailPassword"
                                placeholderText: qsTrId("PROFILE.CURRENT_PASSWORD")
                                echoMode: TextInput.Password
                                Layout.fillWidth: true
                                onTextChanged: emailCard.validate()
                            }
                        }
                        ButtonBase {
                            objectName: "changePhoneNumber"
                            visible: !who.isGuest
                            text: profile.phoneNumber !== "" ? qsTrId("PROFILE.CHANGE_PHONE_OF").arg(profile.phoneNumber) : qsTrId("PROFILE.CHANGE_PHONE")
                            iconName: "phone_iphone"
                            outline: Theme.line
                            Layout.fillWidth: true
                            onClicked: profile.OpenChangePhoneNumber()
                        }
                        ButtonBase {
                            objectName: "migrateAccount"
                            visible: !who.isGuest && profile.migrationShown
                            text: qsTrId("PROFILE.MIGRATE")
                            iconName: "history"
                            outline: Theme.line
                            Layout.fillWidth: true
                            onClicked: profile.OpenMigration()
                        }
                        ButtonBase {
                            objectName: "guestUpgrade"
                            visible: profile.guest
                            text: qsTrId("PROFILE.UPGRADE")
                            iconName: "person_add"
                            outline: Theme.accent
                            Layout.fillWidth: true
                            onClicked: profile.StartGuestUpgrade()
                        }
                        ButtonBase {
                            objectName: "logoutButton"
                            text: who.isGuest ? qsTrId("PROFILE.LEAVE_GUEST") : qsTrId("PROFILE.SIGN_OUT")
                            iconName: "logout"
                            Layout.fillWidth: true
                            onClicked: logout.OnClick()
                        }
                    }
                }
            }
        }
    }

    VideoPanel { id: player; content: videoContent; parent: screen; anchors.fill: parent; z: 100 }
    StringPopup { id: strings; parent: screen; z: 200; maximumLength: 40 }
    BoolPopup { id: question; parent: screen; z: 200 }
}
