/*
 * Steps sliders and moves a label along with them through Qt's named properties, so no slider type
 * has to be known here. Button clicks and direct calls meet in StepSlider; the slider's own change
 * signals then lead to UpdateLabel. Connections made on enabling are dropped on disabling.
 */
#include "ui/widgets/SliderWidgets.h"

#include <algorithm>

void StepSlider(QObject* slider, double step)
{
    if (slider)
        slider->setProperty("value", slider->property("value").toDouble() + step);
}

namespace {
// The slider's value normalised to 0..1.
double Normalised(const QObject* slider)
{
    const double from = slider->property("from").toDouble();
    const double to = slider->property("to").toDouble();
    // An empty range would divide by zero; it counts as the minimum, which puts the label at
    // lowerPos.
    if (to == from)
        return 0.0;
    // A reversed range works too: from 10, to 0 and value 7.5 give -2.5 / -10 = 0.25.
    return std::clamp((slider->property("value").toDouble() - from) / (to - from), 0.0, 1.0);
}
} // namespace

void SliderButton::IncrementSliderValue()
{
    StepSlider(slider, sliderValueChange);
}

void SliderButton::DecrementSliderValue()
{
    StepSlider(slider, -sliderValueChange);
}

void SliderButton::OnEnable()
{
    if (plusButton)
        clicks_.push_back(connect(plusButton, SIGNAL(clicked()), this, SLOT(IncrementSliderValue())));
    if (minusButton)
        clicks_.push_back(connect(minusButton, SIGNAL(clicked()), this, SLOT(DecrementSliderValue())));
}

void SliderButton::OnDisable()
{
    // A connection left here would be joined by a second one at the next OnEnable, and one click
    // would step twice.
    for (const QMetaObject::Connection& c : clicks_)
        disconnect(c);
    clicks_.clear();
}

void SliderControl::Start()
{
    if (!slider)
        slider = Item();
}

void SliderControl::Increment()
{
    StepSlider(slider, increment);
}

void SliderControl::Decrement()
{
    StepSlider(slider, -increment);
}

void SliderLabelController::Awake()
{
    if (!slider)
        slider = Item();
}

void SliderLabelController::UpdateLabel(double)
{
    if (!labelTransform || !slider)
        return;
    const double t = Normalised(slider);
    labelTransform->setPosition(lowerPos + (upperPos - lowerPos) * t);
}

// SIGNAL() puts a code character before the signature, which `signal + 1` skips for the look-up. A
// signal the slider lacks is not connected.
void SliderLabelController::OnEnable()
{
    // Every change of the slider is announced, so the label needs no frames of its own.
    if (slider)
        for (const char* signal : {SIGNAL(valueChanged()), SIGNAL(fromChanged()), SIGNAL(toChanged())})
            if (slider->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0)
                watches_.push_back(connect(slider, signal, this, SLOT(UpdateLabel())));
    UpdateLabel();
}

void SliderLabelController::OnDisable()
{
    for (const QMetaObject::Connection& c : watches_)
        disconnect(c);
    watches_.clear();
}
