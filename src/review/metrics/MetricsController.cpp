#include "review/metrics/MetricsController.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

#include <QDebug>

MetricsController::MetricsController(QObject* parent)
    : Component(parent),
      sortDropdown_(new DropdownControl(this)),
      filterDropdown_(new DropdownControl(this))
{
    using Mode = MetricsTables::SortMode;
    sortOptions = {{QStringLiteral("PROGRESS.SORT_LAST_USED"), Mode::LastUsed},
                   {QStringLiteral("PROGRESS.SORT_LAST_CREATED"), Mode::LastCreated},
                   {QStringLiteral("PROGRESS.SORT_MOST_SESSIONS"), Mode::MostSessions}};
    filterOptions = {{QStringLiteral("PROGRESS.PERIOD_WEEK"), 7},
                     {QStringLiteral("PROGRESS.PERIOD_MONTH"), 30},
                     {QStringLiteral("PROGRESS.PERIOD_QUARTER"), 90},
                     {QStringLiteral("PROGRESS.PERIOD_HALF_YEAR"), 182},
                     {QStringLiteral("PROGRESS.PERIOD_YEAR"), 365}};
}

MetricsController::~MetricsController()
{
    qDeleteAll(cards_);
    qDeleteAll(sessions_);
}

void MetricsController::OnEnable()
{
    tables_ = DataManager::Instance()->tables();
    connections_.push_back(connect(tables_, &MetricsTables::onTablesReady, this, &MetricsController::OnTablesReady));
    InitDropdowns();
    connections_.push_back(
        connect(filterDropdown_, &DropdownControl::valueChanged, this, &MetricsController::UpdateFilterTime));
    connections_.push_back(
        connect(sortDropdown_, &DropdownControl::valueChanged, this, &MetricsController::GenerateMainScreenList));
    if (pageView)
        connections_.push_back(connect(pageView, &MultiSessionPageView::detailsSwitched, this,
                                       &MetricsController::HandleSessionViewPageChanged));
    UpdateFilterTime(filterDropdown_->CurrentIndex());
}

void MetricsController::OnDisable()
{
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
}

void MetricsController::InitDropdowns()
{
    const auto fill = [](DropdownControl* dropdown, const QStringList& names, int index) {
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
        dropdown->SetValueWithoutNotify(index);
    };
    QStringList sorts, filters;
    for (const SortOption& o : sortOptions)
        sorts << Localisation::Text(o.name);
    for (const FilterOption& o : filterOptions)
        filters << Localisation::Text(o.name);
    fill(sortDropdown_, sorts, sortDropdownDefault);
    fill(filterDropdown_, filters, filterDropdownDefault);
}

void MetricsController::UpdateFilterTime(int optionIndex)
{
    if (optionIndex < 0 || optionIndex >= int(filterOptions.size()) || !tables_)
        return;
    const QDateTime midnight(now().date(), QTime(0, 0));
    tables_->SetTableStartDate(midnight.addDays(-filterOptions[size_t(optionIndex)].days));
    Refresh();
}

void MetricsController::Refresh()
{
    DeactivateAllScreens();
    if (tables_)
        tables_->Refresh();
}

void MetricsController::DeactivateAllScreens()
{
    mainShown_ = false;
    sessionListShown_ = false;
    sessionViewShown_ = false;
    helpShown_ = false;
    emit viewsChanged();
}

void MetricsController::OnTablesReady()
{
    GenerateMainScreenList();
    mainShown_ = true;
    emit viewsChanged();
}

void MetricsController::GenerateMainScreenList(int)
{
    const QList<TemplateListEntry*> old = cards_;
    cards_.clear();
    if (tables_) {
        const int sortIndex = sortDropdown_->CurrentIndex();
        const auto mode = sortIndex >= 0 && sortIndex < int(sortOptions.size()) ? sortOptions[size_t(sortIndex)].mode
                                                                                : MetricsTables::SortMode::LastUsed;
        MetricsTables* tables = tables_;
        for (const auto& entry : tables->GetSortedSessions(mode)) {
            if (!tables->PassesMainListRule(entry))
                continue;
            auto* card = new TemplateListEntry(this);
            QPointer<MetricsController> self(this);
            card->Configure(tables->templateTable().at(entry.first),
                            {[self](const QString& id) {
                                 if (self)
                                     self->ActivateSessionListScreen(id);
                             },
                             [tables](const QString& id) { return tables->GetAvgScores(id); },
                             [tables](const QString& id) { return tables->GetAvgTimes(id); },
                             [tables](const QString& id) { return tables->GetGroupingInfo(id); },
                             [self] {
                                 if (self)
                                     self->ShowShotGroupingHelp();
                             }});
            cards_ << card;
        }
    }
    emit cardsChanged();
    // The views let go of the old cards first.
    for (TemplateListEntry* card : old)
        card->deleteLater();
}

void MetricsController::ActivateSessionListScreen(const QString& templateID)
{
    qInfo().noquote() << QStringLiteral("Showing ") + templateID;
    const QList<SessionListEntry*> old = sessions_;
    sessions_.clear();
    if (tables_) {
        if (const MetricsTables::Runs* runs = tables_->SessionsOf(templateID)) {
            QPointer<MetricsController> self(this);
            for (auto it = runs->rbegin(); it != runs->rend(); ++it) {
                auto* row = new SessionListEntry(this);
                row->Configure(*it, [self](const TemplatePointer& run) {
                    if (self)
                        self->ActivateSessionViewScreen(run);
                });
                sessions_ << row;
            }
        }
        const auto t = tables_->templateTable().find(templateID);
        headerLabel_ = Localisation::Format(Localisation::Text(headerFormat),
                                            {t != tables_->templateTable().end() ? t->second->name : QString()});
    }
    emit sessionsChanged();
    for (SessionListEntry* row : old)
        row->deleteLater();
    sessionListShown_ = true;
    emit viewsChanged();
}

void MetricsController::ActivateSessionViewScreen(const TemplatePointer& session)
{
    if (!session)
        return;
    qInfo().noquote() << QStringLiteral("Showing ") + session->ID();
    std::vector<ResultPointer> results;
    if (tables_) {
        const auto it = tables_->allDetailsTable().find(session->ID());
        if (it != tables_->allDetailsTable().end())
            results = it->second;
    }
    if (shareButton)
        shareButton->Configure(results.empty() ? QString() : results.front()->imageURL.value_or(QString()));
    if (pageView)
        pageView->Activate(session, results, true);
    sessionViewShown_ = true;
    emit viewsChanged();
}

void MetricsController::HandleSessionViewPageChanged(const ResultPointer& details, int index)
{
    qInfo().noquote() << Localisation::Format(QStringLiteral("Now sharing page {0}"), {QString::number(index)});
    if (shareButton)
        shareButton->Configure(details ? details->imageURL.value_or(QString()) : QString());
}

void MetricsController::ShowShotGroupingHelp()
{
    helpShown_ = true;
    emit viewsChanged();
}

void MetricsController::CloseSessionList()
{
    sessionListShown_ = false;
    emit viewsChanged();
}

void MetricsController::CloseSessionView()
{
    sessionViewShown_ = false;
    emit viewsChanged();
}

void MetricsController::CloseShotGroupingHelp()
{
    helpShown_ = false;
    emit viewsChanged();
}
