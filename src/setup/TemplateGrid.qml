import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// One folder's templates as two columns of tiles under a counted header. Only the tiles in view
// are made, so a long library opens as fast as a short one.
GridView {
    id: grid
    required property TemplateFolderController folderView
    property TemplatePopupContainer popups
    // The tiles shown: the folder's, or a chosen few of them.
    property var ids: folderView.templateIds
    property string headerText
    property bool picking: false
    signal picked(string templateId)
    clip: true
    cellWidth: width / 2
    // Room for a name of three lines and settings of two.
    cellHeight: Theme.touch * 4.5
    model: ids
    // The header and the tiles read the grid by id.
    // qmllint disable unqualified
    header: grid.headerText !== "" ? counted : null
    Component {
        id: counted
        Label {
        width: grid.width
        leftPadding: Theme.spacing / 2
        topPadding: Theme.spacing
        bottomPadding: Theme.spacing
        text: grid.headerText + " " + grid.folderView.countText
        font.weight: Font.DemiBold
        color: Theme.textMuted
        }
    }
    delegate: Item {
        id: cell
        required property string modelData
        required property int index
        width: grid.cellWidth
        height: grid.cellHeight
        TemplateTile {
            modelData: cell.modelData
            index: cell.index
            folderView: grid.folderView
            popups: grid.popups
            picking: grid.picking
            anchors.fill: parent
            anchors.margins: Theme.spacing / 2
            onPicked: id => grid.picked(id)
        }
    }
    // qmllint enable unqualified
}
