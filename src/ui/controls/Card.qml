import QtQuick
import Quorvalen.Ui

// A raised card; its children are laid out by the user of it.
Rectangle {
    id: card
    default property alias content: inner.data
    property int padding: Theme.gap
    color: Theme.raised
    radius: Theme.radius
    border.color: Theme.line
    border.width: 1
    implicitHeight: inner.childrenRect.height + 2 * card.padding
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
