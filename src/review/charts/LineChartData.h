#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QQmlListProperty>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One line of a chart: its points in chart units, its colour and thickness.
class LineDataSet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(double thickness MEMBER thickness NOTIFY changed)
    Q_PROPERTY(QList<QPointF> points READ Points NOTIFY changed)
    QML_ELEMENT

public:
    explicit LineDataSet(QObject* parent = nullptr) : QObject(parent) {}

    QString title;
    QColor color{0xE5, 0x38, 0x3B};
    double thickness = 2;

    const QList<QPointF>& Points() const { return points_; }
    void RemoveAllPoints();
    void AddPoint(double x, double y);
    // Replaces the points at once: one change for the whole line, however long.
    void SetPoints(QList<QPointF> points);

signals:
    void changed();

private:
    QList<QPointF> points_;
};

// One axis of a chart: the texts at its label positions, and its bounds, each fixed or taken from
// the data.
class ChartAxis : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList labels MEMBER labels NOTIFY changed)
    Q_PROPERTY(int labelCount MEMBER labelCount NOTIFY changed)
    Q_PROPERTY(bool minFixed MEMBER minFixed NOTIFY changed)
    Q_PROPERTY(double min MEMBER min NOTIFY changed)
    Q_PROPERTY(bool maxFixed MEMBER maxFixed NOTIFY changed)
    Q_PROPERTY(double max MEMBER max NOTIFY changed)
    Q_PROPERTY(QColor labelColor MEMBER labelColor NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("An axis belongs to its chart")

public:
    using QObject::QObject;
    QStringList labels;
    // Where each label stands, in chart units, when the labels are not spread evenly.
    QList<double> values;
    int labelCount = 0;
    bool minFixed = false;
    double min = 0;
    bool maxFixed = false;
    double max = 0;
    QColor labelColor{0xA3, 0xAB, 0xB9};

    void Changed() { emit changed(); }

signals:
    void changed();
};

// What a line chart draws: its lines and two axes. The controller fills it; the QML chart draws
// it and asks for the bounds and positions it needs here, so the drawing decides nothing.
class LineChartData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<LineDataSet> dataSets READ DataSetList NOTIFY dataSetsChanged)
    Q_PROPERTY(ChartAxis* xAxis READ XAxis CONSTANT)
    Q_PROPERTY(ChartAxis* yAxis READ YAxis CONSTANT)
    Q_PROPERTY(int redraws READ Redraws NOTIFY redrawn)
    QML_ELEMENT

public:
    explicit LineChartData(QObject* parent = nullptr);

    const QList<LineDataSet*>& DataSets() const { return dataSets_; }
    QQmlListProperty<LineDataSet> DataSetList() { return {this, &dataSets_}; }
    void RemoveAllDataSets();
    void SetDataSets(const QList<LineDataSet*>& sets);
    ChartAxis* XAxis() const { return xAxis_; }
    ChartAxis* YAxis() const { return yAxis_; }

    // The bounds drawn: a fixed bound as given, an automatic one from the points (and, on the
    // horizontal axis, from the label positions).
    double XMin() const;
    double XMax() const;
    double YMin() const;
    double YMax() const;
    // Where label i of an axis stands, in chart units: the labels are spread evenly over the bounds.
    Q_INVOKABLE double XLabelValue(int i) const;
    Q_INVOKABLE double YLabelValue(int i) const;
    // The labels of an axis that fit its length with `labelLength` pixels each, never touching:
    // the blank ones are left out, and a label too close to the last one kept is dropped.
    Q_INVOKABLE QList<int> ShownXLabels(double plotWidth, double labelLength) const;
    Q_INVOKABLE QList<int> ShownYLabels(double plotHeight, double labelLength) const;
    // A point in chart units in the pixels of `area`, which shows the bounds above: XMin() at its
    // left, YMin() at its bottom.
    Q_INVOKABLE QPointF Placed(double x, double y, const QRectF& area) const;
    // A whole line placed so in one call: thousands of points drawn without a script walking them.
    Q_INVOKABLE QPolygonF Plotted(LineDataSet* line, const QRectF& area) const;

    void SetRedraw();
    int Redraws() const { return redraws_; }

signals:
    void dataSetsChanged();
    void redrawn();

private:
    struct Placement;
    Placement PlacementIn(const QRectF& area) const;
    double Auto(bool horizontal, bool wantMax) const;
    static double LabelValue(double lo, double hi, int count, int i);
    QList<int> Shown(const ChartAxis* axis, bool horizontal, double length, double labelLength) const;

    QList<LineDataSet*> dataSets_;
    ChartAxis* xAxis_;
    ChartAxis* yAxis_;
    int redraws_ = 0;
};
