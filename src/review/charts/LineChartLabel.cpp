/*
 * Holds the text, size, colour and alignment of one chart label, and picks the colour from the
 * text: whole numbers get the number colour, other text the target colour unless colorAll is set.
 */
#include "review/charts/LineChartLabel.h"

#include <QRegularExpression>

bool LineChartLabel::IsNumber(const QString& text)
{
    // An empty text and a lone minus also match, while 7.5 and +3 do not.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*$"));
    return number.match(text).hasMatch();
}

QColor LineChartLabel::Color() const
{
    return IsNumber(text_) || colorAll ? numberColor : targetColor_;
}

void LineChartLabel::SetLabelText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    emit textChanged();
    // The colour depends on the text, so a new text can change it as well.
    emit colorChanged();
}

void LineChartLabel::SetLabelTextSize(int size)
{
    size_ = size;
    emit textChanged();
}

Qt::Alignment LineChartLabel::AlignmentOf(int anchor)
{
    switch (anchor) {
    case UpperLeft: return Qt::AlignTop | Qt::AlignLeft;
    case UpperCenter: return Qt::AlignTop | Qt::AlignHCenter;
    case UpperRight: return Qt::AlignTop | Qt::AlignRight;
    case MiddleLeft: return Qt::AlignVCenter | Qt::AlignLeft;
    case MiddleCenter: return Qt::AlignCenter;
    case MiddleRight: return Qt::AlignVCenter | Qt::AlignRight;
    case LowerLeft: return Qt::AlignBottom | Qt::AlignLeft;
    case LowerCenter: return Qt::AlignBottom | Qt::AlignHCenter;
    case LowerRight: return Qt::AlignBottom | Qt::AlignRight;
    default: return Qt::AlignCenter;
    }
}

void LineChartLabel::SetLabelTextAlignment(int anchor)
{
    // While locked, requests are dropped, not kept for later.
    if (lockAlignment)
        return;
    alignment_ = AlignmentOf(anchor);
    emit alignmentChanged();
}

void LineChartLabel::SetLabelColor(const QColor& color)
{
    // Stored even while the label shows a number; it becomes visible once the text is no longer
    // one and colorAll is off.
    targetColor_ = color;
    emit colorChanged();
}
