/*
 * Runs the details page of one session. Awake collects the widgets below the page; Activate hands
 * them the session and shows or refreshes the page. TryOperation gathers the session's results and
 * resets the page counter, whose page changes lead to UpdateDetailsIndex, which passes the chosen
 * result to the detail widgets. Widgets are configured before the matching signal goes out.
 */
#include "review/history/DetailsPageController.h"

#include "data/hub/DataManager.h"

#include <QDebug>
#include <QQuickItem>

DetailsPageController::DetailsPageController(QObject* parent)
    : AbstractDataProcessor(parent),
      pageController_(new PageCounterController(this))
{
}

void DetailsPageController::Awake()
{
    // The widgets under the page when it is made; each one that takes both is given both.
    QObject* root = Item() ? static_cast<QObject*>(Item()) : parent();
    if (!root)
        return;
    QList<QObject*> candidates = root->findChildren<QObject*>();
    // findChildren leaves out the root itself, which may be such a widget too.
    candidates.prepend(root);
    for (QObject* o : candidates) {
        if (o == this)
            continue;
        if (dynamic_cast<SessionConfigurable*>(o))
            sessionWidgets_.emplace_back(o);
        if (dynamic_cast<DetailsConfigurable*>(o))
            detailWidgets_.emplace_back(o);
    }
}

void DetailsPageController::SetActiveSession(const TemplatePointer& session)
{
    _activeSession = session;
    // A QPointer turns null when its widget is destroyed, hence the test. It holds a plain
    // QObject, so the interface has to be cast for again.
    for (const QPointer<QObject>& w : sessionWidgets_)
        if (w)
            dynamic_cast<SessionConfigurable*>(w.data())->Configure(session);
    emit onNewSession(QVariant::fromValue(session));
}

void DetailsPageController::Activate(const QVariant& session)
{
    Activate(session.value<TemplatePointer>());
}

void DetailsPageController::Activate(const TemplatePointer& session)
{
    SetActiveSession(session);
    // A page already shown refreshes too, so that it never shows the results of the run before.
    if (Item() && Item()->isVisible() && IsActive())
        Refresh();
    else if (Item())
        Item()->setVisible(true);
}

void DetailsPageController::Close()
{
    if (Item())
        Item()->setVisible(false);
}

bool DetailsPageController::TryOperation()
{
    if (!_activeSession)
        return false;
    _sessionDetails.clear();
    if (const auto all = DataManager::Instance()->SessionDetails->Value()) {
        for (const ResultPointer& r : *all)
            if (r && r->userSessionID == _activeSession->id)
                _sessionDetails.push_back(r);
    }
    // Disconnected while the counter is reset, so that a jump from, say, page 3 to 0 does not load
    // a result by itself. The direct call below then shows page 0 once, even if the counter
    // already stood there.
    disconnect(pageWatch_);
    pageController_->SetPageCount(int(_sessionDetails.size()));
    pageController_->SetPage(0);
    pageWatch_ =
        connect(pageController_, &PageCounterController::pageChange, this, &DetailsPageController::UpdateDetailsIndex);
    UpdateDetailsIndex(0);
    return true;
}

void DetailsPageController::UpdateDetailsIndex(int newIndex)
{
    // With three results, 0 to 2 are valid; -1 or 3 leaves the current result in place.
    if (newIndex < 0 || newIndex >= int(_sessionDetails.size())) {
        // A run without stored results is shown as such; only a page beyond real results is a fault.
        if (_sessionDetails.empty())
            qInfo().noquote() << QStringLiteral("Index out of bounds: ") + QString::number(newIndex);
        else
            qCritical().noquote() << QStringLiteral("Index out of bounds: ") + QString::number(newIndex);
        // Nothing of another run stays on the page.
        if (_sessionDetails.empty() && current_) {
            // Once current_ is empty, a repeated call skips this block, so the widgets are not
            // cleared again.
            current_.reset();
            for (const QPointer<QObject>& w : detailWidgets_)
                if (w)
                    dynamic_cast<DetailsConfigurable*>(w.data())->Configure(nullptr);
            emit onNewSessionDetails(QVariant());
        }
        return;
    }
    current_ = _sessionDetails[size_t(newIndex)];
    qInfo().noquote() << QStringLiteral("Now looking at ") + current_->ID();
    for (const QPointer<QObject>& w : detailWidgets_)
        if (w)
            dynamic_cast<DetailsConfigurable*>(w.data())->Configure(current_);
    emit onNewSessionDetails(QVariant::fromValue(current_));
}
