import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// A yes/no pair of toggles for a BoolToggleGroup.
RowLayout {
    id: pair
    property alias onToggle: onChoice.toggle
    property alias offToggle: offChoice.toggle
    property alias yesText: onChoice.text
    property alias noText: offChoice.text
    property string prefix
    property string hint
    spacing: Theme.spacing
    Layout.fillWidth: true
    ToggleGroup { id: group }
    ChoiceToggle { id: offChoice; objectName: pair.prefix + "Off"; group: group; hint: pair.hint; Layout.preferredWidth: 1; Layout.fillWidth: true }
    ChoiceToggle { id: onChoice; objectName: pair.prefix + "On"; group: group; hint: pair.hint; Layout.preferredWidth: 1; Layout.fillWidth: true }
}
