import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// The five tabs. Each tab screen carries this bar; showing it keeps every tab screen loaded.
// `badges` puts a count on a tab, by its screen's name: the module that knows the count feeds it.
Rectangle {
    id: bar
    objectName: "bottomBar"
    property var badges: ({})
    function badgeOf(tab) { return badges[tab.sceneName] || "" }
    width: parent ? parent.width : 0
    height: Theme.barHeight
    color: Theme.surface

    Rectangle { width: parent.width; height: 1; color: Theme.line }
    BottomBarController {
        buttons: [
            TabButton { id: trainTab; sceneName: "MenuInterface_TrainingTemplates"; normalColor: Theme.textMuted; activeColor: Theme.accent },
            TabButton { id: competeTab; sceneName: "MenuInterface_Compete"; normalColor: Theme.textMuted; activeColor: Theme.accent },
            TabButton { id: progressTab; sceneName: "MenuInterface_Metrics"; normalColor: Theme.textMuted; activeColor: Theme.accent },
            TabButton { id: feedTab; sceneName: "MenuInterface_Feed"; normalColor: Theme.textMuted; activeColor: Theme.accent },
            TabButton { id: profileTab; sceneName: "MenuInterface_Profile"; normalColor: Theme.textMuted; activeColor: Theme.accent }
        ]
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0
        TabItem { objectName: "tabTrain"; tab: trainTab; badge: bar.badgeOf(trainTab); iconName: "gps_fixed"; text: qsTrId("TAB.TRAIN") }
        TabItem { objectName: "tabCompete"; tab: competeTab; badge: bar.badgeOf(competeTab); iconName: "emoji_events"; text: qsTrId("TAB.COMPETE") }
        TabItem { objectName: "tabProgress"; tab: progressTab; badge: bar.badgeOf(progressTab); iconName: "insights"; text: qsTrId("TAB.PROGRESS") }
        TabItem { objectName: "tabFeed"; tab: feedTab; badge: bar.badgeOf(feedTab); iconName: "dynamic_feed"; text: qsTrId("TAB.FEED") }
        TabItem { objectName: "tabProfile"; tab: profileTab; badge: bar.badgeOf(profileTab); iconName: "person_outline"; text: qsTrId("TAB.PROFILE") }
    }

    component TabItem: Item {
        id: item
        property TabButton tab
        property string iconName
        property string text
        property string badge
        Layout.fillWidth: true
        Layout.fillHeight: true
        activeFocusOnTab: true
        Accessible.role: Accessible.PageTab
        Accessible.name: badge !== "" ? text + " (" + badge + ")" : text
        Accessible.selected: item.tab.highlighted
        Keys.onReturnPressed: item.tab.Click()
        Keys.onSpacePressed: item.tab.Click()

        Rectangle {
            visible: item.tab.highlighted
            width: 24; height: 3; radius: 1.5
            color: Theme.accent
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: Theme.radiusSmall
            color: tap.pressed ? Theme.raised : "transparent"
            border.width: item.activeFocus ? 2 : 0
            border.color: Theme.focus
        }
        Column {
            anchors.centerIn: parent
            spacing: 2
            Icon {
                name: item.iconName
                color: item.tab.color
                anchors.horizontalCenter: parent.horizontalCenter
                Badge {
                    objectName: item.objectName + "Badge"
                    text: item.badge
                    anchors.horizontalCenter: parent.right
                    anchors.verticalCenter: parent.top
                }
            }
            Label {
                text: item.text
                color: item.tab.color
                font.pixelSize: Theme.fontCaption
                font.weight: item.tab.highlighted ? Font.DemiBold : Font.Normal
                wrapMode: Text.NoWrap
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        MouseArea { id: tap; anchors.fill: parent; enabled: item.tab.interactable; onClicked: item.tab.Click() }
    }
}
