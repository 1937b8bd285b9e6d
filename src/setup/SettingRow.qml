import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// A numbered row of the template editor: its header, a done mark, and the row's controls.
ColumnLayout {
    id: row
    required property TemplateSetting setting
    default property alias content: body.data
    visible: setting.enabled
    width: parent ? parent.width : 0
    spacing: Theme.spacing

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Label {
            text: row.setting.header
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
        Icon {
            visible: row.setting.totalTasks > 0
            name: row.setting.doneTasks === row.setting.totalTasks ? "check_circle" : "radio_button_unchecked"
            color: row.setting.doneTasks === row.setting.totalTasks ? Theme.success : Theme.textMuted
            size: Theme.fontTitle
        }
    }
    ColumnLayout {
        id: body
        spacing: Theme.spacing
        Layout.fillWidth: true
    }
}
