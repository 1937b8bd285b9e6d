/*
 * Tests small controllers that work beside Qt Quick controls: slider buttons, a label that follows
 * a slider, code entry fields and a delayed trigger. The controls are built from short QML texts,
 * and the tests set their properties or raise their signals in place of a user. Hiding and showing
 * the shared screen item switches a controller off and on, which is how leftover connections and
 * waits are checked.
 */
#include "TestRuntime.h"

#include "ui/widgets/DigitInput.h"
#include "ui/widgets/SliderWidgets.h"
#include "ui/widgets/TriggerOnDelay.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// Controls of Qt's own, as the screens use them, made with no window.
class Inputs : public ::testing::Test {
protected:
    std::unique_ptr<QObject> Make(const char* qml)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport QtQuick.Controls.Basic\n") + qml, QUrl());
        // The caller owns what create returns, so the pointer deletes the control at the end of
        // the test.
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        return made;
    }
    // Wire the component's fields before calling this, because it completes the component and runs
    // a frame.
    template <typename C>
    void Show(C& component, QQuickItem* item)
    {
        component.SetItem(item);
        component.componentComplete();
        t.Step();
    }
    static void Click(QObject* button) { QMetaObject::invokeMethod(button, "clicked"); }
    static double Value(QObject* slider) { return slider->property("value").toDouble(); }

    TestRuntime t;
    QQmlEngine engine;
    QQuickItem screen;
};
} // namespace

TEST_F(Inputs, SliderButtonsStepWithinTheRangeWhileShown)
{
    auto slider = Make("Slider { from: 0; to: 10; value: 9.995 }");
    auto minus = Make("Button {}");
    auto plus = Make("Button {}");
    SliderButton buttons;
    buttons.slider = slider.get();
    buttons.minusButton = minus.get();
    buttons.plusButton = plus.get();
    Show(buttons, &screen);
    // If connections piled up with each showing, one click on minus would move several steps, for
    // example four to 9.96 instead of one to 9.99.
    for (int i = 0; i < 3; ++i) {
        screen.setVisible(false);
        screen.setVisible(true);
    }
    Click(plus.get());
    Click(plus.get());
    EXPECT_EQ(Value(slider.get()), 10.0); // held at the maximum
    Click(minus.get());
    EXPECT_NEAR(Value(slider.get()), 9.99, 1e-9); // one step, however often it was shown

    screen.setVisible(false);
    Click(minus.get());
    EXPECT_NEAR(Value(slider.get()), 9.99, 1e-9);

    SliderControl control;
    control.slider = slider.get();
    // This control moves by 1, from 9.99 to 8.99, and works without having been shown.
    control.Decrement();
    EXPECT_NEAR(Value(slider.get()), 8.99, 1e-9);
}

TEST_F(Inputs, TheLabelRidesWithTheSlidersValue)
{
    auto slider = Make("Slider { from: 0; to: 40; value: 20 }");
    QQuickItem label;
    SliderLabelController follow;
    follow.slider = slider.get();
    follow.labelTransform = &label;
    follow.upperPos = QPointF(200, 0);
    Show(follow, &screen);
    EXPECT_EQ(label.position(), QPointF(100, 0));
    slider->setProperty("value", 40);
    EXPECT_EQ(label.position(), QPointF(200, 0));
    // The value stays at 40 but is now half of the range, so the label goes back to half of 200. A
    // change of range must move it just as a change of value does.
    slider->setProperty("to", 80);
    EXPECT_EQ(label.position(), QPointF(100, 0));
}

TEST_F(Inputs, TheCodeBoxesShowWhatIsTypedUpToTheirCount)
{
    auto field = Make("TextField {}");
    MultipleDigitsInputField code;
    code.multipleDigitInputField = field.get();
    Show(code, &screen);
    // The controller sets the limit on the field, and this is what cuts the longer text below to
    // six characters.
    EXPECT_EQ(field->property("maximumLength").toInt(), 6);

    field->setProperty("text", "1234");
    EXPECT_EQ(code.Boxes(), (QStringList{"1", "2", "3", "4", "", ""}));
    EXPECT_FALSE(code.InputFieldCompleted());
    field->setProperty("text", "12345678"); // pasted: the field keeps what fits
    EXPECT_EQ(code.VerificationCode(), "123456");
    EXPECT_EQ(code.Boxes().last(), "6");
    EXPECT_TRUE(code.InputFieldCompleted());

    code.Clear();
    EXPECT_EQ(code.VerificationCode(), "");
    EXPECT_EQ(code.Boxes(), QStringList(6, QString()));
    EXPECT_FALSE(code.InputFieldCompleted());

    auto digit = Make("TextField {}");
    SingleDigitInputField one;
    one.singleDigitInputField = digit.get();
    Show(one, &screen);
    digit->setProperty("text", "42");
    EXPECT_EQ(digit->property("text").toString(), "4");
    one.Clear();
    EXPECT_EQ(digit->property("text").toString(), "");
}

TEST_F(Inputs, TheDelayedTriggerFiresOnceAfterItsDelayUnlessHiddenFirst)
{
    TriggerOnDelay trigger;
    QSignalSpy fired(&trigger, &TriggerOnDelay::delayEnd);
    Show(trigger, &screen);
    t.Run(0.9);
    EXPECT_EQ(fired.count(), 0);
    t.Run(0.2);
    EXPECT_EQ(fired.count(), 1);
    t.Run(2.0);
    EXPECT_EQ(fired.count(), 1);

    screen.setVisible(false);
    screen.setVisible(true);
    t.Run(0.5);
    screen.setVisible(false);
    // The waits of 0.5 s and 1.0 s together exceed the delay, so only the hiding can have stopped
    // the trigger.
    t.Run(1.0);
    EXPECT_EQ(fired.count(), 1);
    screen.setVisible(true); // a new wait
    t.Run(1.05);
    EXPECT_EQ(fired.count(), 2);
}
