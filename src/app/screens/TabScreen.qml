import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social as Social

// A tab screen: its title, its content, and the tab bar.
Screen {
    id: tab
    property alias title: header.title
    property alias trailing: header.trailing
    default property alias body: holder.data
    footer: BottomBar {
        badges: ({ "MenuInterface_Feed": unread.shown ? unread.text : "" })
        Social.NotificationCounter { id: unread }
    }

    ScreenHeader { id: header; anchors.left: parent.left; anchors.right: parent.right }
    Item {
        id: holder
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
