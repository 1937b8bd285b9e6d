import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A transient screen of the shell journey's own, with one of each popup and notice.
Screen {
    id: probe
    property string answer

    BackButtonHandler { onBack: UIManager.UnloadTransientScreen() }
    ShowToast { id: toast; toastFormat: "Saved {0}" }
    ShareTextButton { id: invite; androidStoreLink: "https://store.example/quorvalen" }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing
        ScreenHeader {
            title: "Probe"
            showBack: true
            Layout.fillWidth: true
            onBack: UIManager.UnloadTransientScreen()
        }
        Label { objectName: "answer"; text: probe.answer }
        SecondaryButton { objectName: "askButton"; text: "Ask"; onClicked: ask.activate({ localized: true, title: "WARNING.TITLE" }, () => probe.answer = "accepted", () => probe.answer = "rejected") }
        SecondaryButton { objectName: "noticeButton"; text: "Notice"; onClicked: notice.activate({ title: "Notice", message: "Plain text" }, () => probe.answer = "noticed") }
        SecondaryButton { objectName: "nameButton"; text: "Name"; onClicked: name.activate({ title: "Name", placeholder: "A name" }, text => probe.answer = text, "   ", false) }
        SecondaryButton { objectName: "overlayButton"; text: "Overlay"; onClicked: { OverlayManager.ShowLoadingOverlay(); hide.start() } }
        SecondaryButton { objectName: "toastButton"; text: "Toast"; onClicked: toast.ShowToastWithVariable("three runs") }
        SecondaryButton { objectName: "inviteButton"; text: "Invite"; onClicked: invite.InviteFriend() }
        Item { Layout.fillHeight: true }
    }
    Timer { id: hide; interval: 300; onTriggered: OverlayManager.HideLoadingOverlay() }

    BoolPopup { id: ask }
    ConfirmationPopup { id: notice }
    StringPopup { id: name }
}
