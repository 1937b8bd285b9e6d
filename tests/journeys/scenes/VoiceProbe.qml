import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Session

// A screen of the voice journey's own: the summary's voice component, what it heard, and whether
// voice control is unavailable.
Screen {
    id: probe
    property string heard
    property int hearings: 0
    property bool unavailable: false

    TrainingRepeat {
        id: voice
        onSpeechResult: text => { probe.heard = text; probe.hearings += 1 }
        onSpeechUnavailable: probe.unavailable = true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing
        Label { objectName: "heard"; text: probe.heard }
        Label { objectName: "hearings"; text: String(probe.hearings) }
        Label { objectName: "voiceUnavailable"; visible: probe.unavailable; text: "Unavailable" }
        SecondaryButton { objectName: "listenButton"; text: "Listen"; onClicked: voice.StartListening() }
        SecondaryButton { objectName: "stopButton"; text: "Stop"; onClicked: voice.StopListening() }
        Item { Layout.fillHeight: true }
    }
}
