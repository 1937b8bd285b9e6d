/*
 * Runs the template library screen: a folder view lists the templates of one folder as tiles, and
 * each tile opens the details popup or edit menu found through a shared popup container. A
 * delivery of the library reaches Show, which settles on a folder and passes its session ids on; a
 * tile then turns its id back into a session through Find. The popups hold that same session
 * object and its folder, so a rename, duplicate or delete changes the library in place and then
 * calls WriteLibrary. Editing goes through a confirmation prompt first.
 */
#include "setup/library/TemplateLibrary.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

// Null both when the slot is empty and when it holds another kind of popup, so callers test the
// result before use.
TemplateEditPopupController* TemplatePopupContainer::EditMenu() const
{
    return qobject_cast<TemplateEditPopupController*>(templateEdit.data());
}

TemplateDetailsPopupController* TemplatePopupContainer::DetailsPopup() const
{
    return qobject_cast<TemplateDetailsPopupController*>(templateView.data());
}

// The editors are called by method name through Qt's meta-object system, so they need no C++ type
// here. With both present, both receive the name.
void TemplatePopupContainer::OpenNew(const QString& name) const
{
    if (templateDetailEdit)
        QMetaObject::invokeMethod(templateDetailEdit, "OpenNew", Q_ARG(QString, name));
    if (matchEdit)
        QMetaObject::invokeMethod(matchEdit, "OpenNew", Q_ARG(QString, name));
}

void TemplatePopupContainer::ConfirmAndEdit(const BoolPopupController::LocalizedConfig& config,
                                            const UserSessionPtr& session) const
{
    if (!boolPrompt || !session)
        return;
    // The prompt is answered later, when the editor may be gone: a QPointer turns null by itself
    // then, and the callback does nothing. The id is copied for the same reason.
    QPointer<QObject> editor = templateDetailEdit;
    const QString id = session->ID();
    boolPrompt->Activate(
        config,
        [editor, id] {
            if (editor)
                QMetaObject::invokeMethod(editor, "OpenExisting", Q_ARG(QString, id));
        },
        nullptr);
}

// The folder view.

namespace {

// Adapts the container's member function to the callback that the base view's constructor takes.
void OpenNewTemplate(TemplatePopupContainer& hub, const QString& name)
{
    hub.OpenNew(name);
}

} // namespace

TemplateFolderController::TemplateFolderController(QObject* parent)
    : LibraryFolderView(QStringLiteral("SETUP.NEW_TITLE"), QStringLiteral("SETUP.NAME_PLACEHOLDER"), OpenNewTemplate,
                        parent)
{
}

void TemplateFolderController::OnEnable()
{
    // Emitted before the base call, so a delivery made during that call cannot announce the finish
    // ahead of the start.
    emit onLoadStart();
    LibraryFolderView::OnEnable();
}

void TemplateFolderController::Show(const std::shared_ptr<UserTemplates>& templates)
{
    if (ownFolder_)
        return ShowTiles();
    const auto slot = size_t(mode_);
    auto& folders = templates->folders;
    // The mode serves as an index, so the list is padded with nulls up to it: with one folder and
    // slot 2, two nulls are added and the size becomes 3. Other readers of the list must therefore
    // expect null folders.
    while (folders.size() <= slot)
        folders.push_back(nullptr);
    // A folder with no id, or an empty one, counts as missing and is replaced.
    if (!folders[slot] || folders[slot]->folderId.value_or(QString()).isEmpty()) {
        const QString kind =
            mode_ == Constants::TemplateType::Matches ? QStringLiteral("Matches") : QStringLiteral("Templates");
        folders[slot] = TemplateFolder::New(QStringLiteral("My ") + kind);
        // The write delivers the fixed library to this handler again before it returns.
        WriteLibrary();
        return;
    }
    folder_ = folders[slot];
    ShowTiles();
}

// With no folder the id list is empty, yet the finish is still signalled, so a loading display
// ends either way.
void TemplateFolderController::ShowTiles()
{
    QStringList ids;
    if (folder_)
        for (const auto& session : folder_->templates)
            if (session)
                ids.push_back(session->ID());
    ShowIds(std::move(ids));
    emit onLoadFinish();
}

void TemplateFolderController::Configure(const std::shared_ptr<TemplateFolder>& folder, TemplatePopupContainer* hub)
{
    folder_ = folder;
    // A null folder returns the view to choosing its slot by mode at the next delivery.
    ownFolder_ = bool(folder);
    popups = hub;
    ShowTiles();
}

void TemplateFolderController::SetFolderId(const QString& folderId)
{
    const auto library = DataManager::Instance()->Templates->Value();
    if (!library)
        return;
    // The first folder with this id is taken and pins the view to it, keeping the current popups.
    // An unknown id changes nothing.
    for (const auto& folder : library->folders)
        if (folder && folder->folderId == folderId)
            return Configure(folder, popups);
}

// Returns the folder's own session rather than a copy, so edits made through it reach the library.
// Null when no session has the id.
UserSessionPtr TemplateFolderController::Find(const QString& templateId) const
{
    if (!folder_)
        return nullptr;
    for (const auto& session : folder_->templates)
        if (session && session->ID() == templateId)
            return session;
    return nullptr;
}

// The tile.

TemplateFolderEntry::TemplateFolderEntry(QObject* parent)
    : LibraryFolderEntry(parent),
      display_(new DisplayTemplateDetails(this))
{
}

void TemplateFolderEntry::Reconfigure()
{
    Configure(FolderView()->Find(EntryId()), FolderView()->Folder());
}

// A null session leaves the display as it was and turns Edit and Details into no-ops.
void TemplateFolderEntry::Configure(const UserSessionPtr& session, const std::shared_ptr<TemplateFolder>& parent)
{
    template_ = session;
    templateParent_ = parent;
    if (session)
        display_->Show(*session);
}

void TemplateFolderEntry::Edit()
{
    if (auto* menu = popups ? popups->EditMenu() : nullptr; menu && template_)
        menu->Activate(template_, templateParent_, popups);
}

void TemplateFolderEntry::Details()
{
    if (auto* view = popups ? popups->DetailsPopup() : nullptr; view && template_)
        view->Activate(template_, popups);
}

// The details popup.

TemplateDetailsPopupController::TemplateDetailsPopupController(QObject* parent)
    : PopupController(parent),
      display_(new DisplayTemplateDetails(this))
{
}

void TemplateDetailsPopupController::Activate(const UserSessionPtr& session, TemplatePopupContainer* popups)
{
    template_ = session;
    popups_ = popups;
    if (session)
        display_->Show(*session);
    ShowPanel();
}

void TemplateDetailsPopupController::Edit()
{
    if (!IsShown())
        return; // a second tap after the first closed the popup
    // Hidden before the prompt opens, which is what makes a second tap fail the check above.
    Hide();
    if (popups_)
        popups_->ConfirmAndEdit(confirmEditConfig, template_);
}

void TemplateDetailsPopupController::Calibrate()
{
    if (!IsShown() || !template_)
        return;
    // Holds the session through the signal, even if a listener activates this popup with another
    // template.
    const UserSessionPtr session = template_;
    emit calibrate(session);
    Hide();
}

// The edit menu.

void TemplateEditPopupController::Activate(const UserSessionPtr& session, const std::shared_ptr<TemplateFolder>& parent,
                                           TemplatePopupContainer* popups)
{
    template_ = session;
    templateParent_ = parent;
    popups_ = popups;
    emit templateChanged();
    ShowPanel();
}

void TemplateEditPopupController::Edit()
{
    if (!IsShown())
        return;
    Hide();
    if (popups_)
        popups_->ConfirmAndEdit(confirmEditConfig, template_);
}

void TemplateEditPopupController::Rename()
{
    if (!IsShown() || !popups_ || !popups_->stringPrompt || !template_)
        return;
    // The callback captures the session itself, not this menu: the menu may show another template
    // by the time the name is confirmed.
    const UserSessionPtr session = template_;
    popups_->stringPrompt->Activate(
        renameConfig,
        [session](const QString& name) {
            // Outer spaces are dropped, so "  Drill A " is stored as "Drill A".
            session->name = name.trimmed();
            WriteLibrary();
        },
        session->name, false);
    Hide();
}

void TemplateEditPopupController::Duplicate()
{
    if (!IsShown() || !popups_ || !popups_->stringPrompt || !template_ || !templateParent_)
        return;
    const UserSessionPtr session = template_;
    const auto parent = templateParent_;
    popups_->stringPrompt->Activate(
        duplicateConfig,
        [session, parent](const QString& name) {
            auto copy = session->Copy();
            copy->name = name; // stored as entered
            // Appended, so the duplicate comes last in the same folder as its source.
            parent->templates.push_back(copy);
            WriteLibrary();
        },
        Localisation::Format(Localisation::Text(duplicateNameFormat), {session->name}), false);
    Hide();
}

void TemplateEditPopupController::Delete()
{
    if (!IsShown() || !popups_ || !popups_->boolPrompt || !template_ || !templateParent_)
        return;
    const UserSessionPtr session = template_;
    const auto parent = templateParent_;
    popups_->boolPrompt->Activate(
        deleteConfig,
        [session, parent] {
            // Compares pointers, not names or ids, so another template of the same name stays.
            std::erase(parent->templates, session);
            WriteLibrary();
        },
        nullptr);
    Hide();
}
