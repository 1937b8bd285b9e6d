/*
 * Turns a pair of toggles into one boolean, shows a hint while a toggle is locked, and marks the
 * chosen tab's label before scrolling its page to the top. The first two listen to their toggles
 * between OnEnable and OnDisable. The tab handlers are called with a toggle's state and act when
 * it is on.
 */
#include "ui/widgets/BoolToggleGroup.h"

#include <QFont>

void BoolToggleGroup::SetValue(bool v)
{
    SetValueWithoutNotify(v);
    emit valueChanged(v);
}

void BoolToggleGroup::SetValueWithoutNotify(bool v)
{
    // The two get opposite values. A missing toggle is skipped, and without trueToggle the value
    // reads as false.
    if (trueToggle)
        trueToggle->SetIsOnWithoutNotify(v);
    if (falseToggle)
        falseToggle->SetIsOnWithoutNotify(!v);
    emit selectionChanged();
}

bool BoolToggleGroup::Interactable() const
{
    return (!trueToggle || trueToggle->Interactable()) && (!falseToggle || falseToggle->Interactable());
}

void BoolToggleGroup::SetInteractable(bool interactable)
{
    if (trueToggle)
        trueToggle->SetInteractable(interactable);
    if (falseToggle)
        falseToggle->SetInteractable(interactable);
    emit selectionChanged();
}

void BoolToggleGroup::OnEnable()
{
    if (trueToggle)
        connections_.push_back(connect(trueToggle, &Toggle::valueChanged, this, &BoolToggleGroup::OnTrueChanged));
    if (falseToggle)
        connections_.push_back(connect(falseToggle, &Toggle::valueChanged, this, &BoolToggleGroup::OnFalseChanged));
}

void BoolToggleGroup::OnDisable()
{
    // OnEnable connects anew at each showing, so links left here would deliver each change twice
    // after the next one.
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
}

void BoolToggleGroup::OnTrueChanged(bool isOn)
{
    emit selectionChanged();
    // Switching from yes to no changes both toggles, but just the one turned on reports the value,
    // so listeners hear one valueChanged(false).
    if (isOn)
        emit valueChanged(true);
}

void BoolToggleGroup::OnFalseChanged(bool isOn)
{
    emit selectionChanged();
    if (isOn)
        emit valueChanged(false);
}

void ClarrificationText::OnEnable()
{
    if (button)
        watch_ = connect(button, &Toggle::interactableChanged, this, &ClarrificationText::Show);
    // The lock may have changed while nothing was listening.
    Show();
}

void ClarrificationText::OnDisable()
{
    disconnect(watch_);
}

void ClarrificationText::Show()
{
    const bool shown = button && !button->Interactable();
    if (text)
        text->setVisible(shown);
    if (shown != shown_) {
        shown_ = shown;
        emit shownChanged();
    }
}

void OnToggleClick::OnToggleClickProfile(bool on)
{
    if (on)
        Select(profileText, tutorialsText);
}

void OnToggleClick::OnToggleClickTutorials(bool on)
{
    if (on)
        Select(tutorialsText, profileText);
}

void OnToggleClick::Select(QQuickItem* bold, QQuickItem* normal)
{
    for (QQuickItem* label : {bold, normal}) {
        if (!label)
            continue;
        // This is a copy: it keeps the label's other font settings and has to be written back to
        // take effect.
        QFont font = label->property("font").value<QFont>();
        font.setBold(label == bold);
        label->setProperty("font", font);
    }
    ScrollToTop();
}

void OnToggleClick::ScrollToTop()
{
    if (!scrollRect)
        return;
    // The page just changed: lay its content out now, so that the top is where it will stay.
    if (auto* content = scrollRect->property("contentItem").value<QQuickItem*>())
        for (QQuickItem* child : content->childItems())
            child->ensurePolished();
    // The top of a Flickable's content is at originY, which need not be 0.
    scrollRect->setProperty("contentY", scrollRect->property("originY"));
}
