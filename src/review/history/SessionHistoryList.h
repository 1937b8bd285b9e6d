#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"
#include "ui/dataview/AbstractListDataProcessor.h"
#include "ui/popups/BoolPopupController.h"

#include <QDateTime>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The number of sub-sessions a run had: a run of one round stores no count.
int SubSessionCount(const UserSession& run);

// One row of the history: a run's date and number of sub-sessions, with view and delete.
class SessionHistoryListItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ Label CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the history list")

public:
    using Callback = std::function<void(const TemplatePointer&)>;
    using QObject::QObject;

    void Configure(const TemplatePointer& boundSession, Callback viewCallback, Callback deleteCallback);
    Q_INVOKABLE void ViewSession();
    Q_INVOKABLE void DeleteSession();

    // Made when the view first asks for it: a long history draws only a screenful of rows.
    QString Label() const;
    const TemplatePointer& Session() const { return boundSession_; }
    bool active = true;

private:
    TemplatePointer boundSession_;
    Callback viewCallback_, deleteCallback_;
    mutable std::optional<QString> label_;
};

// The user's runs, newest first, filtered by date and distance; runs older than `dayCutoff` days
// before the end of the range (or today) wait behind "show all". Delete removes a run with all of
// its results, after a confirmation. Only the rows shown are listed for the view.
class SessionHistoryListController : public AbstractListDataProcessor<UserSession> {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<SessionHistoryListItem> rows READ RowList NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
    Q_PROPERTY(int hiddenCount READ HiddenCount NOTIFY rowsChanged)
    Q_PROPERTY(int dayCutoff MEMBER dayCutoff)
    Q_PROPERTY(BoolPopupController* boolPopup MEMBER boolPopup)
    QML_ELEMENT

public:
    explicit SessionHistoryListController(QObject* parent = nullptr);
    ~SessionHistoryListController() override;

    int dayCutoff = 30;
    QPointer<BoolPopupController> boolPopup;
    BoolPopupController::LocalizedConfig deletePrompt{std::nullopt, std::nullopt};
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    void Refresh() override;
    Q_INVOKABLE void LoadAll();
    void OnDelete(const TemplatePointer& run);
    void DeleteSession(const TemplatePointer& run);

    // The pickers' events.
    Q_INVOKABLE void setDateRange(const QDateTime& start, const QDateTime& end) { SetDateRange(start, end); }
    Q_INVOKABLE void clearDateRange() { ClearDateRange(); }
    Q_INVOKABLE void setDistanceRange(int lower, int upper) { SetDistanceRange({lower, upper}); }
    Q_INVOKABLE void clearDistanceRange() { ClearDistanceRange(); }

    // Every row built, shown or not, newest first.
    const QList<SessionHistoryListItem*>& AllRows() const { return all_; }
    QQmlListProperty<SessionHistoryListItem> RowList() { return {this, &shown_}; }
    int RowCount() const { return int(shown_.size()); }
    int HiddenCount() const { return int(all_.size() - shown_.size()); }

signals:
    void view(const QVariant& session);
    void rowsChanged();

protected:
    List GetData() override;
    bool HandleFilteredData(List filtered) override;

private:
    void ClearRows();
    void ListShown();

    QList<SessionHistoryListItem*> all_, shown_;
};

// The span of the stored results, oldest to newest; today twice when there is none.
class SessionHistoryDateRangeGetter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

signals:
    void onGetStartTime(const QDateTime& time);
    void onGetEndTime(const QDateTime& time);

protected:
    void OnEnable() override;

private:
    Routine GetRange();
    RoutineHandle routine_;
};
