pragma ComponentBehavior: Bound
import QtQuick
import Quorvalen.Ui
import Quorvalen.Social

// A feed as a list of cards, newest first; only the cards near the screen exist. The last card in
// view asks for the next page; a feed that stays empty shows its prompt.
Item {
    id: root
    property alias controller: feed
    property alias source: feed.source
    property alias list: list
    property alias emptyTitle: prompt.title
    property alias emptyMessage: prompt.message
    property alias emptyButtonText: prompt.buttonText
    // The host of the comment and profile overlays.
    property var overlays
    signal emptyButtonClick()

    FeedController {
        id: feed
        onEmptyButtonClick: root.emptyButtonClick()
        onShowComments: post => { if (root.overlays) root.overlays.openComments(post) }
        onShowProfile: userID => { if (root.overlays) root.overlays.openProfile(userID) }
    }

    function lastInView() {
        const index = list.indexAt(list.width / 2, list.contentY + list.height - 1)
        return index < 0 && list.atYEnd ? list.count - 1 : index
    }

    ListView {
        id: list
        objectName: "feedList"
        anchors.fill: parent
        clip: true
        spacing: Theme.gap
        topMargin: Theme.spacing
        bottomMargin: Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        model: feed.model
        onContentYChanged: feed.HandleScrollAreaChanged(root.lastInView())
        onCountChanged: feed.HandleScrollAreaChanged(root.lastInView())
        delegate: FeedCard {
            required property var entry
            required property int index
            objectName: "feedCard" + index
            x: Theme.margin
            width: ListView.view.width - 2 * Theme.margin
            post: entry.post
            imageWidth: entry.imageWidth
            imageHeight: entry.imageHeight
            onOpenComments: post => feed.ShowComments(post)
            onOpenProfile: userID => feed.ShowProfile(userID)
        }
    }

    EmptyFeedPrompt {
        id: prompt
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.listHeight * 1.2)
        visible: feed.emptyPromptShown && list.count === 0
        onClicked: feed.emptyButtonClick()
    }
}
