import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Ui

// The look of a carousel: its pages side by side, snapped by the swipe's logic, and a row of
// indicators that jump to a page.
ColumnLayout {
    id: root
    required property PageSwipe swipe
    spacing: Theme.gap

    Flickable {
        id: flick
        objectName: "pageSwiperView"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentWidth: pages.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        readonly property real range: Math.max(1, contentWidth - width)
        onDraggingChanged: {
            if (dragging) {
                root.swipe.OnBeginDrag();
            } else {
                cancelFlick();
                root.swipe.OnEndDrag();
            }
        }
        onContentXChanged: if (dragging) root.swipe.OnDrag(contentX / range)
        Binding on contentX {
            value: root.swipe.scrollValue * flick.range
            when: !flick.dragging
            restoreMode: Binding.RestoreNone
        }

        Row {
            id: pages
            height: flick.height
            // The pages read the view by id, which the linter cannot follow into a delegate.
            // qmllint disable unqualified
            Repeater {
                model: root.swipe.pages
                delegate: Item {
                    id: page
                    required property var modelData
                    width: flick.width
                    height: flick.height
                    PageUI {
                        id: pageUi
                        pageImage: page.modelData.pageImageSprite ?? ""
                        pageTitle: page.modelData.pageTitle ?? ""
                        pageDescription: page.modelData.pageDescription ?? ""
                    }
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.margin
                        spacing: Theme.gap
                        Image {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            source: pageUi.pageImage
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            Accessible.ignored: true
                        }
                        Label {
                            Layout.fillWidth: true
                            text: pageUi.title
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Bold
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Label {
                            Layout.fillWidth: true
                            text: pageUi.description
                            color: Theme.textMuted
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: root.swipe.pageIndicatorButtons
            delegate: Basic.AbstractButton {
                id: dot
                required property PageIndicatorButton modelData
                required property int index
                objectName: "pageIndicator" + index
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("WIDGET.PAGE_INDICATOR").replace("{0}", index + 1)
                onClicked: modelData.Click()
                contentItem: Item {
                    Image {
                        anchors.centerIn: parent
                        visible: dot.modelData.hasImages
                        source: dot.modelData.image
                        sourceSize.width: Theme.iconSize
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        visible: !dot.modelData.hasImages
                        width: dot.modelData.selected ? Theme.dot * 3 : Theme.dot
                        height: Theme.dot
                        radius: height / 2
                        color: dot.modelData.selected ? Theme.accent : Theme.line
                        Behavior on width { NumberAnimation { duration: Theme.fast } }
                    }
                }
            }
        }
    }
}
