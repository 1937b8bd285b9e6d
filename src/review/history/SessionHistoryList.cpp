/*
 * Lists the user's runs newest first and deletes them on request. Refresh clears the rows and lets
 * the base class do its work; HandleFilteredData builds a row per run and marks the old ones
 * inactive, and ListShown publishes the active rows. A row only calls back into the controller, so
 * a delete goes through OnDelete, the popup and DeleteSession, which edits the stored lists and
 * refreshes. A separate component reports the time span of the stored results once persistent data
 * is ready.
 */
#include "review/history/SessionHistoryList.h"

#include "data/hub/DataManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>

int SubSessionCount(const UserSession& run)
{
    return run.multiSession ? run.multiSessionCount : 1;
}

void SessionHistoryListItem::Configure(const TemplatePointer& boundSession, Callback viewCallback,
                                       Callback deleteCallback)
{
    boundSession_ = boundSession;
    viewCallback_ = std::move(viewCallback);
    deleteCallback_ = std::move(deleteCallback);
    label_.reset();
}

QString SessionHistoryListItem::Label() const
{
    // Built once and kept until Configure drops it. The Ap in the format makes hh a twelve-hour
    // count: in English, 14:07:09 reads 02:07:09 PM, followed by the sub-session count in
    // brackets.
    if (!label_) {
        // "Ap": the language's own day-half marker as it writes it ("PM", "p. m."), not upper-cased.
        const QLocale locale(Runtime::Current().Text().Language());
        label_ = boundSession_ ? Localisation::Format(QStringLiteral("{0} ({1})"),
                                                      {locale.toString(boundSession_->CreatedAt(),
                                                                       QStringLiteral("MMM dd yyyy - hh:mm:ss Ap")),
                                                       QString::number(SubSessionCount(*boundSession_))})
                               : QString();
    }
    return *label_;
}

void SessionHistoryListItem::ViewSession()
{
    if (viewCallback_)
        viewCallback_(boundSession_);
}

void SessionHistoryListItem::DeleteSession()
{
    if (deleteCallback_)
        deleteCallback_(boundSession_);
}

SessionHistoryListController::SessionHistoryListController(QObject* parent) : AbstractListDataProcessor(parent)
{
    deletePrompt = {QStringLiteral("PROGRESS.DELETE_TITLE"), QStringLiteral("PROGRESS.DELETE_MESSAGE"),
                    QStringLiteral("PROGRESS.DELETE_YES"), QStringLiteral("COMMON.NO")};
    // This connection is itself one receiver of view, so a count above 1 means that something else
    // listens and the log line is left out.
    connect(this, &SessionHistoryListController::view, this, [this](const QVariant& session) {
        // Only when the screen connected nothing else.
        if (receivers(SIGNAL(view(QVariant))) > 1)
            return;
        const auto run = session.value<TemplatePointer>();
        if (run)
            qInfo().noquote() << QStringLiteral("View ") + run->CreatedAt().toString();
    });
}

SessionHistoryListController::~SessionHistoryListController()
{
    qDeleteAll(all_);
}

SessionHistoryListController::List SessionHistoryListController::GetData()
{
    const auto sessions = DataManager::Instance()->Sessions->Value();
    return sessions ? List(*sessions) : List{};
}

void SessionHistoryListController::ClearRows()
{
    // The view learns of the empty list before the old rows go, and deleteLater keeps them alive
    // until the event loop runs, so code still working with a row does not lose it midway.
    const QList<SessionHistoryListItem*> old = all_;
    all_.clear();
    shown_.clear();
    emit rowsChanged();
    for (SessionHistoryListItem* row : old)
        row->deleteLater();
}

void SessionHistoryListController::ListShown()
{
    shown_.clear();
    for (SessionHistoryListItem* row : all_)
        if (row->active)
            shown_ << row;
    emit rowsChanged();
}

void SessionHistoryListController::Refresh()
{
    ClearRows();
    AbstractListDataProcessor::Refresh();
}

bool SessionHistoryListController::HandleFilteredData(List filtered)
{
    ClearRows();
    if (filtered.empty())
        return false;
    const QDateTime reference = endDate() ? *endDate() : QDateTime(now().date(), QTime(0, 0));
    // Example with dayCutoff 30 and no end date: if today is day 100, the cutoff is day 70 at
    // midnight. A run made exactly then is active, one made a millisecond earlier is hidden.
    const qint64 cutoff = Json::ToMs(reference.addDays(-dayCutoff));
    QPointer<SessionHistoryListController> self(this);
    // Walked backwards to put the newest run first, which relies on the list running from oldest
    // to newest.
    for (auto it = filtered.rbegin(); it != filtered.rend(); ++it) {
        auto* row = new SessionHistoryListItem(this);
        row->Configure(
            *it,
            [self](const TemplatePointer& run) {
                if (self)
                    emit self->view(QVariant::fromValue(run));
            },
            [self](const TemplatePointer& run) {
                if (self)
                    self->OnDelete(run);
            });
        row->active = (*it)->createdAt >= cutoff;
        all_ << row;
    }
    ListShown();
    return true;
}

void SessionHistoryListController::LoadAll()
{
    // Lasts until the rows are next rebuilt, when the cutoff applies again.
    for (SessionHistoryListItem* row : all_)
        row->active = true;
    ListShown();
}

void SessionHistoryListController::OnDelete(const TemplatePointer& run)
{
    if (!boolPopup) {
        qWarning() << "No popup to confirm a delete";
        return;
    }
    // The popup may answer after the list is gone, so self is tested; run is captured by value and
    // stays alive meanwhile.
    QPointer<SessionHistoryListController> self(this);
    boolPopup->Activate(
        deletePrompt,
        [self, run] {
            if (self)
                self->DeleteSession(run);
        },
        [] {});
}

void SessionHistoryListController::DeleteSession(const TemplatePointer& run)
{
    if (!run)
        return;
    DataManager* hub = DataManager::Instance();
    const auto details = hub->SessionDetails->Value();
    std::vector<size_t> positions;
    QStringList listed;
    for (size_t i = 0; i < details->size(); ++i) {
        const ResultPointer& r = (*details)[i];
        if (r && r->userSessionID == run->id) {
            positions.push_back(i);
            listed << QString::number(i);
        }
    }
    qInfo().noquote() << QStringLiteral("Tellurin Will delete ") + listed.join(QStringLiteral(", "));
    // Erased from the back so that the remaining positions stay right: with 2 and 5, removing 2
    // first would move the other to 4.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        details->erase(details->begin() + std::ptrdiff_t(*it));
    hub->SessionDetails->WriteChanges();
    const auto sessions = hub->Sessions->Value();
    // Compares pointers, not ids, so run has to be the very object held in the stored list.
    std::erase(*sessions, run);
    hub->Sessions->WriteChanges();
    Refresh();
}

void SessionHistoryDateRangeGetter::OnEnable()
{
    // Ends a wait left from an earlier enable, which could otherwise report the range a second
    // time.
    routine_.Stop();
    routine_ = StartRoutine(GetRange());
}

Routine SessionHistoryDateRangeGetter::GetRange()
{
    co_await DataManager::Instance()->UntilPersistentDataReady();
    QDateTime start(now().date(), QTime(0, 0));
    QDateTime end = start;
    const auto details = DataManager::Instance()->SessionDetails->Value();
    // The first and last entries are taken as oldest and newest, so the range depends on the
    // results being stored in time order.
    if (details && !details->empty() && details->front() && details->back()) {
        start = details->front()->CreatedAt().toLocalTime();
        end = details->back()->CreatedAt().toLocalTime();
    }
    emit onGetStartTime(start);
    emit onGetEndTime(end);
}
