#pragma once

#include "data/records/RecordPointers.h"
#include "ui/dataview/AbstractDataProcessor.h"
#include "ui/widgets/PageCounterController.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

// A widget of the details page that shows something of the run.
class SessionConfigurable {
public:
    virtual ~SessionConfigurable() = default;
    virtual void Configure(const TemplatePointer& session) = 0;
};

// A widget of the details page that shows something of the current page's result.
class DetailsConfigurable {
public:
    virtual ~DetailsConfigurable() = default;
    virtual void Configure(const ResultPointer& details) = 0;
};

// The details page of one run: pages through its results and hands the run, then the result of
// the page shown, to every widget placed under the page.
class DetailsPageController : public AbstractDataProcessor {
    Q_OBJECT
    Q_PROPERTY(PageCounterController* pageController READ PageController CONSTANT)
    Q_PROPERTY(QVariant activeSession READ ActiveSessionVariant NOTIFY onNewSession)
    Q_PROPERTY(QVariant currentDetails READ CurrentDetails NOTIFY onNewSessionDetails)
    Q_PROPERTY(int resultCount READ ResultCount NOTIFY onNewSessionDetails)
    QML_ELEMENT

public:
    explicit DetailsPageController(QObject* parent = nullptr);

    void Activate(const TemplatePointer& session);
    Q_INVOKABLE void Activate(const QVariant& session);
    // The page's own back control.
    Q_INVOKABLE void Close();
    const TemplatePointer& ActiveSession() const { return _activeSession; }
    void SetActiveSession(const TemplatePointer& session);
    void UpdateDetailsIndex(int newIndex);

    PageCounterController* PageController() const { return pageController_; }
    QVariant ActiveSessionVariant() const { return QVariant::fromValue(_activeSession); }
    QVariant CurrentDetails() const { return QVariant::fromValue(current_); }
    int ResultCount() const { return int(_sessionDetails.size()); }
    const std::vector<ResultPointer>& SessionDetails() const { return _sessionDetails; }

signals:
    void onNewSession(const QVariant& session);
    void onNewSessionDetails(const QVariant& details);

protected:
    void Awake() override;
    bool TryOperation() override;

private:
    PageCounterController* pageController_;
    TemplatePointer _activeSession;
    std::vector<ResultPointer> _sessionDetails;
    ResultPointer current_;
    QMetaObject::Connection pageWatch_;
    std::vector<QPointer<QObject>> sessionWidgets_, detailWidgets_;
};
