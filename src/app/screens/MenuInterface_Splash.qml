import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

Screen {
    id: screen

    SplashScreenController {
        id: splash
        startupDelay: 0.4
        loadPauseDelay: 0.1
        signupScene: "MenuInterface_LandingScreen"
        animating: leave.running
        onAnimationStateChanged: leave.start()
    }

    ColumnLayout {
        id: brand
        anchors.centerIn: parent
        spacing: Theme.gap
        Image {
            source: "../icons/quorvalen.svg"
            sourceSize.width: 112
            sourceSize.height: 112
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Label {
            text: "Quorvalen"
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            Layout.alignment: Qt.AlignHCenter
        }
        Spinner { visible: !splash.backendFailed; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap }
        Label {
            visible: splash.backendFailed
            objectName: "backendFailed"
            text: qsTrId("SPLASH.BACKEND_FAILED")
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            Layout.maximumWidth: screen.width - 2 * Theme.margin
            Layout.topMargin: Theme.gap
        }
        PrimaryButton {
            visible: splash.backendFailed
            objectName: "retryBackend"
            text: qsTrId("COMMON.RETRY")
            Layout.alignment: Qt.AlignHCenter
            onClicked: splash.Retry()
        }
    }
    // The splash steps back before the next screen takes its place.
    ParallelAnimation {
        id: leave
        NumberAnimation { target: brand; property: "opacity"; to: 0; duration: Theme.normal }
        NumberAnimation { target: brand; property: "scale"; to: 0.92; duration: Theme.normal }
    }
}
