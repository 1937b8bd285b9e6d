/*
 * Builds one page per result, routes each page's taps and charts button to the pager's own
 * signals, and tracks the greatest height the pages ask for. Each Configure replaces the whole set
 * of pages and starts the height over. The signals carry a result with its index in the stored
 * list, so pages and list must stay in the same order.
 */
#include "review/pages/MultiSessionPageView.h"

#include "platform/text/Localisation.h"

#include <QQuickItem>

SessionDetailsPage::SessionDetailsPage(QObject* parent) : Component(parent), display_(new SessionDetailsDisplay(this))
{
}

void SessionDetailsPage::SetChartsButtonVisible(bool visible)
{
    if (chartsButtonVisible_ == visible)
        return;
    chartsButtonVisible_ = visible;
    emit chartsButtonChanged();
}

void SessionDetailsPage::Attach(QQuickItem* item)
{
    AttachTo(item);
    display_->AttachTo(item);
}

void MultiSessionPageView::Activate(const QVariant& session, const QVariantList& list, bool chartsButtonVisible)
{
    std::vector<ResultPointer> results;
    // Entries of another type are dropped and later ones move up, so an index in the signals
    // counts only the results kept.
    for (const QVariant& value : list)
        if (value.canConvert<ResultPointer>())
            results.push_back(value.value<ResultPointer>());
    Activate(session.value<TemplatePointer>(), results, chartsButtonVisible);
}

void MultiSessionPageView::Activate(const TemplatePointer& session, const std::vector<ResultPointer>& list,
                                    bool chartsButtonVisible)
{
    Configure(session, list, chartsButtonVisible);
    if (Item())
        Item()->setVisible(true);
}

void MultiSessionPageView::Configure(const TemplatePointer& session, const std::vector<ResultPointer>& list,
                                     bool chartsButtonVisible)
{
    detailsList = list;
    hasList_ = true;
    // The old pages are set aside and deleted only after pagesChanged, so that the view can let go
    // of them first.
    const QList<SessionDetailsPage*> old = std::exchange(pages_, {});
    currentMaxHeight = 0;
    const QString format = Localisation::Text(sessionNameFormat);
    for (size_t i = 0; i < list.size(); ++i) {
        auto* page = new SessionDetailsPage(this);
        const int index = int(i);
        const ResultPointer record = list[i];
        // Connected before the display is configured, so that a height reported during that call
        // isn't lost.
        connect(page->Display(), &SessionDetailsDisplay::heightChanged, this,
                &MultiSessionPageView::HandleNewSessionViewHeight);
        page->Display()->Configure(session, record, index, Localisation::Format(format, {QString::number(index + 1)}),
                                   [this](const ResultPointer& d, int di) { HandleSessionSelected(d, di); });
        // Record and index are captured by value, because the button is pressed long after the
        // loop's variables are gone.
        connect(page, &SessionDetailsPage::chartsPressed, this,
                [this, record, index] { emit chartsSelected(record, index); });
        page->SetChartsButtonVisible(chartsButtonVisible);
        pages_.append(page);
    }
    emit pagesChanged();
    for (SessionDetailsPage* page : old)
        page->deleteLater();
}

void MultiSessionPageView::HandlePageChanged(int index)
{
    // The index comes from the scroller, so it is checked against the list before use.
    if (!IsActive() || !hasList_ || index < 0 || size_t(index) >= detailsList.size())
        return;
    emit detailsSwitched(detailsList[size_t(index)], index);
}

void MultiSessionPageView::HandleNewSessionViewHeight(double newHeightDelta)
{
    // With a padding of 1000, growths of 200, 150 and 300 report 1200, nothing and 1300: the
    // height only rises until Configure resets it.
    const double height = heightPadding + newHeightDelta;
    if (height > currentMaxHeight) {
        currentMaxHeight = height;
        emit newHeight(height);
    }
}

void MultiSessionPageView::HandleSessionSelected(const ResultPointer& details, int detailsIndex)
{
    emit detailsSelected(details, detailsIndex);
}
