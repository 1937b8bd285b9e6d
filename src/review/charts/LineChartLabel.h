#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// A text the chart puts on an axis. Plain numbers are drawn in `numberColor`, other texts (the
// axis titles) in the colour the chart gives; the chart's nine anchor positions become the
// text's alignment unless that is locked.
class LineChartLabel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString textLabel READ Text NOTIFY textChanged)
    Q_PROPERTY(int textSize READ TextSize NOTIFY textChanged)
    Q_PROPERTY(QColor numberColor MEMBER numberColor NOTIFY colorChanged)
    Q_PROPERTY(bool colorAll MEMBER colorAll NOTIFY colorChanged)
    Q_PROPERTY(bool lockAlignment MEMBER lockAlignment)
    Q_PROPERTY(QColor targetColor READ TargetColor NOTIFY colorChanged)
    // The colour the label is drawn in.
    Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)
    Q_PROPERTY(int alignment READ Alignment NOTIFY alignmentChanged)
    QML_ELEMENT

public:
    enum TextAnchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    Q_ENUM(TextAnchor)

    using QObject::QObject;

    QColor numberColor = Qt::white;
    bool colorAll = false;
    bool lockAlignment = false;

    QString Text() const { return text_; }
    int TextSize() const { return size_; }
    QColor TargetColor() const { return targetColor_; }
    QColor Color() const;
    int Alignment() const { return int(alignment_); }

    Q_INVOKABLE void SetLabelText(const QString& text);
    Q_INVOKABLE void SetLabelTextSize(int size);
    Q_INVOKABLE void SetLabelTextAlignment(int anchor);
    Q_INVOKABLE void SetLabelColor(const QColor& color);

    static Qt::Alignment AlignmentOf(int anchor);
    static bool IsNumber(const QString& text);

signals:
    void textChanged();
    void colorChanged();
    void alignmentChanged();

private:
    QString text_;
    int size_ = 12;
    QColor targetColor_ = Qt::white;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};
