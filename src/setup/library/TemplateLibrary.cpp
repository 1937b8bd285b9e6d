#include "setup/library/TemplateLibrary.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

namespace {

QString Term(const QString& term)
{
    return Localisation::Text(term.toUtf8().constData());
}

void Write()
{
    DataManager::Instance()->Templates->WriteChanges();
}

} // namespace

TemplateEditPopupController* TemplatePopupContainer::EditMenu() const
{
    return qobject_cast<TemplateEditPopupController*>(templateEdit.data());
}

TemplateDetailsPopupController* TemplatePopupContainer::DetailsPopup() const
{
    return qobject_cast<TemplateDetailsPopupController*>(templateView.data());
}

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

void TemplateFolderController::OnEnable()
{
    emit onLoadStart();
    ids_.clear();
    loaded_ = false;
    emit tilesChanged();
    listener_ = DataManager::Instance()->Templates->AddListener(
        this, [this](const std::shared_ptr<UserTemplates>& templates) { HandleTemplates(templates); });
}

void TemplateFolderController::OnDisable()
{
    if (listener_)
        DataManager::Instance()->Templates->RemoveListener(listener_);
    listener_ = 0;
}

void TemplateFolderController::HandleTemplates(const std::shared_ptr<UserTemplates>& templates)
{
    if (!IsActive() || !templates)
        return;
    if (ownFolder_)
        return ShowTiles();
    const auto slot = size_t(mode_);
    auto& folders = templates->folders;
    while (folders.size() <= slot)
        folders.push_back(nullptr);
    if (!folders[slot] || folders[slot]->folderId.value_or(QString()).isEmpty()) {
        const QString kind =
            mode_ == Constants::TemplateType::Matches ? QStringLiteral("Matches") : QStringLiteral("Templates");
        folders[slot] = TemplateFolder::New(QStringLiteral("My ") + kind);
        // The write delivers the fixed library to this handler again before it returns.
        DataManager::Instance()->Templates->WriteChanges();
        return;
    }
    folder_ = folders[slot];
    ShowTiles();
}

void TemplateFolderController::ShowTiles()
{
    ids_.clear();
    if (folder_)
        for (const auto& session : folder_->templates)
            if (session)
                ids_.push_back(session->ID());
    loaded_ = true;
    emit tilesChanged();
    emit onLoadFinish();
}

void TemplateFolderController::Configure(const std::shared_ptr<TemplateFolder>& folder, TemplatePopupContainer* hub)
{
    folder_ = folder;
    ownFolder_ = bool(folder);
    popups = hub;
    ShowTiles();
}

void TemplateFolderController::SetFolderId(const QString& folderId)
{
    const auto library = DataManager::Instance()->Templates->Value();
    if (!library)
        return;
    for (const auto& folder : library->folders)
        if (folder && folder->folderId == folderId)
            return Configure(folder, popups);
}

UserSessionPtr TemplateFolderController::Find(const QString& templateId) const
{
    if (!folder_)
        return nullptr;
    for (const auto& session : folder_->templates)
        if (session && session->ID() == templateId)
            return session;
    return nullptr;
}

void TemplateFolderController::CreateNewTemplate()
{
    if (!popups || !popups->stringPrompt)
        return;
    QPointer<TemplatePopupContainer> hub = popups;
    popups->stringPrompt->Activate(
        StringPopupController::LocalizedConfig{titleText, placeholderText, buttonText},
        [hub](const QString& name) {
            if (hub)
                hub->OpenNew(name.trimmed());
        },
        QString(), false);
}

// The tile.

TemplateFolderEntry::TemplateFolderEntry(QObject* parent) : QObject(parent), display_(new DisplayTemplateDetails(this))
{
}

void TemplateFolderEntry::SetFolderView(TemplateFolderController* view)
{
    if (folderView_)
        disconnect(folderView_, nullptr, this, nullptr);
    folderView_ = view;
    if (view)
        connect(view, &TemplateFolderController::tilesChanged, this, &TemplateFolderEntry::Reconfigure);
    Reconfigure();
}

void TemplateFolderEntry::SetTemplateId(const QString& id)
{
    templateId_ = id;
    Reconfigure();
}

void TemplateFolderEntry::Reconfigure()
{
    if (folderView_ && !templateId_.isEmpty())
        Configure(folderView_->Find(templateId_), folderView_->Folder());
}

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
    Hide();
    if (popups_)
        popups_->ConfirmAndEdit(confirmEditConfig, template_);
}

void TemplateDetailsPopupController::Calibrate()
{
    if (!IsShown() || !template_)
        return;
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
    const UserSessionPtr session = template_;
    popups_->stringPrompt->Activate(
        renameConfig,
        [session](const QString& name) {
            session->name = name.trimmed();
            Write();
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
            parent->templates.push_back(copy);
            Write();
        },
        Localisation::Format(Term(duplicateNameFormat), {session->name}), false);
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
            std::erase(parent->templates, session);
            Write();
        },
        nullptr);
    Hide();
}
