import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// The distance options: picking one answers and closes the popup.
PopupPanel {
    id: popup
    objectName: "rangePopup"
    readonly property RangePopupController controller: options
    visible: options.shown
    title: qsTrId("PROGRESS.PICK_DISTANCE")
    onDismissed: options.Close()

    RangePopupController { id: options }
    ToggleGroup { id: group }
    // The options read the popup by id, which the linter cannot follow.
    // qmllint disable unqualified
    Repeater {
        model: options.optionLabels
        delegate: ChoiceToggle {
            id: choice
            required property string modelData
            required property int index
            objectName: "distanceOption" + index
            group: group
            text: modelData
            toggle.isOn: options.currentIndex === index
            Layout.fillWidth: true
            onClicked: {
                options.Choose(choice.index);
                options.Close();
            }
        }
    }
    // qmllint enable unqualified
}
