/*
 * Mirrors one text field into a row of single-character boxes, and separately holds another field
 * to one character. The field's text is the source: the code is read from it, and boxes_ is
 * rebuilt from it on each change heard while enabled. Awake picks the field before OnEnable
 * connects to it.
 */
#include "ui/widgets/DigitInput.h"

#include <QQuickItem>

void MultipleDigitsInputField::Awake()
{
    if (!multipleDigitInputField)
        multipleDigitInputField = Item();
    if (multipleDigitInputField)
        multipleDigitInputField->setProperty("maximumLength", BoxCount());
}

void MultipleDigitsInputField::SetBoxCount(int count)
{
    boxes_ = QStringList(std::max(count, 0), QString());
    if (multipleDigitInputField)
        multipleDigitInputField->setProperty("maximumLength", BoxCount());
    // Read after the new limit is set, since the field may have cut its text to fit.
    UpdateDisplay(VerificationCode());
}

QString MultipleDigitsInputField::VerificationCode() const
{
    return multipleDigitInputField ? multipleDigitInputField->property("text").toString() : QString();
}

void MultipleDigitsInputField::OnEnable()
{
    // The field is a plain QObject, so signal and slot are matched by name at run time and
    // FollowField has to stay a slot.
    if (multipleDigitInputField)
        watch_ = connect(multipleDigitInputField, SIGNAL(textChanged()), this, SLOT(FollowField()));
    UpdateDisplay(VerificationCode());
}

void MultipleDigitsInputField::OnDisable()
{
    disconnect(watch_);
}

void MultipleDigitsInputField::Clear()
{
    if (multipleDigitInputField)
        multipleDigitInputField->setProperty("text", QString());
    // Changes of the field are followed only while enabled, so the boxes are emptied here
    // directly.
    UpdateDisplay(QString());
}

void MultipleDigitsInputField::UpdateDisplay(const QString& value)
{
    // With 6 boxes, "42" fills the first two and leaves four empty; characters past the last box
    // are dropped.
    for (qsizetype i = 0; i < boxes_.size(); ++i)
        boxes_[i] = value.size() > i ? QString(value.at(i)) : QString();
    emit boxesChanged();
}

void SingleDigitInputField::Awake()
{
    if (!singleDigitInputField)
        singleDigitInputField = Item();
}

void SingleDigitInputField::OnEnable()
{
    // Cut as soon as the text changes rather than once a frame: no frames needed while it rests.
    if (singleDigitInputField)
        watch_ = connect(singleDigitInputField, SIGNAL(textChanged()), this, SLOT(Cut()));
    Cut();
}

void SingleDigitInputField::OnDisable()
{
    disconnect(watch_);
}

void SingleDigitInputField::Cut()
{
    if (!singleDigitInputField)
        return;
    const QString text = singleDigitInputField->property("text").toString();
    // Setting the text can raise textChanged and run Cut again; "47" has become "4" by then, so
    // the second run stops.
    if (text.size() > 1)
        singleDigitInputField->setProperty("text", text.left(1));
}

void SingleDigitInputField::Clear()
{
    if (singleDigitInputField)
        singleDigitInputField->setProperty("text", QString());
}
