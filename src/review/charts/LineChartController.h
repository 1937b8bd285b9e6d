#pragma once

#include "review/charts/LineChartData.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// Turns a list of numbers into the one line of a chart: its points, the texts of both axes, the
// thinned horizontal labels, bounds that put the generated labels on whole numbers, and the
// average. Inverted, smaller values (shot times) plot higher. The first label position of each
// axis holds its title, so the points are shifted by one along an axis that has one.
class LineChartController : public QObject {
    Q_OBJECT
    Q_PROPERTY(LineChartData* chartObj MEMBER chartObj NOTIFY chartChanged)
    Q_PROPERTY(QString averageLabelFormat MEMBER averageLabelFormat)
    Q_PROPERTY(QString xAxisTitle MEMBER xAxisTitle)
    Q_PROPERTY(QString yAxisTitle MEMBER yAxisTitle)
    Q_PROPERTY(int maxXAxisLabels MEMBER maxXAxisLabels)
    Q_PROPERTY(int maxYAxisLabels MEMBER maxYAxisLabels)
    Q_PROPERTY(LineDataSet* dataConfig READ DataConfig CONSTANT)
    // What the average label shows.
    Q_PROPERTY(QString averageText READ AverageText NOTIFY averageChanged)
    QML_ELEMENT

public:
    explicit LineChartController(QObject* parent = nullptr);

    QPointer<LineChartData> chartObj;
    QString averageLabelFormat = QStringLiteral("Average: {0}");
    QString xAxisTitle = QStringLiteral("Shots");
    QString yAxisTitle = QStringLiteral("Value");
    int maxXAxisLabels = 10;
    int maxYAxisLabels = 5;

    LineDataSet* DataConfig() const { return dataConfig_; }
    QString AverageText() const { return averageText_; }

    // `data` is negated while the line is drawn inverted and restored before this returns.
    void Configure(std::vector<float>* data, bool invertY, const std::optional<QStringList>& xLabels,
                   const std::optional<QStringList>& yLabels, bool autoYMin);
    Q_INVOKABLE void Configure(const QList<double>& data, bool invertY, bool autoYMin);

    QStringList GetXLabels(const std::vector<float>& data) const;
    QStringList GetYLabels(const std::vector<float>& data, int min, int max, bool invert) const;
    // Keeps every step-th label, the first always, and blanks the others.
    void CutExtraLabels(QStringList& labels, int max, bool hasTitle) const;
    // A value in the format "0.##".
    static QString FormatAverage(double value);

signals:
    void chartChanged();
    void averageChanged();
    void ready();

protected:
    // A chart that places its own sparse labels keeps them as they are.
    bool thinXLabels_ = true;

private:
    void SetAverage(double value);

    LineDataSet* dataConfig_;
    QString averageText_;
};
