/*
 * Links a dropdown control to the widget's signals and reads option entries given by a screen. The
 * control's changes of index and state are passed straight on, while its value changes reach
 * OnChoice only once Start has run.
 */
#include "ui/widgets/AbstractDropdown.h"

DropdownWidget::DropdownWidget(QObject* parent) : Component(parent), dropdown_(new DropdownControl(this))
{
    connect(dropdown_, &DropdownControl::currentIndexChanged, this, &DropdownWidget::selectionChanged);
    connect(dropdown_, &DropdownControl::interactableChanged, this, &DropdownWidget::interactableChanged);
    connect(dropdown_, &DropdownControl::valueChanged, this, [this](int index) {
        if (listening_)
            OnChoice(index);
    });
}

void DropdownWidget::SetFirstEntryColor(const QColor& color)
{
    if (firstEntryColor_ == color)
        return;
    firstEntryColor_ = color;
    // The rebuild carries the colour to the control; the typed GenerateList also selects option 0
    // again without notifying, so a value should be set after the colour.
    GenerateList();
    emit firstEntryColorChanged();
}

void DropdownWidget::ReadEntry(const QVariant& item, QVariant& value, QString& label, QString& locLabel)
{
    const QVariantMap map = item.toMap();
    // A bare 5, or a map with no "value" member, is taken whole as the value with "{0}" as its
    // format, and locLabel stays as passed in.
    if (map.isEmpty() || !map.contains(QStringLiteral("value"))) {
        value = item;
        label = QStringLiteral("{0}");
        return;
    }
    value = map.value(QStringLiteral("value"));
    label = map.value(QStringLiteral("label"), QStringLiteral("{0}")).toString();
    locLabel = map.value(QStringLiteral("locLabel")).toString();
}
