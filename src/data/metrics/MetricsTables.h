#pragma once

#include "data/records/RecordPointers.h"
#include "data/records/UserTemplates.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class DataManager;

namespace DataManagement {

// The share of one bucket of a template's hits: a score, in a primary or a secondary zone.
struct HitGroupingInfo {
    qint32 score = 0;
    bool secondary = false;
    qint32 count = 0;
    float percentage = 0;
    bool operator==(const HitGroupingInfo&) const = default;
};

using ChartDataCallback = std::function<std::vector<float>*(const QString& templateID)>;
using ShotGroupingCallback = std::function<const std::vector<HitGroupingInfo>*(const QString& templateID)>;

// Per-template training metrics over the hub's templates, runs and results. A cache change only
// marks its table dirty; the tables are rebuilt on the next Refresh, and the averages and the
// grouping are computed once per template and period. It never writes to the caches.
class MetricsTables : public QObject {
    Q_OBJECT

public:
    enum class SortMode { LastUsed = 0, LastCreated = 1, MostSessions = 2 };
    using Runs = std::vector<TemplatePointer>;
    using Results = std::vector<ResultPointer>;

    explicit MetricsTables(DataManager* dm);
    ~MetricsTables() override;

    const std::map<QString, TemplatePointer>& templateTable() const { return templateTable_; }
    // Template id to its runs, in the order each key first appeared among the runs.
    const std::vector<std::pair<QString, Runs>>& sessionTable() const { return sessionTable_; }
    const Runs* SessionsOf(const QString& templateID) const;
    const std::map<QString, Results>& filteredDetailsTable() const { return filteredDetailsTable_; }
    const std::map<QString, Results>& allDetailsTable() const { return allDetailsTable_; }
    QDateTime TableStartDate() const { return tableStartDate_; }
    bool Dirty() const { return templateTableDirty || sessionTableDirty || detailsTableDirty; }

    void MakeTemplateTableDirty() { templateTableDirty = true; }
    void MakeSessionTableDirty() { sessionTableDirty = true; }
    void MakeDetailsTableDirty() { detailsTableDirty = true; }
    void SetTableStartDate(const QDateTime& tableStartDate);
    void Refresh();
    bool FireReadyListenerIfClean();

    void RebuildTemplatesTable(const std::shared_ptr<UserTemplates>& templates);
    void RebuildSessionTable(const std::shared_ptr<Json::List<UserSession>>& sessions);
    void RebuildDetailsTable(const std::shared_ptr<Json::List<MatchPlayerDetails>>& details);
    void InitCacheTables();

    std::vector<std::pair<QString, Runs>> GetSortedSessions(SortMode sortingMode) const;
    // The memoised lists themselves; a caller may change them only for the length of a call.
    std::vector<float>* GetAvgScores(const QString& templateID);
    std::vector<float>* GetAvgTimes(const QString& templateID);
    const std::vector<HitGroupingInfo>* GetGroupingInfo(const QString& templateID);
    // Whether a sorted pair becomes a card: a template that still exists, with a result in the period.
    bool PassesMainListRule(const std::pair<QString, Runs>& entry) const;

    bool templateTableDirty = true;
    bool sessionTableDirty = true;
    bool detailsTableDirty = true;

signals:
    void onTablesReady();

private:
    template <typename F>
    std::vector<float>* Averages(std::optional<std::map<QString, std::vector<float>>>& memo, const QString& id,
                                 F value);

    std::map<QString, TemplatePointer> templateTable_;
    std::vector<std::pair<QString, Runs>> sessionTable_;
    std::map<QString, size_t> sessionIndex_;
    std::map<QString, Results> filteredDetailsTable_;
    std::map<QString, Results> allDetailsTable_;
    std::optional<std::map<QString, std::vector<float>>> avgScoreTable_;
    std::optional<std::map<QString, std::vector<float>>> avgTimeTable_;
    std::optional<std::map<QString, std::vector<HitGroupingInfo>>> hitGroupingTable_;
    QDateTime tableStartDate_;
    QPointer<DataManager> dm_;
    int templatesListener_ = 0, sessionsListener_ = 0, detailsListener_ = 0;
};

} // namespace DataManagement

using DataManagement::MetricsTables;
