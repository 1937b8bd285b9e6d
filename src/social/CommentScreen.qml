import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social

// A post's comments, over the screen that opened it: the post with its likes on top, the comments
// newest first below it, and the field to write one.
SocialOverlay {
    id: screen
    objectName: "commentScreen"
    property var post
    title: qsTrId("FEED.COMMENTS_TITLE")

    CommentScreenController {
        id: controller
        post: screen.post
        onCommentFailed: failed.visible = true
    }
    CommentListController { id: comments; post: screen.post }
    CommentFieldController {
        id: field
        onSubmit: text => { failed.visible = false; controller.MakeComment(text) }
        onClear: input.text = ""
    }

    function lastInView() {
        const index = list.indexAt(list.width / 2, list.contentY + list.height - 1)
        return index < 0 && list.atYEnd ? list.count - 1 : index
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The header, rows and footer read the screen by id, which the linter cannot follow.
        // qmllint disable unqualified
        ListView {
            id: list
            objectName: "commentList"
            clip: true
            spacing: 0
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: comments.model
            onContentYChanged: comments.HandleScrollAreaChanged(screen.lastInView())
            onCountChanged: comments.HandleScrollAreaChanged(screen.lastInView())
            header: Item {
                width: list.width
                implicitHeight: postCard.implicitHeight + Theme.gap * 2
                FeedCard {
                    id: postCard
                    objectName: "commentPost"
                    x: Theme.margin
                    y: Theme.gap
                    width: parent.width - 2 * Theme.margin
                    post: screen.post
                    commentsButton: false
                    onOpenProfile: userID => screen.overlays.openProfile(userID)
                }
            }
            delegate: CommentRow {
                required property var entry
                required property int index
                objectName: "comment" + index
                comment: entry
                x: Theme.margin
                width: ListView.view.width - 2 * Theme.margin
                onOpenProfile: userID => screen.overlays.openProfile(userID)
            }
            footer: Item {
                width: list.width
                implicitHeight: list.count === 0 ? emptyLabel.implicitHeight + Theme.gap * 2 : Theme.gap
                Label {
                    id: emptyLabel
                    objectName: "noComments"
                    visible: list.count === 0
                    x: Theme.margin
                    y: Theme.gap
                    width: parent.width - 2 * Theme.margin
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                    text: qsTrId("FEED.NO_COMMENTS")
                }
            }
        }

        // qmllint enable unqualified
        Rectangle {
            color: Theme.surface
            Layout.fillWidth: true
            implicitHeight: bar.implicitHeight + Theme.spacing * 2
            ColumnLayout {
                id: bar
                x: Theme.margin
                y: Theme.spacing
                width: parent.width - 2 * Theme.margin
                spacing: Theme.spacing / 2
                Label {
                    id: failed
                    objectName: "commentFailed"
                    visible: false
                    text: qsTrId("FEED.COMMENT_FAILED")
                    color: Theme.danger
                    font.pixelSize: Theme.fontCaption
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: Theme.spacing
                    Layout.fillWidth: true
                    InputField {
                        id: input
                        objectName: "commentField"
                        placeholderText: qsTrId("FEED.COMMENT_PLACEHOLDER")
                        maximumLength: 5000
                        Layout.fillWidth: true
                        onTextChanged: field.ValidateComment(text)
                        onAccepted: field.HandleSubmit()
                    }
                    IconButton {
                        objectName: "sendComment"
                        iconName: "send"
                        label: qsTrId("FEED.SEND")
                        enabled: field.canSend
                        ink: Theme.accent
                        onClicked: field.HandleSubmit()
                    }
                }
            }
        }
    }
}
