/*
 * Checks how finished results are paged, shown one by one and broken down into shots. The pager
 * makes a page for each result and passes on its button presses and height; a page fetches its
 * picture once it knows its width; a row's toggle moves a spotlight over the picture. Pictures are
 * stored first and arrive later, so the tests step frames with Until before they read sizes or
 * positions that depend on them.
 */
#include "ReviewFixture.h"
#include "review/breakdown/ShotBreakdown.h"
#include "review/pages/MultiSessionPageView.h"
#include "ui/widgets/SpotlightController.h"

#include <QSignalSpy>

class Pages : public ReviewFixture {};

TEST_F(Pages, OnePageARecordNamedFromOneWithItsChartsButton)
{
    MultiSessionPageView pager;
    QQuickItem item;
    // Starts hidden, so the later visibility check proves that Activate shows the item.
    item.setVisible(false);
    Show(pager, item);
    std::vector<ResultPointer> results{Result(47, {}), Result(45, {}), Result(0, {})};
    QSignalSpy charts(&pager, &MultiSessionPageView::chartsSelected);
    QSignalSpy switched(&pager, &MultiSessionPageView::detailsSwitched);

    pager.Activate(Run(), results, true);
    EXPECT_TRUE(item.isVisible());
    ASSERT_EQ(pager.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pager.Pages()[i]->Display()->SessionName(), QStringLiteral("Session %1").arg(i + 1));
        EXPECT_TRUE(pager.Pages()[i]->ChartsButtonVisible());
    }
    pager.Pages()[1]->PressCharts();
    ASSERT_EQ(charts.count(), 1);
    EXPECT_EQ(charts[0][0].value<ResultPointer>(), results[1]);
    EXPECT_EQ(charts[0][1].toInt(), 1);

    // With three results the last index is 2. Both 3 and -1 lie outside and must emit nothing,
    // which leaves one switch to count.
    pager.HandlePageChanged(2);
    pager.HandlePageChanged(3);
    pager.HandlePageChanged(-1);
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched[0][0].value<ResultPointer>(), results[2]);

    // Activating again replaces the pages, and an empty list leaves none.
    pager.Activate(Run(), {}, false);
    EXPECT_EQ(pager.Count(), 0);
}

TEST_F(Pages, ThePagerReportsThePaddingPlusTheLargestGrowthOnly)
{
    MultiSessionPageView pager;
    QSignalSpy heights(&pager, &MultiSessionPageView::newHeight);
    // The reported height is 1000 plus the largest seen so far: 300 gives 1300, 200 is no growth
    // and stays silent, 400 gives 1400.
    pager.HandleNewSessionViewHeight(300);
    pager.HandleNewSessionViewHeight(200);
    pager.HandleNewSessionViewHeight(400);
    ASSERT_EQ(heights.count(), 2);
    EXPECT_DOUBLE_EQ(heights[0][0].toDouble(), 1300);
    EXPECT_DOUBLE_EQ(heights[1][0].toDouble(), 1400);
}

TEST_F(Pages, APageShowsTheRunAndItsPictureOnceTheAreaHasItsWidth)
{
    auto first = Result(47, {});
    first->imageURL = Store(Picture({960, 720}), first->ID());
    // Result counts the shots from its hits, and there are none here, so the count is set by hand
    // for the average: 47 / 5 = 9.4.
    first->noOfShots = 5;
    auto second = Result(45, {});
    second->noOfShots = 5;

    MultiSessionPageView pager;
    QQuickItem pagerItem;
    Show(pager, pagerItem);
    SessionDetailsDisplay display;
    QQuickItem pageItem;
    Show(display, pageItem);
    QSignalSpy grown(&display, &SessionDetailsDisplay::heightChanged);
    // Connected before Configure, so the pager hears of the page's first growth.
    QObject::connect(&display, &SessionDetailsDisplay::heightChanged, &pager,
                     &MultiSessionPageView::HandleNewSessionViewHeight);
    display.Configure(Run(), first, 0, "Session 1", {});

    EXPECT_TRUE(display.Details().startsWith("Firearm N/A, Bill drill,\n")) << display.Details().toStdString();
    EXPECT_EQ(display.DistanceValue(), "15");
    EXPECT_EQ(display.DistanceUnit(), "yd");
    EXPECT_EQ(display.Score(), "9.4");
    // 45 / 5 is a whole number and is shown without a decimal.
    EXPECT_EQ(SessionDetailsDisplay::AverageScore(*second), "9");

    // Not laid out yet: the picture waits for the width, and the page is still loading.
    t.Run(0.1);
    EXPECT_TRUE(display.SessionImage().isNull());
    EXPECT_TRUE(display.Loading());
    // The width is what the picture was waiting for. The height then follows its shape: 360 * 720
    // / 960 = 270.
    display.imageAreaWidth = 360;
    ASSERT_TRUE(Until([&] { return !display.Loading(); }));
    EXPECT_EQ(display.SessionImage().size(), QSize(960, 720));
    EXPECT_DOUBLE_EQ(display.PictureMinimumHeight(), 270);
    ASSERT_EQ(grown.count(), 1);
    EXPECT_DOUBLE_EQ(grown[0][0].toDouble(), 270);
    EXPECT_EQ(display.UserName(), "Guest");
    // The pager was told of 270 through the connection above and adds its 1000.
    EXPECT_DOUBLE_EQ(pager.CurrentMaxHeight(), 1270);

    // Given a result without a picture, the page does not keep the one before.
    display.Configure(Run(), Result(0, {}), 0, "Session 1", {});
    ASSERT_TRUE(Until([&] { return !display.Loading(); }));
    EXPECT_TRUE(display.SessionImage().isNull());
    // No shots were fired, so the average is 0 and not a division by zero.
    EXPECT_EQ(display.Score(), "0");
}

// Sets up the shot list with a spotlight over a picture area of 720 by 540. A stored picture of
// 960 by 720 is therefore shown at 720 / 960 = 0.75 of its size, and each expected position is the
// hit's texture location times 0.75.
class Breakdown : public ReviewFixture {
protected:
    Breakdown()
    {
        screenItem.setVisible(false);
        Show(tweener, spotItem);
        Show(spotlight, spotItem);
        spotlight.tweener = &tweener;
        spotlight.spotlight = &spotItem;
        // The spotlight's position is relative to the picture, so its item has to be a child of
        // the picture's item.
        spotItem.setParentItem(&pictureItem);
        spotItem.setSize({40, 40});
        pictureItem.setSize({720, 540});
        screen.spotlight = &spotlight;
        screen.SetImageComponentWidth(720);
        Show(screen, screenItem);
    }
    // Read from the tweener, not from the item. Tests that expect false first let some frames
    // pass.
    bool SpotShown() const { return tweener.IsVisible(); }

    // Members are destroyed in reverse order, so the items outlive the objects shown on them, and
    // pictureItem outlives its child spotItem.
    QQuickItem screenItem, pictureItem, spotItem;
    AlphaTweener tweener;
    SpotlightController spotlight;
    ShotBreakdownScreen screen;
};

TEST_F(Breakdown, SelectingAShotMovesTheSpotlightOntoItsPicturePosition)
{
    std::vector<std::tuple<int, float, QVector2D>> hits;
    for (int i = 0; i < 5; ++i)
        hits.push_back({10 - i, 1.25f + i, QVector2D(480, 360)});
    // The last hit gets a place of its own, so that moving from row 2 to row 4 changes the
    // position.
    hits[4] = {6, 2.5f, QVector2D(100, 50)};
    auto result = Result(40, hits);
    result->imageURL = Store(Picture({960, 720}), result->ID());

    screen.Activate(result, 1);
    EXPECT_TRUE(screenItem.isVisible());
    // The index passed to Activate counts from 0, the header from 1.
    EXPECT_EQ(screen.Header(), "Session 2 shots");
    ASSERT_EQ(screen.Rows().size(), 5);
    EXPECT_EQ(screen.Rows()[0]->Round(), "1");
    EXPECT_EQ(screen.Rows()[0]->Score(), "10");
    EXPECT_EQ(screen.Rows()[0]->Time(), "1.25 sec");
    ASSERT_TRUE(Until([&] { return screen.TexWidth() > 0; }));
    EXPECT_DOUBLE_EQ(screen.ImageMinimumHeight(), 540);

    screen.Rows()[2]->GetToggle()->Click();
    EXPECT_TRUE(SpotShown());
    // (480, 360) * 0.75 = (360, 270), the middle of the picture.
    EXPECT_EQ(spotlight.Position(), QPointF(360, 270));
    EXPECT_EQ(screen.Rows()[2]->LabelColor(), screen.Rows()[2]->selectedColor);

    // Rows exclude each other: selecting row 4 switches row 2 off and gives its label the normal
    // colour back.
    screen.Rows()[4]->GetToggle()->Click();
    EXPECT_FALSE(screen.Rows()[2]->GetToggle()->IsOn());
    EXPECT_EQ(screen.Rows()[2]->LabelColor(), screen.Rows()[2]->normalColor);
    EXPECT_TRUE(screen.Rows()[4]->GetToggle()->IsOn());
    // (100, 50) * 0.75 = (75, 37.5), with y counted from the bottom edge of the picture. The
    // item's own y counts from the top, hence the 540 minus y below; the 20 is half the
    // spotlight's size.
    EXPECT_EQ(spotlight.Position(), QPointF(75, 37.5));
    // Placed in the item's own coordinates, y down, centred.
    EXPECT_EQ(spotItem.position(), QPointF(75 - 20, 540 - 37.5 - 20));
    EXPECT_TRUE(SpotShown());

    // A click on the selected row switches it off, so no row at all may be selected.
    screen.Rows()[4]->GetToggle()->Click();
    t.Run(0.5);
    EXPECT_FALSE(SpotShown());
}

TEST_F(Breakdown, NoSpotlightOffThePictureBeforeItArrivesOrFromAnEarlierResult)
{
    auto withPicture = Result(10, {{10, 1.0f, QVector2D(480, 360)}, {0, 3.0f, QVector2D(-100, -100)}});
    withPicture->imageURL = Store(Picture({960, 720}), withPicture->ID());
    screen.Activate(withPicture, 0);
    ASSERT_TRUE(Until([&] { return screen.TexWidth() > 0; }));

    screen.Rows()[0]->GetToggle()->Click();
    EXPECT_TRUE(SpotShown());
    // The miss: the spotlight leaves, and does not land on the off-picture mark.
    screen.Rows()[1]->GetToggle()->Click();
    t.Run(0.5);
    EXPECT_FALSE(SpotShown());

    // A result without a picture: none of the earlier one, and no spotlight on a picture not there.
    auto without = Result(10, {{10, 1.0f, QVector2D(480, 360)}});
    // The same screen is used again, so Activate has to drop the earlier picture and its size. The
    // hit itself lies on the picture; only the missing picture keeps the spotlight away.
    screen.Activate(without, 1);
    t.Run(0.2);
    EXPECT_TRUE(screen.Image().isNull());
    EXPECT_DOUBLE_EQ(screen.TexWidth(), 0);
    screen.Rows()[0]->GetToggle()->Click();
    t.Run(0.5);
    EXPECT_FALSE(SpotShown());
}

TEST_F(Breakdown, RowsAnswerTheirToggleOnlyWhileShownAndLeaveTheirGroupWhenGone)
{
    ToggleGroup group;
    // Without this the group would keep its last toggle on, and the second click could not report
    // false.
    group.SetAllowSwitchOff(true);
    std::vector<bool> calls;
    QQuickItem rowItem;
    {
        // The inner scope destroys the row while the group and the row's item live on.
        ShotBreakdownRow row;
        Show(row, rowItem);
        HitInfo hit;
        hit.score = 9;
        hit.time = 0.5f;
        row.Configure(hit, 3, &group, [&](const HitInfo& h, Toggle*, bool on) {
            EXPECT_EQ(h.score, 9);
            calls.push_back(on);
        });
        EXPECT_EQ(row.Time(), "0.50 sec");
        row.GetToggle()->Click();
        row.GetToggle()->Click();
        // A click while the row is hidden still turns the toggle on, as the group shows, but the
        // callback is not called. That is why only two calls are recorded for three clicks.
        rowItem.setVisible(false);
        row.GetToggle()->Click();
        EXPECT_TRUE(group.AnyTogglesOn());
    }
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(group.AnyTogglesOn()); // the destroyed row's toggle is no longer in the group
}
