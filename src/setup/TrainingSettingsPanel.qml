import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The training preferences over the Train tab: how a run counts down, calls and answers each
// shot. Every change is kept at once and heard as a preview.
Rectangle {
    id: panel
    readonly property alias controller: prefs
    visible: false
    anchors.fill: parent
    z: 50
    color: Theme.ground

    TrainingSettingsController {
        id: prefs
        item: panel
        ui.countdown: countdown
        ui.gunShotSound: gunshot
        ui.countdownSound: beeps
        ui.readySound: ready
        ui.fireSound: fire
        ui.shotScoreAudioFeedback: score
        ui.shotTimeAudioFeedback: time
    }
    BackButtonHandler { onBack: prefs.Deactivate() }
    MouseArea { anchors.fill: parent } // nothing under the panel takes a tap

    // The typed widgets take their properties from template bases that the linter cannot see.
    // qmllint disable property type
    IntDropdown {
        id: countdown
        firstEntryColor: Theme.text
        entries: [{ value: 3, label: "{0} s", locLabel: "PREFS.SECONDS" }, { value: 5, label: "{0} s", locLabel: "PREFS.SECONDS" },
                  { value: 10, label: "{0} s", locLabel: "PREFS.SECONDS" }, { value: 15, label: "{0} s", locLabel: "PREFS.SECONDS" },
                  { value: 20, label: "{0} s", locLabel: "PREFS.SECONDS" }, { value: 30, label: "{0} s", locLabel: "PREFS.SECONDS" }]
    }
    GunshotSoundDropdown { id: gunshot; firstEntryColor: Theme.text }
    SoundModeDropdown { id: ready; firstEntryColor: Theme.text }
    SoundModeDropdown { id: fire; firstEntryColor: Theme.text }
    BoolToggleGroup { id: beeps; trueToggle: beepsPair.onToggle; falseToggle: beepsPair.offToggle }
    BoolToggleGroup { id: score; trueToggle: scorePair.onToggle; falseToggle: scorePair.offToggle }
    BoolToggleGroup { id: time; trueToggle: timePair.onToggle; falseToggle: timePair.offToggle }

    // qmllint enable property type
    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("PREFS.TITLE")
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

            Label { text: qsTrId("PREFS.COUNTDOWN_SECTION"); color: Theme.textMuted; font.weight: Font.DemiBold; Layout.topMargin: Theme.spacing }
            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.gap
                    PreferenceRow {
                        title: qsTrId("PREFS.COUNTDOWN")
                        hint: qsTrId("PREFS.COUNTDOWN_HINT")
                        OptionDropdown { objectName: "prefsCountdown"; control: countdown.dropdown; label: qsTrId("PREFS.COUNTDOWN"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("PREFS.COUNTDOWN_SOUND")
                        hint: qsTrId("PREFS.COUNTDOWN_SOUND_HINT")
                        OnOffChoice { id: beepsPair; prefix: "prefsBeeps"; yesText: qsTrId("EDITOR.TIMER_ON"); noText: qsTrId("EDITOR.TIMER_OFF") }
                    }
                }
            }

            Label { text: qsTrId("PREFS.CALLS_SECTION"); color: Theme.textMuted; font.weight: Font.DemiBold; Layout.topMargin: Theme.gap }
            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.gap
                    PreferenceRow {
                        title: qsTrId("PREFS.READY")
                        hint: qsTrId("PREFS.CALL_HINT")
                        OptionDropdown { objectName: "prefsReady"; control: ready.dropdown; label: qsTrId("PREFS.READY"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("PREFS.FIRE")
                        OptionDropdown { objectName: "prefsFire"; control: fire.dropdown; label: qsTrId("PREFS.FIRE"); Layout.fillWidth: true }
                    }
                }
            }

            Label { text: qsTrId("PREFS.SHOTS_SECTION"); color: Theme.textMuted; font.weight: Font.DemiBold; Layout.topMargin: Theme.gap }
            Card {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.margin
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.gap
                    PreferenceRow {
                        title: qsTrId("PREFS.GUNSHOT")
                        hint: qsTrId("PREFS.GUNSHOT_HINT")
                        OptionDropdown { objectName: "prefsGunshot"; control: gunshot.dropdown; label: qsTrId("PREFS.GUNSHOT"); Layout.fillWidth: true }
                    }
                    PreferenceRow {
                        title: qsTrId("PREFS.SCORE")
                        OnOffChoice { id: scorePair; prefix: "prefsScore"; yesText: qsTrId("EDITOR.TIMER_ON"); noText: qsTrId("EDITOR.TIMER_OFF") }
                    }
                    PreferenceRow {
                        title: qsTrId("PREFS.TIME")
                        OnOffChoice { id: timePair; prefix: "prefsTime"; yesText: qsTrId("EDITOR.TIMER_ON"); noText: qsTrId("EDITOR.TIMER_OFF") }
                    }
                }
            }
        }
        // qmllint enable property type
    }
}
