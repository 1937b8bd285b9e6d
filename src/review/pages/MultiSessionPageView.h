#pragma once

#include "platform/runtime/Component.h"
#include "review/pages/SessionDetailsDisplay.h"
#include "session/engine/SessionEngine.h"

#include <QList>
#include <QQmlListProperty>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// One result page: its display and its charts button. The page's view attaches it to its item.
class SessionDetailsPage : public Component {
    Q_OBJECT
    Q_PROPERTY(SessionDetailsDisplay* display READ Display CONSTANT)
    Q_PROPERTY(bool chartsButtonVisible READ ChartsButtonVisible NOTIFY chartsButtonChanged)
    QML_ELEMENT
    QML_UNCREATABLE("Made by its pager")

public:
    explicit SessionDetailsPage(QObject* parent = nullptr);

    SessionDetailsDisplay* Display() const { return display_; }
    bool ChartsButtonVisible() const { return chartsButtonVisible_; }
    void SetChartsButtonVisible(bool visible);
    // The view's charts button.
    Q_INVOKABLE void PressCharts() { emit chartsPressed(); }
    // Shown in `item`; the display follows the same item.
    Q_INVOKABLE void Attach(QQuickItem* item);

signals:
    void chartsButtonChanged();
    void chartsPressed();

private:
    SessionDetailsDisplay* display_;
    bool chartsButtonVisible_ = false;
};

// The results of one run, one page per sub-session, side by side in a snapping scroller. It
// reports the tallest picture growth among its pages, so that a screen can make room for it.
class MultiSessionPageView : public Component {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<SessionDetailsPage> pages READ PageList NOTIFY pagesChanged)
    Q_PROPERTY(int count READ Count NOTIFY pagesChanged)
    Q_PROPERTY(double heightPadding MEMBER heightPadding)
    Q_PROPERTY(double currentMaxHeight READ CurrentMaxHeight NOTIFY newHeight)
    Q_PROPERTY(QString sessionNameFormat MEMBER sessionNameFormat)
    QML_ELEMENT

public:
    using Component::Component;
    double heightPadding = 1000;
    // A term with one placeholder.
    QString sessionNameFormat = QStringLiteral("REVIEW.SESSION_NAME");

    // Shows the pages and the pager.
    void Activate(const TemplatePointer& session, const std::vector<ResultPointer>& detailsList,
                  bool chartsButtonVisible);
    // From a screen: `detailsList` holds the results as the engine's signals carry them.
    Q_INVOKABLE void Activate(const QVariant& session, const QVariantList& detailsList, bool chartsButtonVisible);
    void Configure(const TemplatePointer& session, const std::vector<ResultPointer>& detailsList,
                   bool chartsButtonVisible);

    // The scroller's page came to rest.
    Q_INVOKABLE void HandlePageChanged(int index);
    void HandleNewSessionViewHeight(double newHeightDelta);
    void HandleSessionSelected(const ResultPointer& details, int detailsIndex);

    QList<SessionDetailsPage*> Pages() const { return pages_; }
    QQmlListProperty<SessionDetailsPage> PageList() { return {this, &pages_}; }
    int Count() const { return int(pages_.size()); }
    double CurrentMaxHeight() const { return currentMaxHeight; }
    const std::vector<ResultPointer>& DetailsList() const { return detailsList; }

    std::vector<ResultPointer> detailsList;
    double currentMaxHeight = 0;

signals:
    void pagesChanged();
    void newHeight(double height);
    void detailsSwitched(const ResultPointer& details, int index);
    void detailsSelected(const ResultPointer& details, int index);
    void chartsSelected(const ResultPointer& details, int index);

private:
    QList<SessionDetailsPage*> pages_;
    bool hasList_ = false;
};
