#pragma once

#include "platform/runtime/Component.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

// These work on the app's sliders through their `value`, `from` and `to`: a slider keeps its value
// between the two and announces every change with `valueChanged`.

// Steps a slider's value with a minus and a plus button while it is shown.
class SliderButton : public Component {
    Q_OBJECT
    Q_PROPERTY(QObject* minusButton MEMBER minusButton)
    Q_PROPERTY(QObject* plusButton MEMBER plusButton)
    Q_PROPERTY(QObject* slider MEMBER slider)
    Q_PROPERTY(double sliderValueChange MEMBER sliderValueChange)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<QObject> minusButton;
    QPointer<QObject> plusButton;
    QPointer<QObject> slider;
    double sliderValueChange = 0.01;

public slots:
    void IncrementSliderValue();
    void DecrementSliderValue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<QMetaObject::Connection> clicks_;
};

// Steps the slider it sits in (or the one it is given) for buttons of the screen's own.
class SliderControl : public Component {
    Q_OBJECT
    Q_PROPERTY(double increment MEMBER increment)
    Q_PROPERTY(QObject* slider MEMBER slider)
    QML_ELEMENT

public:
    using Component::Component;

    double increment = 1;
    QPointer<QObject> slider;

    Q_INVOKABLE void Increment();
    Q_INVOKABLE void Decrement();

protected:
    void Start() override;
};

// Moves a label along with the slider's handle, from `lowerPos` at its minimum to `upperPos` at
// its maximum.
class SliderLabelController : public Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* labelTransform MEMBER labelTransform)
    Q_PROPERTY(QPointF lowerPos MEMBER lowerPos)
    Q_PROPERTY(QPointF upperPos MEMBER upperPos)
    Q_PROPERTY(QObject* slider MEMBER slider)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<QQuickItem> labelTransform;
    QPointF lowerPos;
    QPointF upperPos;
    QPointer<QObject> slider;

public slots:
    // The value is not used: the slider's own position is read.
    void UpdateLabel(double newValue = 0);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<QMetaObject::Connection> watches_;
};

// A slider's value moved by `step`, as the slider takes it.
void StepSlider(QObject* slider, double step);
