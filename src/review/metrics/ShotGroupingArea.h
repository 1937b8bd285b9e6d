#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// One zone of a template's shot grouping: its share of the hits as a label and as a colour
// between `minColor` (no hits) and `maxColor` (all of them). A zone drawn over others lends them
// its share, so that their labels stay readable on its colour.
class ShotGroupingArea : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ Label NOTIFY drawn)
    Q_PROPERTY(QColor color READ Color NOTIFY drawn)
    Q_PROPERTY(QColor labelColor READ LabelColor NOTIFY drawn)
    Q_PROPERTY(double value READ GetValue NOTIFY drawn)
    Q_PROPERTY(int score MEMBER score CONSTANT)
    Q_PROPERTY(QString labelFormat MEMBER labelFormat)
    Q_PROPERTY(QColor minColor MEMBER minColor)
    Q_PROPERTY(QColor maxColor MEMBER maxColor)
    QML_ELEMENT
    QML_UNCREATABLE("A card owns its grouping")

public:
    explicit ShotGroupingArea(int score = 0, QObject* parent = nullptr) : QObject(parent), score(score) {}

    int score = 0;
    QString labelFormat = QStringLiteral("{0}%");
    double labelColorThreshold = 0.5;
    QColor labelUpperColor = Qt::white;
    QColor labelLowerColor = Qt::black;
    bool overlaysOther = false;
    QColor minColor = Qt::white;
    QColor maxColor = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.f);
    QList<QPointer<ShotGroupingArea>> overlaidAreas;

    void SetValue(float value);
    double GetValue() const { return value_; }
    // Only the label's colour, from the share of the zone drawn under the label.
    void SetBackgroundValue(float bgValue);

    QString Label() const { return label_; }
    QColor Color() const { return color_; }
    QColor LabelColor() const { return labelColor_; }

    // A share as a whole percent, halves to even: 0.257 is 26.
    static int Percent(float share);

signals:
    void drawn();

private:
    float value_ = 0;
    QString label_ = QStringLiteral("0%");
    QColor color_ = Qt::white;
    QColor labelColor_ = Qt::black;
};
