import QtQuick
import QtQuick.Layouts
import Quorvalen.Session
import Quorvalen.Ui

// A transient screen of the medals journey's own: the medals of a run on a card, as a summary
// would show them.
Screen {
    BackButtonHandler { onBack: UIManager.UnloadTransientScreen() }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap
        ScreenHeader {
            title: "Medals"
            showBack: true
            Layout.fillWidth: true
            onBack: UIManager.UnloadTransientScreen()
        }
        Card {
            Layout.fillWidth: true
            MedalsPanel { objectName: "medalsPanel"; width: parent.width }
        }
        Item { Layout.fillHeight: true }
    }
}
