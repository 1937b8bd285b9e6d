import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// The open list of a dropdown, which grows to its height as it opens.
Item {
    id: root
    required property Basic.ComboBox combo
    implicitHeight: reveal.height

    Item {
        id: reveal
        width: root.width
        clip: true
        ListView {
            id: list
            width: reveal.width
            height: Math.min(contentHeight, Theme.listHeight)
            clip: true
            model: root.combo.popup.visible ? root.combo.delegateModel : null
            currentIndex: root.combo.highlightedIndex
        }
        DropdownTweener { mainDropdown: reveal; contents: list; maxHeight: Theme.listHeight; duration: Theme.normal / 1000 }
    }
}
