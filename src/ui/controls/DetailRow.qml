import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// One setting of a template or a match: its name in a muted column, its value beside it. The name
// breaks between words only, so its column widens to its longest word where that is wider.
RowLayout {
    id: row
    property string name
    property string value
    readonly property real nameWidth: Math.max(Theme.touch * 2.5, Math.ceil(longestWord.advanceWidth))
    spacing: Theme.gap
    Layout.fillWidth: true

    TextMetrics {
        id: longestWord
        font: nameLabel.font
        text: row.name.split(/\s+/).reduce((a, b) => b.length > a.length ? b : a, "")
    }
    Label {
        id: nameLabel
        text: row.name
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        Layout.minimumWidth: row.nameWidth
        Layout.preferredWidth: row.nameWidth
    }
    Label {
        text: row.value
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
}
