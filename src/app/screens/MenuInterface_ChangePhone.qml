pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// The phone change, over the profile: the new number, then the code sent to it.
Screen {
    id: screen

    ChangePhoneNumberController { id: change }
    BackButtonHandler { onBack: change.CloseScreen() }

    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("PHONE.CHANGE_TITLE")
        showBack: true
        onBack: change.CloseScreen()
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: column.implicitHeight + Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            PhoneNumberPage {
                objectName: "changePage"
                flow: change
                visible: change.page === ChangePhoneNumberController.ChangePage
                heading: qsTrId("PHONE.NEW_NUMBER")
                explanation: qsTrId("PHONE.NEW_NUMBER_TEXT")
                Layout.fillWidth: true
            }
            PhoneCodePage {
                objectName: "verifyPage"
                flow: change
                visible: change.page === ChangePhoneNumberController.VerifyPage_
                active: visible
                showPrevious: true
                nextText: qsTrId("PHONE.CONFIRM_CHANGE")
                Layout.fillWidth: true
                onNext: change.CompletePhoneVerification()
                onPrevious: change.PreviousPage()
            }
        }
    }
}
