#pragma once

#include "platform/runtime/Component.h"
#include "review/metrics/TemplateListEntry.h"
#include "review/pages/MultiSessionPageView.h"
#include "review/picture/SessionTexture.h"
#include "ui/widgets/DropdownControl.h"

#include <QDateTime>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The Progress tab's template page: a card per template with results in the chosen period, in
// the chosen order; from a card its runs, newest first; from a run its result pages. The main list
// is hidden while the tables rebuild.
class MetricsController : public Component {
    Q_OBJECT
    Q_PROPERTY(DropdownControl* sortDropdown READ SortDropdown CONSTANT)
    Q_PROPERTY(DropdownControl* filterDropdown READ FilterDropdown CONSTANT)
    Q_PROPERTY(int sortDropdownDefault MEMBER sortDropdownDefault)
    Q_PROPERTY(int filterDropdownDefault MEMBER filterDropdownDefault)
    Q_PROPERTY(QQmlListProperty<TemplateListEntry> cards READ CardList NOTIFY cardsChanged)
    Q_PROPERTY(int cardCount READ CardCount NOTIFY cardsChanged)
    Q_PROPERTY(bool mainShown READ MainShown NOTIFY viewsChanged)
    Q_PROPERTY(bool sessionListShown READ SessionListShown NOTIFY viewsChanged)
    Q_PROPERTY(bool sessionViewShown READ SessionViewShown NOTIFY viewsChanged)
    Q_PROPERTY(bool shotGroupingHelpShown READ HelpShown NOTIFY viewsChanged)
    Q_PROPERTY(QString headerLabel READ HeaderLabel NOTIFY sessionsChanged)
    Q_PROPERTY(QString headerFormat MEMBER headerFormat)
    Q_PROPERTY(QQmlListProperty<SessionListEntry> sessions READ SessionList NOTIFY sessionsChanged)
    Q_PROPERTY(MultiSessionPageView* pageView MEMBER pageView)
    Q_PROPERTY(ShareTextureButton* shareButton MEMBER shareButton)
    QML_ELEMENT

public:
    struct SortOption {
        QString name; // a term
        MetricsTables::SortMode mode;
    };
    struct FilterOption {
        QString name; // a term
        int days;
    };

    explicit MetricsController(QObject* parent = nullptr);
    ~MetricsController() override;

    int sortDropdownDefault = 0;
    int filterDropdownDefault = 1;
    std::vector<SortOption> sortOptions;
    std::vector<FilterOption> filterOptions;
    QString headerFormat = QStringLiteral("PROGRESS.RUNS_OF");
    QPointer<MultiSessionPageView> pageView;
    QPointer<ShareTextureButton> shareButton;
    // Today, for the period's start; a test sets its own.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    void InitDropdowns();
    void UpdateFilterTime(int optionIndex);
    Q_INVOKABLE void Refresh();
    void DeactivateAllScreens();
    void OnTablesReady();
    void GenerateMainScreenList(int ignored = 0);
    void ActivateSessionListScreen(const QString& templateID);
    void ActivateSessionViewScreen(const TemplatePointer& session);
    void HandleSessionViewPageChanged(const ResultPointer& details, int index);
    void ShowShotGroupingHelp();
    // The views' own back controls.
    Q_INVOKABLE void CloseSessionList();
    Q_INVOKABLE void CloseSessionView();
    Q_INVOKABLE void CloseShotGroupingHelp();

    DropdownControl* SortDropdown() const { return sortDropdown_; }
    DropdownControl* FilterDropdown() const { return filterDropdown_; }
    const QList<TemplateListEntry*>& Cards() const { return cards_; }
    QQmlListProperty<TemplateListEntry> CardList() { return {this, &cards_}; }
    int CardCount() const { return int(cards_.size()); }
    const QList<SessionListEntry*>& Sessions() const { return sessions_; }
    QQmlListProperty<SessionListEntry> SessionList() { return {this, &sessions_}; }
    bool MainShown() const { return mainShown_; }
    bool SessionListShown() const { return sessionListShown_; }
    bool SessionViewShown() const { return sessionViewShown_; }
    bool HelpShown() const { return helpShown_; }
    QString HeaderLabel() const { return headerLabel_; }
    MetricsTables* Tables() const { return tables_; }

signals:
    void cardsChanged();
    void sessionsChanged();
    void viewsChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DropdownControl* sortDropdown_;
    DropdownControl* filterDropdown_;
    QPointer<MetricsTables> tables_;
    QList<TemplateListEntry*> cards_;
    QList<SessionListEntry*> sessions_;
    QString headerLabel_;
    bool mainShown_ = false, sessionListShown_ = false, sessionViewShown_ = false, helpShown_ = false;
    std::vector<QMetaObject::Connection> connections_;
};
