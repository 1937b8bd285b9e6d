/*
 * Moves a row of pages along a scroll value and snaps it to a page, with indicator buttons showing
 * which one is current. Dragging writes the scroll value directly; releasing it or clicking an
 * indicator starts the Snap routine through HorizontalScrollLerp. Snap animates to the target and
 * only at its end updates the current page and the indicators. Page i of n sits at i / (n - 1), so
 * the first is at 0 and the last at 1.
 */
#include "ui/widgets/PageSwipe.h"

#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "ui/widgets/PopupTerms.h"

#include <QDebug>

#include <cmath>

void PageIndicatorButton::SelectButtonActivate(bool value)
{
    if (selected_ == value)
        return;
    selected_ = value;
    emit imageChanged();
}

PageUI::PageUI(QObject* parent) : QObject(parent)
{
    // The texts derive from the page's keys, so a new page or a new language has to refresh them.
    connect(this, &PageUI::pageChanged, this, &PageUI::textsChanged);
    if (Runtime::Exists())
        connect(&Runtime::Current().Text(), &Localisation::languageChanged, this, &PageUI::textsChanged);
}

QString PageUI::Title() const
{
    return pageTitle.isEmpty() ? QString() : Localisation::Text(pageTitle);
}

QString PageUI::Description() const
{
    return pageDescription.isEmpty() ? QString() : Localisation::Text(pageDescription);
}

void PageSwipe::SetPages(const QVariantList& pages)
{
    pages_ = pages;
    emit pagesChanged();
}

QQmlListProperty<PageIndicatorButton> PageSwipe::IndicatorList()
{
    // QQmlListProperty takes plain function pointers, so the lambdas capture nothing and reach the
    // vector through the data pointer.
    return QQmlListProperty<PageIndicatorButton>(
        this, &pageIndicatorButtons,
        [](QQmlListProperty<PageIndicatorButton>* list, PageIndicatorButton* button) {
            static_cast<std::vector<PageIndicatorButton*>*>(list->data)->push_back(button);
        },
        [](QQmlListProperty<PageIndicatorButton>* list) {
            return qsizetype(static_cast<std::vector<PageIndicatorButton*>*>(list->data)->size());
        },
        [](QQmlListProperty<PageIndicatorButton>* list, qsizetype i) {
            return static_cast<std::vector<PageIndicatorButton*>*>(list->data)->at(size_t(i));
        },
        [](QQmlListProperty<PageIndicatorButton>* list) {
            static_cast<std::vector<PageIndicatorButton*>*>(list->data)->clear();
        });
}

void PageSwipe::Start()
{
    // Takes the page from the scroll value as it stands, without animating.
    currentPage_ = GetCurrentPage(scrollValue_);
    emit currentPageChanged();
    ActivateCurrentStepGUI();
}

void PageSwipe::OnEnable()
{
    // The button's position in the list is the page it leads to. A null entry is skipped but still
    // counts, so later buttons keep their pages.
    for (size_t i = 0; i < pageIndicatorButtons.size(); ++i)
        if (PageIndicatorButton* button = pageIndicatorButtons[i])
            clicks_.push_back(
                connect(button, &PageIndicatorButton::clicked, this, [this, i] { HorizontalScrollLerp(int(i)); }));
}

void PageSwipe::OnDisable()
{
    for (const QMetaObject::Connection& c : clicks_)
        disconnect(c);
    // Without dropping these, enabling again would connect every button twice and one click would
    // start two snaps.
    clicks_.clear();
}

void PageSwipe::OnBeginDrag()
{
    qInfo().noquote() << QStringLiteral("OnBeginDrag");
    snap_.Stop(); // the finger has the pages now
}

void PageSwipe::OnDrag(double value)
{
    qDebug().noquote() << QStringLiteral("OnDrag");
    SetScrollValue(value);
    // Remembered as the point from which the snap starts after release.
    hScrollPositionOnDrag = value;
}

void PageSwipe::OnEndDrag()
{
    qInfo().noquote() << QStringLiteral("OnEndDrag");
    // -1 is no page, which makes Snap look for the nearest one.
    HorizontalScrollLerp(-1);
}

void PageSwipe::HorizontalScrollLerp(int i)
{
    qInfo().noquote() << QStringLiteral("i: ") + QString::number(i);
    // One snap at a time: two would drive the same value and timer.
    snap_.Stop();
    snap_ = StartRoutine(Snap(i));
}

std::vector<double> PageSwipe::GetPageValues() const
{
    std::vector<double> values;
    const int n = GetTotalPages();
    // Three pages give 0, 0.5 and 1. A single page sits at 0, which also avoids dividing by zero.
    for (int i = 0; i < n; ++i)
        values.push_back(n > 1 ? double(i) / double(n - 1) : 0.0);
    return values;
}

double PageSwipe::FindSpecificPageValue(int i) const
{
    const int n = GetTotalPages();
    return n > 1 ? double(i) / double(n - 1) : 0.0;
}

double PageSwipe::FindNearestPageValue() const
{
    const std::vector<double> values = GetPageValues();
    if (values.empty())
        return 0.0;
    size_t nearest = 0;
    // The comparison is strict, so a tie keeps the earlier page: with three pages, 0.25 goes to
    // page 0.
    for (size_t i = 1; i < values.size(); ++i)
        if (std::abs(values[i] - scrollValue_) < std::abs(values[nearest] - scrollValue_))
            nearest = i;
    return values[nearest] * pageOffsetPercentage;
}

int PageSwipe::GetCurrentPage(double value) const
{
    const int n = GetTotalPages();
    // Of three pages, 0.5 gives 1.5 and so page 1, while 1.0 gives 3 and is cut to page 2. With no
    // pages the first limit yields -1 and the second brings it back to 0, so their order matters.
    int p = int(std::trunc(double(n) * value));
    if (p >= n - 1)
        p = n - 1;
    if (p <= 0)
        p = 0;
    qInfo().noquote() << QStringLiteral("currentPage: ") + QString::number(p);
    return p;
}

void PageSwipe::ActivateCurrentStepGUI()
{
    for (size_t i = 0; i < pageIndicatorButtons.size(); ++i)
        if (pageIndicatorButtons[i])
            pageIndicatorButtons[i]->SelectButtonActivate(int(i) == currentPage_);
}

Routine PageSwipe::Snap(int i)
{
    const int n = GetTotalPages();
    double target = 0;
    // A valid index comes from a click, so the movement starts from the present scroll value;
    // otherwise it starts from the last dragged one.
    if (i >= 0 && i < n) {
        target = FindSpecificPageValue(i);
        hScrollPositionOnDrag = scrollValue_;
    } else {
        target = FindNearestPageValue();
    }
    const double start = hScrollPositionOnDrag;
    qInfo().noquote() << QStringLiteral("nearestPageValue: ") + QString::number(target);
    // Measured from the current page, not from the finger. With three pages a neighbour is 0.5
    // away, which doubles to 1 and takes the full hScrollLerpDuration; crossing both steps takes
    // twice that.
    const double difference = std::abs(FindSpecificPageValue(currentPage_) - target) * 2.0;
    qInfo().noquote() << QStringLiteral("pageValueDifference: ") + QString::number(difference);
    const double duration = difference * hScrollLerpDuration;
    qInfo().noquote() << QStringLiteral("currentDuration: ") + QString::number(duration);
    hScrollLerpTimer = 0;
    // When the target is the current page's own value the duration is 0, and the pages are placed
    // there without animation.
    if (duration > 0) {
        while (hScrollLerpTimer <= duration) {
            SetScrollValue(start + (target - start) * hScrollLerpTimer / duration);
            co_await NextFrame{};
            // Added after the wait, so it is the time of the frame about to be drawn.
            hScrollLerpTimer += Frames().DeltaTime();
        }
    }
    // The loop ends once the timer has passed the duration, normally short of the target, so the
    // exact value is set here.
    SetScrollValue(target);
    const int page = GetCurrentPage(scrollValue_);
    // A snap stopped midway never gets here, so the current page stays what it was before.
    if (page != currentPage_) {
        currentPage_ = page;
        emit currentPageChanged();
    }
    ActivateCurrentStepGUI();
}

void PageSwipe::SetScrollValue(double value)
{
    if (scrollValue_ == value)
        return;
    scrollValue_ = value;
    emit scrollValueChanged();
}
