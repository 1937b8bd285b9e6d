import QtQuick
import Quorvalen.Ui
import Quorvalen.Review

// A screen of the result-pages journey's own: the pager of a finished run, full size.
Screen {
    id: probe
    objectName: "resultPagesProbe"
    readonly property MultiSessionPageView pager: pages.pager

    BackButtonHandler { onBack: UIManager.UnloadTransientScreen() }
    ResultPager { id: pages; anchors.fill: parent }
}
