import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The tournament editor: the chosen matches in playing order, dragged into a new order or onto
// the delete strip, and below them the match templates to pick from (one target type per
// tournament). Nothing is kept until Save.
Rectangle {
    id: panel
    required property BoolPopupController quitPrompt
    required property TemplateFolderController matchFolder
    readonly property alias controller: editor
    readonly property int pitch: Theme.touch + Theme.spacing
    anchors.fill: parent
    z: 50
    color: Theme.ground

    TournamentEditorController { id: editor; item: panel; boolPrompt: panel.quitPrompt }
    BackButtonHandler { onBack: editor.Close() }
    MouseArea { anchors.fill: parent } // nothing under the editor takes a tap

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            IconButton { objectName: "tournamentClose"; iconName: "close"; label: qsTrId("EDITOR.CLOSE"); onClicked: editor.Close() }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label {
                    text: editor.name
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                }
                Label { objectName: "tournamentCount"; text: editor.countText; color: Theme.textMuted; font.pixelSize: Theme.fontCaption }
            }
            PrimaryButton {
                objectName: "tournamentSave"
                text: qsTrId("TOURNAMENT.SAVE")
                enabled: editor.canSave
                onClicked: editor.ApplyChanges()
            }
        }

        // The chosen matches. One pointer area under the rows carries every drag, so that rows
        // made anew while the order changes do not end it.
        Item {
            id: order
            Layout.fillWidth: true
            implicitHeight: editor.matchParent.count > 0 ? rows.implicitHeight : Theme.touch * 1.5

            MouseArea {
                id: dragArea
                objectName: "tournamentDragArea"
                anchors.fill: parent
                preventStealing: true
                property var entry: null
                property real pressY: 0
                function rowAt(y) { return Math.floor(y / panel.pitch) }
                function finish(x, y, released) {
                    if (!entry)
                        return
                    const inDelete = deleteStrip.mapFromItem(dragArea, x, y)
                    entry.draggable.EndDrag(released && deleteStrip.contains(inDelete))
                    entry = null
                    ghost.visible = false
                }
                onPressed: mouse => { pressY = mouse.y }
                onPositionChanged: mouse => {
                    if (!entry && Math.abs(mouse.y - pressY) > Theme.spacing) {
                        const at = editor.matchParent.items[rowAt(pressY)]
                        if (at && at.draggable.BeginDrag()) {
                            entry = at
                            ghost.text = at.name
                            ghost.visible = true
                        }
                    }
                    if (!entry)
                        return
                    const p = dragArea.mapToItem(panel, mouse.x, mouse.y)
                    ghost.y = p.y - ghost.height / 2
                    ghost.overDelete = deleteStrip.contains(deleteStrip.mapFromItem(dragArea, mouse.x, mouse.y))
                    const index = rowAt(mouse.y)
                    entry.draggable.DragOver(mouse.y >= 0 && index < editor.matchParent.count ? index : -1)
                }
                onReleased: mouse => finish(mouse.x, mouse.y, true)
                onCanceled: finish(-1, -1, false)
            }
            Column {
                id: rows
                width: parent.width
                spacing: Theme.spacing
                Repeater {
                    model: editor.matchParent.items
                    // qmllint disable unqualified
                    delegate: Rectangle {
                        id: row
                        required property var modelData
                        required property int index
                        readonly property bool placeholder: modelData.draggable.floating
                        objectName: "tournamentRow_" + index
                        width: rows.width
                        height: Theme.touch
                        radius: Theme.radiusSmall
                        color: placeholder ? "transparent" : Theme.raised
                        border.color: placeholder ? Theme.accent : Theme.line
                        border.width: placeholder ? 2 : 1
                        Accessible.role: Accessible.ListItem
                        Accessible.name: (index + 1) + ". " + modelData.name
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.spacing
                            spacing: Theme.spacing
                            visible: !row.placeholder
                            Icon { name: "drag_indicator"; color: Theme.textMuted }
                            Label { text: (row.index + 1) + "."; color: Theme.textMuted; font.weight: Font.DemiBold }
                            Label {
                                objectName: "tournamentRowName_" + row.index
                                text: row.modelData.name
                                wrapMode: Text.NoWrap
                                Layout.fillWidth: true
                            }
                            IconButton {
                                objectName: "tournamentRowRemove_" + row.index
                                iconName: "close"
                                label: qsTrId("TOURNAMENT.REMOVE")
                                ink: Theme.textMuted
                                onClicked: row.modelData.DestroySelf()
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
            // No match yet: where the rows will be, a line on how they come.
            Rectangle {
                objectName: "tournamentNoRows"
                visible: editor.matchParent.count === 0
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: "transparent"
                border.color: Theme.line
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: Theme.gap
                    spacing: Theme.spacing
                    Icon { name: "playlist_add"; color: Theme.textMuted }
                    Label {
                        text: qsTrId("TOURNAMENT.PICK_HINT")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        maximumLineCount: 2
                        Layout.fillWidth: true
                    }
                }
            }
        }

        // Drop a row here to remove it; it lights up while a row is dragged.
        Rectangle {
            id: deleteStrip
            objectName: "tournamentDeleteArea"
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            radius: Theme.radiusSmall
            visible: editor.matchParent.count > 0
            color: deleter.highlighted ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.18) : "transparent"
            border.color: deleter.highlighted ? Theme.danger : Theme.line
            Behavior on color { ColorAnimation { duration: Theme.fast } }
            DraggableObjectDeleter { id: deleter }
            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.spacing
                Icon { name: "delete"; color: deleter.highlighted ? Theme.danger : Theme.textMuted }
                Label { text: qsTrId("TOURNAMENT.DROP_TO_REMOVE"); color: deleter.highlighted ? Theme.danger : Theme.textMuted; wrapMode: Text.NoWrap }
            }
        }

        Label {
            text: editor.full ? qsTrId("TOURNAMENT.FULL") : qsTrId("TOURNAMENT.PICK_TITLE")
            color: Theme.textMuted
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        }
        TemplateGrid {
            objectName: "tournamentPicks"
            folderView: panel.matchFolder
            ids: editor.selectableIds
            picking: true
            enabled: !editor.full
            opacity: enabled ? 1 : 0.5
            headerText: ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: -Theme.spacing / 2
            Layout.rightMargin: -Theme.spacing / 2
            onPicked: id => editor.AddMatch(id)
        }
    }

    // The dragged row, following the pointer; it turns to the delete colour over the strip, which
    // stays visible through it.
    Rectangle {
        id: ghost
        property alias text: ghostName.text
        property bool overDelete: false
        visible: false
        x: Theme.margin + Theme.gap
        width: panel.width - 2 * (Theme.margin + Theme.gap)
        height: Theme.touch
        radius: Theme.radiusSmall
        opacity: 0.9
        color: Theme.raisedPressed
        border.color: overDelete ? Theme.danger : Theme.accent
        border.width: 2
        z: 10
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            spacing: Theme.spacing
            Icon { name: ghost.overDelete ? "delete" : "drag_indicator"; color: ghost.overDelete ? Theme.danger : Theme.accent }
            Label { id: ghostName; wrapMode: Text.NoWrap; Layout.fillWidth: true }
        }
    }
}
