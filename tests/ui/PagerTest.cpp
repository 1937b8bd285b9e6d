/*
 * Tests two paging controls. The carousel keeps a scroll value from 0 to 1 across its pages; drags
 * and indicator clicks start a snap, and the tests run time forward before comparing the scroll
 * value, the current page and the selected indicators. The page counter needs no animation: it is
 * written directly, and a spy records the page it reports.
 */
#include "TestRuntime.h"

#include "ui/widgets/PageCounterController.h"
#include "ui/widgets/PageSwipe.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// A carousel of `count` pages with one indicator each, shown on its own item.
class Carousel : public ::testing::Test {
protected:
    void Build(int count)
    {
        QVariantList pages;
        for (int i = 0; i < count; ++i) {
            pages.append(QVariantMap{{"pageTitle", "INTRO.TITLE"}});
            // The vector owns the indicators through pointers, so the raw pointers handed to the
            // carousel stay valid while the vector grows.
            indicators.push_back(std::make_unique<PageIndicatorButton>());
            swipe.pageIndicatorButtons.push_back(indicators.back().get());
        }
        swipe.SetPages(pages);
        swipe.SetItem(&view);
        swipe.componentComplete();
        t.Step();
    }
    // The user drags to `value` and lets go.
    void LetGoAt(double value)
    {
        swipe.OnBeginDrag();
        swipe.OnDrag(value);
        swipe.OnEndDrag();
        t.Run(0.5);
    }
    std::vector<bool> Selected() const
    {
        std::vector<bool> selected;
        for (const auto& i : indicators)
            selected.push_back(i->Selected());
        return selected;
    }

    TestRuntime t;
    QQuickItem view;
    PageSwipe swipe;
    std::vector<std::unique_ptr<PageIndicatorButton>> indicators;
};
} // namespace

TEST_F(Carousel, LettingGoSnapsToTheNearestPage)
{
    Build(4);
    const std::vector<double> values = swipe.GetPageValues();
    ASSERT_EQ(values.size(), 4u);
    // Pages are spread evenly, page i of n at i / (n - 1), so four pages lie at 0, 1/3, 2/3 and 1.
    EXPECT_DOUBLE_EQ(values[1], 1.0 / 3);
    EXPECT_DOUBLE_EQ(values[3], 1.0);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false}));

    LetGoAt(0.6);
    // 0.6 is nearer to 2/3 than to 1/3. After a drag the scroll stops at 0.9912 of the page's
    // value, here about 0.661, and still counts as that page.
    EXPECT_DOUBLE_EQ(swipe.ScrollValue(), 2.0 / 3 * 0.9912);
    EXPECT_EQ(swipe.CurrentPage(), 2);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false}));

    LetGoAt(1.0);
    EXPECT_DOUBLE_EQ(swipe.ScrollValue(), 0.9912);
    EXPECT_EQ(swipe.CurrentPage(), 3);
}

TEST_F(Carousel, AnIndicatorAnimatesToItsPageAtTheSameSpeedHoweverOftenItWasShown)
{
    Build(4);
    for (int i = 0; i < 2; ++i) {
        view.setVisible(false);
        view.setVisible(true);
    }
    indicators[3]->Click();
    t.Run(0.1);
    EXPECT_NEAR(swipe.ScrollValue(), 0.5, 0.05); // half way after half of 0.2 s
    // The current page changes when the animation ends, not as the scroll passes the pages
    // between.
    EXPECT_EQ(swipe.CurrentPage(), 0);
    t.Run(0.12);
    EXPECT_EQ(swipe.ScrollValue(), 1.0); // an indicator lands on the page itself
    EXPECT_EQ(swipe.CurrentPage(), 3);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true}));

    view.setVisible(false);
    indicators[0]->Click(); // hidden: not heard
    t.Run(0.5);
    EXPECT_EQ(swipe.ScrollValue(), 1.0);
}

TEST_F(Carousel, ANewSnapReplacesTheOneRunning)
{
    Build(3);
    swipe.HorizontalScrollLerp(2);
    t.Run(0.05);
    // The first move is still under way and must stop here, or it would go on pulling the scroll
    // towards page 2.
    swipe.HorizontalScrollLerp(0);
    t.Run(0.5);
    EXPECT_EQ(swipe.ScrollValue(), 0.0);
    EXPECT_EQ(swipe.CurrentPage(), 0);
    // Nearest is measured from the scroll value, which is 0, so the result is page 0 and not the
    // last page.
    swipe.HorizontalScrollLerp(9); // no such page: the nearest one
    t.Run(0.5);
    EXPECT_EQ(swipe.CurrentPage(), 0);

    LetGoAt(0.75); // as far from page 1 as from page 2: the left one
    EXPECT_DOUBLE_EQ(swipe.ScrollValue(), 0.5 * 0.9912);
    EXPECT_EQ(swipe.CurrentPage(), 1);
}

TEST(PageCounterController, ClampsThePageAndReportsEveryWrite)
{
    PageCounterController counter;
    QSignalSpy changes(&counter, &PageCounterController::pageChange);
    counter.SetPageCount(0);
    // A count of zero is raised to one, and a single page has no neighbour on either side.
    EXPECT_EQ(counter.PageCount(), 1);
    EXPECT_FALSE(counter.PreviousVisible() || counter.NextVisible());

    counter.SetPageCount(5);
    counter.SetPage(2);
    EXPECT_EQ(counter.PageLabel(), "3/5");
    EXPECT_TRUE(counter.PreviousVisible() && counter.NextVisible());
    counter.SetPage(7);
    EXPECT_EQ(counter.Page(), 4);
    EXPECT_FALSE(counter.NextVisible());
    counter.Next(); // the same page, still reported
    counter.Previous();
    // The two SetPage calls, Next and Previous each report once, with the page after clamping;
    // SetPageCount reports nothing.
    ASSERT_EQ(changes.count(), 4);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 4);
    EXPECT_EQ(changes.at(2).at(0).toInt(), 4);
    EXPECT_EQ(changes.at(3).at(0).toInt(), 3);

    // The offset shifts both numbers of the label: page index 3 reads as 3, and the last index, 4,
    // as the total.
    counter.pageVisualOffset = 0;
    EXPECT_EQ(counter.PageLabel(), "3/4");
}
