/*
 * Drives the paper button and its popup through showing, choosing and showing again, and checks
 * what is stored, raised and displayed. When the screen appears the button looks at the stored
 * type: a known one is raised through targetSelected, anything else opens the popup. The last test
 * covers the controller that changes the frame rate as its screen comes and goes.
 */
#include "TestRuntime.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "vision/paper/ScreenHelpers.h"
#include "vision/paper/SingleTargetSelectionButton.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
struct PaperRig {
    TestRuntime t;
    QQuickItem screen;
    QQuickItem panel;
    SingleTargetSelectionPopupController popup;
    SingleTargetSelectionButton button;
    std::vector<int> raised;
    PaperRig()
    {
        button.popup = &popup;
        button.unsetText = QStringLiteral("No Target");
        button.whiteText = QStringLiteral("White");
        button.greyText = QStringLiteral("Grey");
        QObject::connect(&button, &SingleTargetSelectionButton::targetSelected, [this](int t) { raised.push_back(t); });
    }
    // Attaching to a visible screen makes the button read the stored type, so a test that wants a
    // stored value must write it first. The panel is a child of the screen and disappears with it.
    void Show()
    {
        popup.componentComplete();
        button.componentComplete();
        panel.setParentItem(&screen);
        popup.AttachTo(&panel);
        button.AttachTo(&screen);
    }
    int Stored() const
    {
        // The default of -1 means nothing is stored, since 0 is white and 1 is grey.
        return Runtime::Current().Preferences().GetInt(QStringLiteral("Targets.SingleTargetType"), -1);
    }
};
} // namespace

TEST(PaperChoice, AFirstVisitAsksAndTheChoiceIsKeptForTheNext)
{
    PaperRig rig;
    rig.Show();
    EXPECT_EQ(rig.button.Label(), QStringLiteral("No Target"));
    EXPECT_TRUE(rig.popup.IsShown());
    EXPECT_FALSE(rig.popup.IsWhiteSelected() || rig.popup.IsGreySelected());
    EXPECT_FALSE(rig.popup.IsConfirmEnabled());
    QSignalSpy closed(&rig.popup, &SingleTargetSelectionPopupController::close);
    rig.popup.Confirm(); // refused without a choice
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(rig.Stored(), -1);

    rig.popup.Toggle(1, true);
    EXPECT_TRUE(rig.popup.IsConfirmEnabled());
    rig.popup.Confirm();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(rig.Stored(), 1);
    EXPECT_EQ(rig.button.Label(), QStringLiteral("Grey"));
    EXPECT_EQ(rig.raised, std::vector<int>{1});

    // The screen again: the stored grey is raised once more and nothing is asked.
    rig.popup.Hide();
    // Hiding and showing the screen stands for leaving it and coming back. The popup was hidden
    // first, so finding it shown afterwards would mean it had been opened again.
    rig.screen.setVisible(false);
    rig.screen.setVisible(true);
    EXPECT_EQ(rig.raised, (std::vector<int>{1, 1}));
    EXPECT_FALSE(rig.popup.IsShown());

    // Opened by the button: grey is shown chosen and cannot be switched off, only swapped.
    rig.button.HandleClick();
    EXPECT_TRUE(rig.popup.IsGreySelected());
    rig.popup.Toggle(1, false);
    EXPECT_TRUE(rig.popup.IsGreySelected());
    rig.popup.Toggle(0, true);
    EXPECT_TRUE(rig.popup.IsWhiteSelected());
    EXPECT_FALSE(rig.popup.IsGreySelected());
}

TEST(PaperChoice, AStoredValueThisAppDoesNotKnowLeavesTheChoiceOpen)
{
    PaperRig rig;
    // Neither 0 nor 1, so it must be treated as if nothing were stored: no signal, type -1 and the
    // popup open.
    Runtime::Current().Preferences().SetInt(QStringLiteral("Targets.SingleTargetType"), 7);
    rig.Show();
    EXPECT_TRUE(rig.raised.empty());
    EXPECT_EQ(rig.button.Type(), -1);
    EXPECT_TRUE(rig.popup.IsShown());
}

TEST(ScreenHelpers, AFrameRateControllerAtItsDefaultsKeepsTheScreensRate)
{
    TestRuntime t;
    QQuickItem screen;
    FramerateController controller;
    // An unusual rate, so that the controller's change on showing the screen can be noticed.
    Runtime::Current().Frames().SetTargetFrameRate(12);
    controller.componentComplete();
    controller.AttachTo(&screen);
    const int high = Runtime::Current().Frames().TargetFrameRate();
    EXPECT_NE(high, 12);
    screen.setVisible(false);
    EXPECT_EQ(Runtime::Current().Frames().TargetFrameRate(), high);

    // The screen is hidden at this point, so it has to be shown once more before hiding it can
    // apply the new setting.
    controller.onDisableTarget = FramerateController::FrameRateTarget::Normal;
    screen.setVisible(true);
    screen.setVisible(false);
    EXPECT_EQ(Runtime::Current().Frames().TargetFrameRate(), FramerateController::lowFramerate);
}
