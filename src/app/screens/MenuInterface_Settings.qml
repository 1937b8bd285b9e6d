pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.App
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// The developer's tools, reached from the profile's settings: who the app thinks the user is, the
// debug switches, the user's data through the clipboard, and a few helpers.
Screen {
    id: screen
    property int page: 0
    property string migrationResult: ""

    function close() { UIManager.LoadUIScreen("MenuInterface_Profile", null, false) }

    ShowToast { id: toast; longerToast: false }
    DebugOptionsController { id: debug; toast: toast; item: toolsPage }
    DataClipboardInterface { id: clipboard; confirmationPopup: question.controller; toaster: toast; item: toolsPage }
    GunGenerator { id: guns }
    DeleteAllPreferences { id: preferences }
    DatabaseTestingScript { id: storedProfile; item: toolsPage }
    TryMigration {
        id: migration
        item: toolsPage
        onOnSuccess: screen.migrationResult = qsTrId("DEV.MIGRATE_DONE")
        onOnFail: reason => screen.migrationResult = reason
    }
    TestSessionPostButton { id: postReceiver }
    BackButtonHandler { onBack: screen.close() }

    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("DEV.TITLE")
        showBack: true
        onBack: screen.close()
    }

    ToggleGroup { id: pages }
    RowLayout {
        id: pageChoice
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing
        Repeater {
            model: [
                { name: "toolsPage", text: qsTrId("DEV.PAGE_TOOLS") },
                { name: "olderPage", text: qsTrId("DEV.PAGE_OLDER") }
            ]
            delegate: ChoiceToggle {
                id: choice
                required property var modelData
                required property int index
                objectName: modelData.name
                group: pages
                text: modelData.text
                toggle.isOn: screen.page === index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: screen.page = choice.index
            }
        }
    }

    Flickable {
        id: toolsPage
        visible: screen.page === 0
        anchors.top: pageChoice.bottom
        anchors.topMargin: Theme.spacing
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

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label { text: qsTrId("DEV.DATA"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    Label {
                        text: qsTrId("DEV.DATA_TEXT")
                        wrapMode: Text.Wrap
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        Layout.fillWidth: true
                    }
                    ButtonBase {
                        objectName: "exportData"
                        text: qsTrId("DEV.EXPORT")
                        iconName: "content_copy"
                        outline: Theme.line
                        Layout.fillWidth: true
                        onClicked: clipboard.DataToClipboard()
                    }
                    ButtonBase {
                        objectName: "importData"
                        text: qsTrId("DEV.IMPORT")
                        iconName: "content_paste"
                        outline: Theme.danger
                        Layout.fillWidth: true
                        onClicked: clipboard.ClipboardToData()
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Label { text: qsTrId("DEV.SWITCHES"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    Repeater {
                        model: [
                            { name: "forceMultitarget", text: qsTrId("DEV.FORCE_MULTITARGET"), on: debug.forceEnableMultitarget },
                            { name: "keepTargetsVisible", text: qsTrId("DEV.KEEP_TARGETS_VISIBLE"), on: debug.forceKeepTargetsVisible },
                            { name: "doneWithSetup", text: qsTrId("DEV.DONE_WITH_SETUP"), on: debug.doneWithSetup },
                            { name: "hasMigrated", text: qsTrId("DEV.HAS_MIGRATED"), on: debug.hasMigrated }
                        ]
                        delegate: ToggleSwitch {
                            required property var modelData
                            required property int index
                            objectName: "switch_" + modelData.name
                            text: modelData.text
                            checked: modelData.on
                            Layout.fillWidth: true
                            onToggled: {
                                switch (index) {
                                case 0: debug.ToggleForceMultitarget(); break
                                case 1: debug.ToggleForceKeepTargetsVisible(); break
                                case 2: debug.ToggleDoneWithSetup(); break
                                case 3: debug.ToggleHasMigrated(); break
                                }
                                checked = Qt.binding(() => modelData.on)
                            }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label { text: qsTrId("DEV.TOOLS"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    Repeater {
                        model: debug.languages
                        delegate: ButtonBase {
                            required property var modelData
                            objectName: "language_" + modelData.code
                            text: modelData.name
                            iconName: "translate"
                            outline: Theme.line
                            Layout.fillWidth: true
                            onClicked: debug.SetLanguage(modelData.code)
                        }
                    }
                    ButtonBase {
                        objectName: "generateGuns"
                        text: qsTrId("DEV.GENERATE_GUNS")
                        iconName: "add_circle_outline"
                        outline: Theme.line
                        Layout.fillWidth: true
                        onClicked: { guns.GenerateGuns(); debug.Refresh() }
                    }
                    ButtonBase {
                        objectName: "deletePreferences"
                        text: qsTrId("DEV.DELETE_PREFERENCES")
                        iconName: "delete_outline"
                        outline: Theme.danger
                        Layout.fillWidth: true
                        onClicked: preferences.DeleteAll()
                    }
                }
            }

            // The test components: the stored profile, the account creation again, a run handed
            // over for a post, and two tracers of the log.
            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            text: qsTrId("DEV.STORED_PROFILE")
                            font.weight: Font.DemiBold
                            color: Theme.textMuted
                            Layout.fillWidth: true
                        }
                        IconButton {
                            objectName: "refreshStoredProfile"
                            iconName: "refresh"
                            label: qsTrId("DEV.REFRESH")
                            onClicked: storedProfile.Refresh()
                        }
                    }
                    Repeater {
                        model: [
                            { name: "storedName", label: qsTrId("DEV.STORED_NAME"), value: storedProfile.name },
                            { name: "storedPhone", label: qsTrId("DEV.STORED_PHONE"), value: storedProfile.phone },
                            { name: "storedUserID", label: qsTrId("DEV.STORED_USER_ID"), value: storedProfile.userID },
                            { name: "storedType", label: qsTrId("DEV.STORED_TYPE"), value: storedProfile.type }
                        ]
                        delegate: RowLayout {
                            id: storedRow
                            required property var modelData
                            spacing: Theme.spacing
                            Layout.fillWidth: true
                            Layout.minimumHeight: Theme.touch
                            Label { text: storedRow.modelData.label; Layout.fillWidth: true; Layout.preferredWidth: 2 }
                            Label {
                                objectName: storedRow.modelData.name
                                text: storedRow.modelData.value !== "" ? storedRow.modelData.value : "–"
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontLabel
                                elide: Text.ElideMiddle
                                horizontalAlignment: Text.AlignRight
                                Layout.fillWidth: true
                                Layout.preferredWidth: 3
                            }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label { text: qsTrId("DEV.MIGRATE"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    Label {
                        text: migration.forceMigration ? qsTrId("DEV.MIGRATE_FORCED") : qsTrId("DEV.MIGRATE_TEXT")
                        wrapMode: Text.Wrap
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        Layout.fillWidth: true
                    }
                    ButtonBase {
                        objectName: "tryMigration"
                        text: migration.forceMigration ? qsTrId("DEV.MIGRATE_FORCE") : qsTrId("DEV.MIGRATE_RUN")
                        iconName: "person_add"
                        outline: migration.forceMigration ? Theme.danger : Theme.line
                        enabled: migration.usable
                        Layout.fillWidth: true
                        onClicked: { screen.migrationResult = ""; migration.Migrate() }
                    }
                    Label {
                        objectName: "migrationResult"
                        visible: screen.migrationResult !== ""
                        text: screen.migrationResult
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label { text: qsTrId("DEV.HELPERS"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    ButtonBase {
                        objectName: "postLatestSession"
                        text: qsTrId("DEV.POST_SESSION")
                        iconName: "send"
                        outline: Theme.line
                        Layout.fillWidth: true
                        onClicked: if (!postReceiver.ConfigureWithLatest()) toast.ShowToastWithFormat(qsTrId("DEV.POST_NONE"))
                    }
                    Label {
                        objectName: "postedSession"
                        visible: postReceiver.sessionID !== ""
                        text: qsTrId("DEV.POST_RECEIVED").arg(postReceiver.sessionID)
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        wrapMode: Text.WrapAnywhere
                        Layout.fillWidth: true
                    }
                    ToggleSwitch {
                        id: lifeTrace
                        objectName: "switch_traceLife"
                        text: qsTrId("DEV.TRACE_LIFE")
                        Layout.fillWidth: true
                    }
                    ToggleSwitch {
                        id: timeoutTrace
                        objectName: "switch_traceTimeout"
                        text: qsTrId("DEV.TRACE_TIMEOUT")
                        Layout.fillWidth: true
                    }
                    // Made while its switch is on, so that the tracer lives through every moment.
                    Repeater {
                        model: lifeTrace.checked ? 1 : 0
                        delegate: Item { objectName: "developerTools"; DebugActive {} }
                    }
                    Repeater {
                        model: timeoutTrace.checked ? 1 : 0
                        delegate: Item { TimeoutCheck {} }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            text: qsTrId("DEV.INFORMATION")
                            font.weight: Font.DemiBold
                            color: Theme.textMuted
                            Layout.fillWidth: true
                        }
                        IconButton {
                            objectName: "refreshInformation"
                            iconName: "refresh"
                            label: qsTrId("DEV.REFRESH")
                            onClicked: debug.Refresh()
                        }
                    }
                    Repeater {
                        model: debug.entries
                        delegate: Item {
                            id: row
                            required property var modelData
                            required property int index
                            readonly property bool blank: modelData.name === "" && modelData.value === ""
                            objectName: "entry_" + index
                            implicitHeight: blank ? Theme.spacing : Math.max(Theme.touch, rowLayout.implicitHeight)
                            Layout.fillWidth: true
                            RowLayout {
                                id: rowLayout
                                anchors.fill: parent
                                visible: !row.blank
                                spacing: Theme.spacing
                                Label {
                                    text: row.modelData.name
                                    textFormat: row.modelData.header ? Text.StyledText : Text.PlainText
                                    font.weight: row.modelData.header ? Font.DemiBold : Font.Normal
                                    color: row.modelData.header ? Theme.accent : Theme.text
                                    elide: Text.ElideRight
                                    Layout.preferredWidth: row.modelData.header ? -1 : parent.width * 0.4
                                    Layout.fillWidth: row.modelData.header
                                }
                                Label {
                                    text: row.modelData.value
                                    visible: !row.modelData.header
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontLabel
                                    elide: Text.ElideMiddle
                                    horizontalAlignment: Text.AlignRight
                                    Layout.fillWidth: true
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: !row.modelData.header && row.modelData.value !== ""
                                onClicked: debug.CopyToClipboard(row.index)
                            }
                        }
                    }
                }
            }
        }
    }

    OlderComponentsPage {
        visible: screen.page === 1
        anchors.top: pageChoice.bottom
        anchors.topMargin: Theme.spacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    BoolPopup { id: question; z: 200 }
}
