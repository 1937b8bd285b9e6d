/*
 * Exercises one VideoContent panel, which the fixture shows before each test body, with time moved
 * on by the runtime. Open configures the panel for a clip and ManualPlay tries to start it. Going
 * back, or hiding the screen once a clip was opened, closes the panel with a single stop signal.
 */
#include "WidgetFixture.h"

#include "ui/widgets/VideoContent.h"

class Video : public WidgetFixture {
protected:
    Video() { Show(panel, screen); }
    // Destroyed before the base fixture's screen and runtime, so both still exist while the panel
    // is torn down.
    VideoContent panel;
};

TEST_F(Video, ATapShowsTheControlsForAWhileAndASecondTapHidesThem)
{
    panel.Open("Shoot a run", QUrl("qrc:/nowhere.mp4"), QUrl());
    panel.ToggleControlsPanel();
    t.Run(1.5);
    EXPECT_TRUE(panel.ControlsShown());
    panel.ToggleControlsPanel();
    EXPECT_FALSE(panel.ControlsShown()) << "the second tap within two seconds";
    panel.ToggleControlsPanel();
    // The countdown must begin anew with this tap. One left over from the first tap would end 0.5
    // s into this run and hide the controls too early.
    t.Run(1.9);
    EXPECT_TRUE(panel.ControlsShown());
    t.Run(0.2);
    EXPECT_FALSE(panel.ControlsShown()) << "two seconds after the tap";
}

TEST_F(Video, BackLeavesFullScreenAndReturnsToTheList)
{
    QSignalSpy stops(&panel, &VideoContent::stop);
    panel.Open("Shoot a run", QUrl("file:///clip.mp4"), QUrl());
    panel.ManualPlay();
    EXPECT_FALSE(panel.ThumbnailShown());
    panel.ChangeToLandscape();
    EXPECT_TRUE(panel.FullScreen());
    panel.FullScreenBack();
    EXPECT_FALSE(panel.FullScreen());
    EXPECT_FALSE(panel.Shown());
    EXPECT_TRUE(panel.ThumbnailShown());
    EXPECT_EQ(stops.count(), 1);
}

TEST_F(Video, AClipThatCannotBeOpenedSaysSo)
{
    QSignalSpy plays(&panel, &VideoContent::play);
    panel.Open("Missing", QUrl("qrc:/nowhere.mp4"), QUrl());
    panel.ManualPlay();
    EXPECT_TRUE(panel.Failed());
    EXPECT_EQ(plays.count(), 0);
    EXPECT_TRUE(panel.Shown()) << "the way back stays";
}

TEST_F(Video, OnlyAConfiguredPanelResetsWhenItGoes)
{
    QSignalSpy stops(&panel, &VideoContent::stop);
    // Nothing has been opened yet, so going away must not announce a stop.
    screen.setVisible(false);
    t.Step();
    EXPECT_EQ(stops.count(), 0);
    screen.setVisible(true);
    t.Step();
    panel.Open("Shoot a run", QUrl("file:///clip.mp4"), QUrl());
    screen.setVisible(false);
    t.Step();
    EXPECT_EQ(stops.count(), 1);
    EXPECT_FALSE(panel.Shown());
}
