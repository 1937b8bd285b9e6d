import QtQuick
import QtQuick.Shapes
import Quorvalen.Ui
import Quorvalen.Review

// A line chart drawn from its data: the axes with their label texts, faint guide lines at the
// vertical labels, and one line with its points.
Item {
    id: chart
    // Null while the screen that owns the data is going away.
    required property LineChartData chartData
    readonly property int axisWidth: Theme.touch
    // Room for one horizontal label: a date or a number.
    property int xLabelWidth: Theme.touch
    readonly property int axisHeight: Theme.gap + Theme.spacing
    readonly property real plotWidth: Math.max(1, width - axisWidth - Theme.spacing)
    // Room above the top guide for half a label and a point, so that neither touches what is above.
    readonly property int plotTop: Theme.spacing
    readonly property real plotHeight: Math.max(1, height - axisHeight - plotTop)
    // Bumped by every redraw the data asks for, so that the bindings below read it again.
    readonly property int version: chartData ? chartData.redraws : -1
    readonly property rect plotArea: Qt.rect(axisWidth, plotTop, plotWidth, plotHeight)

    // Where the data puts a value: read through `version`, so a binding that asks moves with a redraw.
    function px(x) { return version >= 0 ? chartData.Placed(x, 0, plotArea).x : 0 }
    function py(y) { return version >= 0 ? chartData.Placed(0, y, plotArea).y : 0 }

    implicitHeight: Theme.listHeight * 0.6

    // The delegates read the chart by id, which the linter cannot follow.
    // qmllint disable unqualified
    // Guides and vertical labels.
    // Only the labels that fit without touching are drawn, with one point or a thousand.
    readonly property var shownY: version >= 0 && chartData.yAxis.labelCount >= 0 ? chartData.ShownYLabels(plotHeight, Theme.fontCaption * 1.4) : []
    readonly property var shownX: version >= 0 && chartData.xAxis.labelCount >= 0 ? chartData.ShownXLabels(plotWidth, xLabelWidth + Theme.spacing) : []
    Repeater {
        model: chart.shownY
        delegate: Item {
            id: yTick
            required property int modelData
            readonly property int index: modelData
            readonly property real at: chart.version >= 0 ? chart.py(chart.chartData.YLabelValue(index)) : 0
            width: chart.width
            Rectangle {
                x: chart.axisWidth
                y: yTick.at
                width: chart.plotWidth
                height: 1
                color: Theme.line
            }
            LineChartLabel {
                id: yLabel
                numberColor: Theme.textMuted
                Component.onCompleted: {
                    SetLabelTextAlignment(LineChartLabel.MiddleRight);
                    SetLabelColor(chart.chartData.yAxis.labelColor);
                }
            }
            Label {
                readonly property string shown: chart.chartData ? chart.chartData.yAxis.labels[yTick.index] ?? "" : ""
                onShownChanged: yLabel.SetLabelText(shown)
                Component.onCompleted: yLabel.SetLabelText(shown)
                x: 0
                y: yTick.at - height / 2
                width: chart.axisWidth - Theme.spacing
                text: yLabel.textLabel
                color: yLabel.color
                font.pixelSize: Theme.fontCaption
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.NoWrap
                elide: Text.ElideNone
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
            }
        }
    }
    // Horizontal labels; a blank position shows nothing.
    Repeater {
        model: chart.shownX
        delegate: Label {
            id: xTick
            required property int modelData
            readonly property int index: modelData
            LineChartLabel {
                id: xLabel
                numberColor: Theme.textMuted
                Component.onCompleted: SetLabelColor(Theme.textMuted)
            }
            readonly property string shown: chart.chartData ? chart.chartData.xAxis.labels[index] ?? "" : ""
            onShownChanged: xLabel.SetLabelText(shown)
            Component.onCompleted: xLabel.SetLabelText(shown)
            // The labels at the ends stay inside the chart.
            x: Math.max(0, Math.min(chart.width - width, (chart.version >= 0 ? chart.px(chart.chartData.XLabelValue(index)) : 0) - width / 2))
            y: chart.plotTop + chart.plotHeight + Theme.spacing / 2
            width: chart.xLabelWidth
            text: xLabel.textLabel
            color: xLabel.color
            font.pixelSize: Theme.fontCaption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Rectangle {
        x: chart.axisWidth
        y: chart.plotTop
        width: 1
        height: chart.plotHeight
        color: Theme.line
    }

    Repeater {
        model: chart.chartData ? chart.chartData.dataSets : []
        delegate: Item {
            id: line
            required property LineDataSet modelData
            // A screen that goes drops its data sets before its rows: those bindings then see none.
            readonly property var points: modelData ? modelData.points : []
            readonly property color ink: modelData ? modelData.color : "transparent"
            anchors.fill: parent
            Shape {
                anchors.fill: parent
                // Drawn into a texture of its own, the line is clipped by a scrolling page like the
                // rest of the chart (a bare shape's strokes are not, with some renderers).
                layer.enabled: true
                layer.samples: 4
                ShapePath {
                    strokeColor: line.ink
                    strokeWidth: line.modelData ? line.modelData.thickness : 0
                    fillColor: "transparent"
                    joinStyle: ShapePath.RoundJoin
                    capStyle: ShapePath.RoundCap
                    PathPolyline {
                        path: chart && chart.version >= 0 && line.modelData ? chart.chartData.Plotted(line.modelData, chart.plotArea) : []
                    }
                }
            }
            // Dots only while they stand apart; a dense line is read by its shape.
            Repeater {
                model: chart && line.points.length * Theme.dot * 2 <= chart.plotWidth ? line.points : []
                delegate: Rectangle {
                    required property point modelData
                    width: Theme.dot
                    height: Theme.dot
                    radius: Theme.dot / 2
                    color: line.ink
                    border.color: Theme.ground
                    border.width: 1
                    x: chart.px(modelData.x) - width / 2
                    y: chart.py(modelData.y) - height / 2
                }
            }
        }
    }
    // qmllint enable unqualified
}
