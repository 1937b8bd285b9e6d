#pragma once

#include "data/records/RecordPointers.h"
#include "data/records/UserTemplates.h"
#include "platform/runtime/Component.h"
#include "setup/library/DisplayTemplateDetails.h"
#include "setup/library/LibraryFolderView.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/PopupController.h"
#include "ui/popups/StringPopupController.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class TemplateEditPopupController;
class TemplateDetailsPopupController;

// What every view, tile and popup of the library is handed, so that each can open the others.
class TemplatePopupContainer : public QObject {
    Q_OBJECT
    Q_PROPERTY(StringPopupController* stringPrompt MEMBER stringPrompt)
    Q_PROPERTY(BoolPopupController* boolPrompt MEMBER boolPrompt)
    Q_PROPERTY(PopupController* templateEdit MEMBER templateEdit)
    Q_PROPERTY(PopupController* templateView MEMBER templateView)
    Q_PROPERTY(PopupController* folderEdit MEMBER folderEdit)
    // The template editor, when the screen has one: it is reached by its OpenNew(name) and
    // OpenExisting(templateId) operations.
    Q_PROPERTY(QObject* templateDetailEdit MEMBER templateDetailEdit)
    // The older match editor, when the screen has one: reached by its OpenNew(name).
    Q_PROPERTY(QObject* matchEdit MEMBER matchEdit)
    // The tournament side: its editor (reached by Activate(tournamentId) and ActivateNew(name)),
    // details popup and edit menu.
    Q_PROPERTY(QObject* tournamentEditor MEMBER tournamentEditor)
    Q_PROPERTY(PopupController* tournamentDetails MEMBER tournamentDetails)
    Q_PROPERTY(PopupController* tournamentEditPopup MEMBER tournamentEditPopup)
    QML_ELEMENT

public:
    using QObject::QObject;
    QPointer<StringPopupController> stringPrompt;
    QPointer<BoolPopupController> boolPrompt;
    QPointer<PopupController> templateEdit; // the edit menu
    QPointer<PopupController> templateView; // the details popup
    QPointer<PopupController> folderEdit;   // the folder popup of the free folder list
    QPointer<QObject> templateDetailEdit;
    QPointer<QObject> matchEdit;
    QPointer<QObject> tournamentEditor;
    QPointer<PopupController> tournamentDetails;
    QPointer<PopupController> tournamentEditPopup;

    TemplateEditPopupController* EditMenu() const;
    TemplateDetailsPopupController* DetailsPopup() const;
    // Each editor the screen has opens a new template of this name.
    void OpenNew(const QString& name) const;
    // Asks first with these terms, then opens the stored template in the editor.
    void ConfirmAndEdit(const BoolPopupController::LocalizedConfig& config, const UserSessionPtr& session) const;
};

// One kind's folder of templates, standing alone on its screen: the slot of the library that its
// mode names, made when missing. Rebuilt from every delivery of the templates. A view given its
// folder (the free folder list's) keeps that folder and makes no slot.
class TemplateFolderController : public LibraryFolderView {
    Q_OBJECT
    Q_PROPERTY(int mode READ Mode WRITE SetMode)
    Q_PROPERTY(QString folderId READ FolderId WRITE SetFolderId NOTIFY tilesChanged)
    Q_PROPERTY(QString folderName READ FolderName NOTIFY tilesChanged)
    Q_PROPERTY(QStringList templateIds READ Ids NOTIFY tilesChanged)
    QML_ELEMENT

public:
    explicit TemplateFolderController(QObject* parent = nullptr);

    int Mode() const { return int(mode_); }
    void SetMode(int mode) { mode_ = Constants::TemplateType(mode); }
    QStringList TemplateIds() const { return Ids(); }
    std::shared_ptr<TemplateFolder> Folder() const { return folder_; }
    QString FolderId() const { return folder_ ? folder_->folderId.value_or(QString()) : QString(); }
    // The folder of this id in the library.
    void SetFolderId(const QString& folderId);
    QString FolderName() const { return folder_ ? folder_->name.value_or(QString()) : QString(); }
    UserSessionPtr Find(const QString& templateId) const;

    void Configure(const std::shared_ptr<TemplateFolder>& folder, TemplatePopupContainer* hub);
#ifdef QUORVALEN_DEVELOPER
    // Opens the folder popup of the hub for this folder.
    Q_INVOKABLE void ShowEditPopup();
#endif

signals:
    void onLoadStart();
    void onLoadFinish();

protected:
    void OnEnable() override;
    void Show(const std::shared_ptr<UserTemplates>& templates) override;

private:
    void ShowTiles();

    Constants::TemplateType mode_ = Constants::TemplateType::Templates;
    std::shared_ptr<TemplateFolder> folder_;
    bool ownFolder_ = false; // configured with its folder
};

// One tile: a template's details, its details button and its edit button.
class TemplateFolderEntry : public LibraryFolderEntry {
    Q_OBJECT
    Q_PROPERTY(TemplateFolderController* folderView READ FolderView WRITE SetFolderView)
    Q_PROPERTY(TemplatePopupContainer* popups MEMBER popups)
    Q_PROPERTY(QString templateId READ TemplateId WRITE SetTemplateId)
    Q_PROPERTY(DisplayTemplateDetails* display READ Display CONSTANT)
    QML_ELEMENT

public:
    explicit TemplateFolderEntry(QObject* parent = nullptr);
    QPointer<TemplatePopupContainer> popups;

    TemplateFolderController* FolderView() const { return static_cast<TemplateFolderController*>(View()); }
    void SetFolderView(TemplateFolderController* view) { Follow(view); }
    QString TemplateId() const { return EntryId(); }
    void SetTemplateId(const QString& id) { SetEntryId(id); }
    DisplayTemplateDetails* Display() const { return display_; }
    void Configure(const UserSessionPtr& session, const std::shared_ptr<TemplateFolder>& parent);

    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Details();

protected:
    void Reconfigure() override;

private:
    DisplayTemplateDetails* display_;
    UserSessionPtr template_;
    std::shared_ptr<TemplateFolder> templateParent_;
};

// The full details of one template, with "edit" and "start".
class TemplateDetailsPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(DisplayTemplateDetails* display READ Display CONSTANT)
    QML_ELEMENT

public:
    explicit TemplateDetailsPopupController(QObject* parent = nullptr);
    BoolPopupController::LocalizedConfig confirmEditConfig{
        QStringLiteral("SETUP.EDIT_CONFIRM_TITLE"), QStringLiteral("SETUP.EDIT_CONFIRM_MESSAGE"),
        QStringLiteral("SETUP.EDIT"), QStringLiteral("COMMON.CANCEL")};

    DisplayTemplateDetails* Display() const { return display_; }
    UserSessionPtr Template() const { return template_; }
    void Activate(const UserSessionPtr& session, TemplatePopupContainer* popups);
    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Calibrate();

signals:
    // The stored template, to be run.
    void calibrate(UserSessionPtr session);

protected:
    void DropCallbacks() override {}

private:
    DisplayTemplateDetails* display_;
    UserSessionPtr template_;
    QPointer<TemplatePopupContainer> popups_;
};

// The edit menu of one template: edit, rename, duplicate and delete. Every change is written at once.
class TemplateEditPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(QString templateName READ TemplateName NOTIFY templateChanged)
    QML_ELEMENT

public:
    using PopupController::PopupController;
    StringPopupController::LocalizedConfig renameConfig{
        QStringLiteral("SETUP.RENAME_TITLE"), QStringLiteral("SETUP.NAME_PLACEHOLDER"), QStringLiteral("SETUP.RENAME")};
    StringPopupController::LocalizedConfig duplicateConfig{QStringLiteral("SETUP.DUPLICATE_TITLE"),
                                                           QStringLiteral("SETUP.NAME_PLACEHOLDER"),
                                                           QStringLiteral("SETUP.DUPLICATE")};
    QString duplicateNameFormat = QStringLiteral("SETUP.DUPLICATE_NAME");
    BoolPopupController::LocalizedConfig deleteConfig{QStringLiteral("SETUP.DELETE_TITLE"),
                                                      QStringLiteral("SETUP.DELETE_MESSAGE"),
                                                      QStringLiteral("SETUP.DELETE_YES"), QStringLiteral("COMMON.NO")};
    BoolPopupController::LocalizedConfig confirmEditConfig{
        QStringLiteral("SETUP.EDIT_CONFIRM_TITLE"), QStringLiteral("SETUP.EDIT_CONFIRM_MESSAGE"),
        QStringLiteral("SETUP.EDIT"), QStringLiteral("COMMON.CANCEL")};

    QString TemplateName() const { return template_ ? template_->name : QString(); }
    void Activate(const UserSessionPtr& session, const std::shared_ptr<TemplateFolder>& parent,
                  TemplatePopupContainer* popups);
    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Rename();
    Q_INVOKABLE void Duplicate();
    Q_INVOKABLE void Delete();

signals:
    void templateChanged();

protected:
    void DropCallbacks() override {}

private:
    UserSessionPtr template_;
    std::shared_ptr<TemplateFolder> templateParent_;
    QPointer<TemplatePopupContainer> popups_;
};
