/*
 * Keeps a library view in step with the stored templates and its tiles in step with the view.
 * Enabling subscribes, a delivery reaches the derived class through Show, and ShowIds publishes
 * the ids; tilesChanged then makes the following entries draw themselves again.
 */
#include "setup/library/LibraryFolderView.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "setup/library/TemplateLibrary.h"

void WriteLibrary()
{
    DataManager::Instance()->Templates->WriteChanges();
}

void LibraryFolderView::OnEnable()
{
    // The reset comes before the subscription, so it can't wipe out ids that a delivery has just
    // brought.
    ids_.clear();
    loaded_ = false;
    emit tilesChanged();
    listener_ = DataManager::Instance()->Templates->AddListener(
        this, [this](const std::shared_ptr<UserTemplates>& templates) { HandleTemplates(templates); });
}

void LibraryFolderView::OnDisable()
{
    if (listener_)
        DataManager::Instance()->Templates->RemoveListener(listener_);
    listener_ = 0;
}

void LibraryFolderView::HandleTemplates(const std::shared_ptr<UserTemplates>& templates)
{
    if (!IsActive() || !templates)
        return;
    Show(templates);
}

void LibraryFolderView::ShowIds(QStringList ids)
{
    ids_ = std::move(ids);
    // Set for an empty list too, so the page can tell an empty library from one not delivered yet.
    loaded_ = true;
    emit tilesChanged();
}

void LibraryFolderView::CreateNewTemplate()
{
    if (!popups || !popups->stringPrompt)
        return;
    QPointer<TemplatePopupContainer> hub = popups;
    popups->stringPrompt->Activate(
        StringPopupController::LocalizedConfig{titleText, placeholderText, buttonText},
        [hub, openNew = openNew_](const QString& name) {
            if (hub)
                openNew(*hub, name.trimmed());
        },
        QString(), false);
}

void LibraryFolderEntry::Follow(LibraryFolderView* view)
{
    // Without this, following the same view twice would refresh the tile twice per delivery.
    if (view_)
        disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view)
        connect(view, &LibraryFolderView::tilesChanged, this, &LibraryFolderEntry::Refresh);
    Refresh();
}

void LibraryFolderEntry::SetEntryId(const QString& id)
{
    id_ = id;
    Refresh();
}

void LibraryFolderEntry::Refresh()
{
    // View and id may be set in either order; the tile is drawn once the second one arrives.
    if (view_ && !id_.isEmpty())
        Reconfigure();
}
