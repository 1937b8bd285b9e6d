import QtQuick
import Quorvalen.Ui

// A Material icon by its name ("home", "add", ...).
Text {
    property string name
    property int size: Theme.iconSize
    text: name
    color: Theme.text
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
