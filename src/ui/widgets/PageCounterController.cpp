/*
 * Keeps a zero-based page within the page count and announces each write, even one that changes
 * nothing.
 */
#include "ui/widgets/PageCounterController.h"

#include <algorithm>

void PageCounterController::SetPageCount(int count)
{
    pageCount_ = std::max(count, 1);
    emit displayChanged();
}

void PageCounterController::SetPage(int page)
{
    // The count is at least 1, so the upper bound never drops below 0.
    pageNumber_ = std::clamp(page, 0, pageCount_ - 1);
    emit displayChanged();
    emit pageChange(pageNumber_);
}

QString PageCounterController::PageLabel() const
{
    // With five pages and an offset of 1, page 0 reads "1/5"; an offset of 0 makes it "0/4".
    return QStringLiteral("%1/%2").arg(pageNumber_ + pageVisualOffset).arg(pageCount_ - 1 + pageVisualOffset);
}
