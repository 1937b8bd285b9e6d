/*
 * Groups runs by template and results by run, and derives score, time and hit statistics from
 * them. Listeners on the three caches mark tables as out of date; Refresh then requests the data,
 * each Rebuild function fills its table, and the one that leaves nothing dirty raises
 * onTablesReady. The getters read only these tables, so they show the state of the last rebuild.
 * Statistics are computed on first request per template and kept until runs or results are
 * rebuilt.
 */
#include "data/metrics/MetricsTables.h"

#include "data/hub/DataManager.h"

#include <algorithm>
#include <limits>

namespace DataManagement {

namespace {

// The smallest date-time that still compares: every result is later.
QDateTime Earliest()
{
    return QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, Qt::UTC);
}

} // namespace

// Without a data manager no listeners are added, and Refresh has nowhere to fetch from. The
// pointer is not owned, and the destructor uses it again, so the manager must outlive this object.
MetricsTables::MetricsTables(DataManager* dm) : QObject(nullptr), tableStartDate_(Earliest()), dm_(dm)
{
    if (!dm)
        return;
    templatesListener_ = dm->Templates->AddListener(this, [this](const auto&) { MakeTemplateTableDirty(); });
    sessionsListener_ = dm->Sessions->AddListener(this, [this](const auto&) { MakeSessionTableDirty(); });
    detailsListener_ = dm->SessionDetails->AddListener(this, [this](const auto&) { MakeDetailsTableDirty(); });
}

// The listeners capture this, so they have to be removed before the object is gone.
MetricsTables::~MetricsTables()
{
    if (!dm_)
        return;
    dm_->Templates->RemoveListeners(this);
    dm_->Sessions->RemoveListeners(this);
    dm_->SessionDetails->RemoveListeners(this);
}

// Looks up the position in sessionIndex_ and then the row in sessionTable_. The pointer leads into
// that vector and is valid only until the next session rebuild; null means the template has no
// runs.
const MetricsTables::Runs* MetricsTables::SessionsOf(const QString& templateID) const
{
    const auto it = sessionIndex_.find(templateID);
    return it == sessionIndex_.end() ? nullptr : &sessionTable_[it->second].second;
}

// Only marks the tables; the filtered results and the averages keep following the old date until
// Refresh has rebuilt them. Setting the same date again costs no rebuild.
void MetricsTables::SetTableStartDate(const QDateTime& tableStartDate)
{
    if (tableStartDate == tableStartDate_)
        return;
    tableStartDate_ = tableStartDate;
    sessionTableDirty = true;
    detailsTableDirty = true;
}

void MetricsTables::Refresh()
{
    // A caller gets the signal even when there is nothing to rebuild, so it can wait for it in
    // either case.
    if (!Dirty()) {
        emit onTablesReady();
        return;
    }
    // With dirty tables and no data manager, the call ends without a signal.
    if (!dm_)
        return;
    // A cache already fetched answers at once, so the last rebuild may raise the ready event
    // inside this call.
    if (templateTableDirty)
        dm_->Templates->AddOneTimeListener(this, [this](const auto& v) { RebuildTemplatesTable(v); });
    if (sessionTableDirty)
        dm_->Sessions->AddOneTimeListener(this, [this](const auto& v) { RebuildSessionTable(v); });
    if (detailsTableDirty)
        dm_->SessionDetails->AddOneTimeListener(this, [this](const auto& v) { RebuildDetailsTable(v); });
}

// Each rebuild ends here after clearing its own flag. If templates and results are both dirty, the
// first answer returns false and the second emits, in whichever order they arrive.
bool MetricsTables::FireReadyListenerIfClean()
{
    if (Dirty())
        return false;
    emit onTablesReady();
    return true;
}

// Replaces each memo with an empty map. This destroys the series handed out by GetAvgScores,
// GetAvgTimes and GetGroupingInfo, so their pointers must not be kept across a rebuild.
void MetricsTables::InitCacheTables()
{
    avgScoreTable_.emplace();
    avgTimeTable_.emplace();
    hitGroupingTable_.emplace();
}

// Takes templates from the first folder only. The statistics depend on runs and results, not on
// templates, so the memos stay. Null data leaves an empty table that still counts as rebuilt.
void MetricsTables::RebuildTemplatesTable(const std::shared_ptr<UserTemplates>& templates)
{
    templateTable_.clear();
    if (templates && !templates->folders.empty() && templates->folders.front()) {
        for (const TemplatePointer& t : templates->folders.front()->templates) {
            if (t && t->id)
                templateTable_.emplace(*t->id, t); // the first occurrence wins
        }
    }
    templateTableDirty = false;
    FireReadyListenerIfClean();
}

void MetricsTables::RebuildSessionTable(const std::shared_ptr<Json::List<UserSession>>& sessions)
{
    InitCacheTables();
    sessionTable_.clear();
    sessionIndex_.clear();
    if (sessions) {
        for (const TemplatePointer& run : *sessions) {
            // A run belongs to the template named by copiedFrom; without one it cannot be grouped.
            if (!run || !run->copiedFrom)
                continue;
            // The current size is the position a new row will get. For runs of A, B and A, A gets
            // row 0 and B row 1, and the third run finds A's row 0 again. Rows thus keep the order
            // of first appearance, and none is without a run.
            auto [it, added] = sessionIndex_.emplace(*run->copiedFrom, sessionTable_.size());
            if (added)
                sessionTable_.emplace_back(*run->copiedFrom, Runs{});
            sessionTable_[it->second].second.push_back(run);
        }
    }
    sessionTableDirty = false;
    FireReadyListenerIfClean();
}

// Fills two tables keyed by run id: one with all results that name a run, one with only those
// after the start date. The statistics use the second.
void MetricsTables::RebuildDetailsTable(const std::shared_ptr<Json::List<MatchPlayerDetails>>& details)
{
    InitCacheTables();
    allDetailsTable_.clear();
    filteredDetailsTable_.clear();
    if (details) {
        for (const ResultPointer& result : *details) {
            if (!result || !result->userSessionID)
                continue;
            allDetailsTable_[*result->userSessionID].push_back(result);
            // The comparison is strict, so a result made exactly at the start date is left out. A
            // run gets a key here only with its first matching result, which lets
            // PassesMainListRule test for the key alone.
            if (result->CreatedAt() > tableStartDate_)
                filteredDetailsTable_[*result->userSessionID].push_back(result);
        }
    }
    detailsTableDirty = false;
    FireReadyListenerIfClean();
}

// Sorts a copy in descending order and leaves sessionTable_ alone, because sessionIndex_ refers to
// its positions. Entries that compare equal come in no fixed order.
std::vector<std::pair<QString, MetricsTables::Runs>> MetricsTables::GetSortedSessions(SortMode sortingMode) const
{
    std::vector<std::pair<QString, Runs>> sorted = sessionTable_;
    // This is the last run in list order, not the latest by time, so the order relies on how the
    // runs are stored.
    const auto lastRun = [](const Runs& runs) { return runs.empty() ? Earliest() : runs.back()->CreatedAt(); };
    // A template that is no longer in the table counts as the earliest and so sorts to the end.
    const auto created = [this](const QString& id) {
        const auto it = templateTable_.find(id);
        return it == templateTable_.end() ? Earliest() : it->second->CreatedAt();
    };
    switch (sortingMode) {
    case SortMode::LastUsed:
        std::sort(sorted.begin(), sorted.end(),
                  [&](const auto& a, const auto& b) { return lastRun(a.second) > lastRun(b.second); });
        break;
    case SortMode::LastCreated:
        std::sort(sorted.begin(), sorted.end(),
                  [&](const auto& a, const auto& b) { return created(a.first) > created(b.first); });
        break;
    case SortMode::MostSessions:
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
        break;
    }
    return sorted;
}

// An entry passes when its template is still in the table and at least one of its runs has a
// result after the start date.
bool MetricsTables::PassesMainListRule(const std::pair<QString, Runs>& entry) const
{
    if (entry.first.isEmpty() || !templateTable_.contains(entry.first))
        return false;
    return std::any_of(entry.second.begin(), entry.second.end(),
                       [this](const TemplatePointer& run) { return filteredDetailsTable_.contains(run->ID()); });
}

// Builds one number per result that has hits, in the order of runs and then results, and stores
// the series under the template id. An empty series is stored too, so the result is never null.
// The pointer leads into the memo: later requests for other ids leave it valid, but changing the
// vector changes what the next caller gets.
template <typename F>
std::vector<float>* MetricsTables::Averages(std::optional<std::map<QString, std::vector<float>>>& memo,
                                            const QString& id, F value)
{
    if (!memo)
        memo.emplace();
    if (const auto it = memo->find(id); it != memo->end())
        return &it->second;
    std::vector<float> series;
    if (const Runs* runs = SessionsOf(id)) {
        for (const TemplatePointer& run : *runs) {
            const auto results = filteredDetailsTable_.find(run->ID());
            if (results == filteredDetailsTable_.end())
                continue;
            for (const ResultPointer& result : results->second) {
                // The value functions divide by the number of hits, so a result without hits must
                // not reach them.
                if (result->sessionHits.empty())
                    continue;
                series.push_back(value(*result));
            }
        }
    }
    return &memo->insert_or_assign(id, std::move(series)).first->second;
}

std::vector<float>* MetricsTables::GetAvgScores(const QString& templateID)
{
    return Averages(avgScoreTable_, templateID, [](const MatchPlayerDetails& r) {
        double sum = 0;
        // A null hit adds 0 but still counts in the divisor: scores 10 and 8 with one null hit
        // give 18 / 3 = 6.
        for (const auto& hit : r.sessionHits)
            sum += hit ? hit->score : 0;
        return float(sum / double(r.sessionHits.size()));
    });
}

std::vector<float>* MetricsTables::GetAvgTimes(const QString& templateID)
{
    // Averages the hit times by the same rule as the scores, with null hits as 0.
    return Averages(avgTimeTable_, templateID, [](const MatchPlayerDetails& r) {
        float sum = 0;
        for (const auto& hit : r.sessionHits)
            sum += hit ? hit->time : 0;
        return sum / float(r.sessionHits.size());
    });
}

// Counts hits after the start date by score and by the secondary flag, and keeps the result per
// template until the next run or result rebuild. An unknown template gets 22 buckets with zero
// counts, not null.
const std::vector<HitGroupingInfo>* MetricsTables::GetGroupingInfo(const QString& templateID)
{
    if (!hitGroupingTable_)
        hitGroupingTable_.emplace();
    if (const auto it = hitGroupingTable_->find(templateID); it != hitGroupingTable_->end())
        return &it->second;
    // Buckets 0 to 10 hold scores 0 to 10 without the secondary flag and buckets 11 to 21 the same
    // scores with it, so bucket 14 is score 3, secondary.
    std::vector<HitGroupingInfo> buckets(22);
    for (int i = 0; i < 22; ++i) {
        buckets[size_t(i)].score = i % 11;
        buckets[size_t(i)].secondary = i >= 11;
    }
    int total = 0;
    if (const Runs* runs = SessionsOf(templateID)) {
        for (const TemplatePointer& run : *runs) {
            const auto results = filteredDetailsTable_.find(run->ID());
            if (results == filteredDetailsTable_.end())
                continue;
            for (const ResultPointer& result : results->second) {
                for (const auto& hit : result->sessionHits) {
                    // The scoring gives 0 to 10 only; anything else has no bucket.
                    if (!hit || hit->score < HitInfo::MinScore || hit->score > HitInfo::MaxScore)
                        continue;
                    // The index mirrors the layout above: a secondary hit with score 7 goes to 7 +
                    // 11 = 18.
                    ++buckets[size_t(hit->score + (hit->secondary ? 11 : 0))].count;
                    // Both halves share one total, so 3 hits out of 12 give 0.25, a fraction and
                    // not a percent figure.
                    ++total;
                }
            }
        }
    }
    // Without hits every share is 0, not 0 divided by 0.
    for (HitGroupingInfo& b : buckets)
        b.percentage = total > 0 ? float(b.count) / float(total) : 0.f;
    return &hitGroupingTable_->insert_or_assign(templateID, std::move(buckets)).first->second;
}

} // namespace DataManagement
