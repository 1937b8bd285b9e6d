import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A wizard's frame: its title and way back, the progress bar with "n of N", one panel per step
// (only the current one shown) and the next button at the bottom.
Item {
    id: frame
    property string title
    property real progressValue: 1
    property int stepCount: 1
    property string progressText
    property bool progressShown: stepCount > 1
    property int currentStep: 0
    // A step that cannot be left backwards hides the way back.
    property bool backShown: true
    property alias nextText: next.text
    property alias nextEnabled: next.enabled
    property alias footer: footerColumn.data
    default property alias panels: stack.data
    signal next()
    signal back()
    anchors.fill: parent

    ScreenHeader {
        id: header
        title: frame.title
        showBack: frame.backShown
        anchors.left: parent.left
        anchors.right: parent.right
        onBack: frame.back()
    }
    ColumnLayout {
        id: progress
        visible: frame.progressShown
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing
        Rectangle {
            objectName: "wizardProgress"
            Layout.fillWidth: true
            implicitHeight: Theme.dot / 2
            radius: height / 2
            color: Theme.raised
            Accessible.role: Accessible.ProgressBar
            Accessible.name: frame.progressText
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, frame.progressValue / frame.stepCount))
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
        Label {
            objectName: "wizardProgressText"
            text: frame.progressText
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
        }
    }
    Flickable {
        id: scroll
        anchors.top: frame.progressShown ? progress.bottom : header.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerColumn.top
        anchors.bottomMargin: Theme.spacing
        clip: true
        contentHeight: stack.implicitHeight + Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        StackLayout {
            id: stack
            x: Theme.margin
            width: scroll.width - 2 * Theme.margin
            currentIndex: frame.currentStep
            onCurrentIndexChanged: scroll.contentY = 0
        }
    }
    ColumnLayout {
        id: footerColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: next.top
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.bottomMargin: Theme.spacing
        spacing: Theme.spacing
    }
    PrimaryButton {
        id: next
        objectName: "wizardNext"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onClicked: frame.next()
    }
    BackButtonHandler { enabled: frame.backShown; onBack: frame.back() }
}
