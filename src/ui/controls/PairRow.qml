import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// Two controls side by side while both read whole, else one above the other, so a longer language
// stacks them rather than cutting their texts. With `halves` the two share the row evenly (each
// sets Layout.preferredWidth: 1), so it is the wider that must fit its half. A hidden control
// takes no room.
GridLayout {
    id: row
    property bool halves: false
    // The width the pair is laid out in; a caller whose own width follows this layout's passes its
    // own.
    property real available: width
    readonly property real needed: {
        const widths = [];
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible)
                widths.push(children[i].implicitWidth);
        }
        if (widths.length < 2)
            return 0;
        return (halves ? 2 * Math.max(widths[0], widths[1]) : widths[0] + widths[1]) + columnSpacing;
    }
    columns: needed > available ? 1 : 2
    columnSpacing: Theme.spacing
    rowSpacing: Theme.spacing
}
