import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The compete preferences over the Compete tab: the countdown before a match, the breaks between
// turns and matches, and how a match calls and sounds. Every change is kept at once, and a sound
// is heard as a preview.
Rectangle {
    id: panel
    readonly property alias controller: prefs
    visible: false
    anchors.fill: parent
    z: 50
    color: Theme.ground

    CompeteSettingsController {
        id: prefs
        item: panel
        ui.breakTimeBetweenUsersSingleTarget: turnBreak
        ui.matchCountdownTime: countdown
        ui.breakTimeBetweenMatches: matchBreak
        ui.gunShotSound: gunshot
        ui.countdownSound: beeps
        ui.readySound: ready
        ui.fireSound: fire
    }
    BackButtonHandler { onBack: prefs.Deactivate() }
    MouseArea { anchors.fill: parent } // nothing under the panel takes a tap

    // The typed widgets take their properties from template bases that the linter cannot see.
    // qmllint disable property type
    IntDropdown { id: countdown; firstEntryColor: Theme.text; entries: OptionLists.waitSeconds }
    IntDropdown { id: turnBreak; firstEntryColor: Theme.text; entries: OptionLists.waitSeconds }
    IntDropdown { id: matchBreak; firstEntryColor: Theme.text; entries: OptionLists.waitSeconds }
    GunshotSoundDropdown { id: gunshot; firstEntryColor: Theme.text }
    SoundModeDropdown { id: ready; firstEntryColor: Theme.text }
    SoundModeDropdown { id: fire; firstEntryColor: Theme.text }
    BoolToggleGroup { id: beeps; trueToggle: beepsPair.onToggle; falseToggle: beepsPair.offToggle }

    // qmllint enable property type
    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("COMPETE.PREFS_TITLE")
        showBack: true
        onBack: prefs.Deactivate()
    }

    Basic.ScrollView {
        id: scroll
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: availableWidth
        clip: true
        // qmllint disable property type
        ColumnLayout {
            x: Theme.margin
            width: scroll.availableWidth - 2 * Theme.margin
            spacing: Theme.spacing

            Label { text: qsTrId("COMPETE.PREFS_WAITS"); color: Theme.textMuted; font.weight: Font.DemiBold; Layout.topMargin: Theme.spacing }
            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.gap
                    PreferenceRow {
                        title: qsTrId("COMPETE.PREFS_COUNTDOWN")
                        hint: qsTrId("COMPETE.PREFS_COUNTDOWN_HINT")
                        OptionDropdown { objectName: "competeCountdown"; control: countdown.dropdown; label: qsTrId("COMPETE.PREFS_COUNTDOWN"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("COMPETE.PREFS_TURN_BREAK")
                        hint: qsTrId("COMPETE.PREFS_TURN_BREAK_HINT")
                        OptionDropdown { objectName: "competeTurnBreak"; control: turnBreak.dropdown; label: qsTrId("COMPETE.PREFS_TURN_BREAK"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("COMPETE.PREFS_MATCH_BREAK")
                        hint: qsTrId("COMPETE.PREFS_MATCH_BREAK_HINT")
                        OptionDropdown { objectName: "competeMatchBreak"; control: matchBreak.dropdown; label: qsTrId("COMPETE.PREFS_MATCH_BREAK"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("PREFS.COUNTDOWN_SOUND")
                        hint: qsTrId("PREFS.COUNTDOWN_SOUND_HINT")
                        OnOffChoice { id: beepsPair; prefix: "competeBeeps"; yesText: qsTrId("EDITOR.TIMER_ON"); noText: qsTrId("EDITOR.TIMER_OFF") }
                    }
                }
            }

            Label { text: qsTrId("PREFS.CALLS_SECTION"); color: Theme.textMuted; font.weight: Font.DemiBold; Layout.topMargin: Theme.gap }
            Card {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.margin
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.gap
                    PreferenceRow {
                        title: qsTrId("PREFS.READY")
                        hint: qsTrId("PREFS.CALL_HINT")
                        OptionDropdown { objectName: "competeReady"; control: ready.dropdown; label: qsTrId("PREFS.READY"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("PREFS.FIRE")
                        OptionDropdown { objectName: "competeFire"; control: fire.dropdown; label: qsTrId("PREFS.FIRE"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("PREFS.GUNSHOT")
                        hint: qsTrId("PREFS.GUNSHOT_HINT")
                        OptionDropdown { objectName: "competeGunshot"; control: gunshot.dropdown; label: qsTrId("PREFS.GUNSHOT"); Layout.fillWidth: true }
                    }
                }
            }
        }
        // qmllint enable property type
    }
}
