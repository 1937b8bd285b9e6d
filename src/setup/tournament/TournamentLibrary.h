/*
 * Presents the tournament templates to QML as a list with tiles, a details popup and an edit menu.
 * The folder receives the templates and offers their ids; a tile is tied to it by folderView and
 * tournamentId and is configured from what Find returns. The tile passes its tournament and the
 * popup container on through Activate, which has to run before a popup's actions do anything.
 * Containers are held by guarded pointers, tournaments by shared ones.
 */
#pragma once

#include "setup/compete/PlayerSelectionController.h"
#include "setup/library/TemplateLibrary.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The list of tournament templates, one tile each, rebuilt from every delivery of the templates.
class TournamentFolderController : public LibraryFolderView {
    Q_OBJECT
    Q_PROPERTY(QStringList tournamentIds READ Ids NOTIFY tilesChanged)
    QML_ELEMENT

public:
    explicit TournamentFolderController(QObject* parent = nullptr);

    QStringList TournamentIds() const { return Ids(); }
    // Searches the last delivery; null before the first one and for an unknown id.
    TournamentTemplatePtr Find(const QString& id) const;

protected:
    // Expects a non-null delivery; null tournaments inside it are skipped.
    void Show(const std::shared_ptr<UserTemplates>& templates) override;

private:
    // Shared ownership keeps the last delivery alive for Find until the next Show.
    std::shared_ptr<UserTemplates> library_;
};

// One tournament's tile: its name, creation date and numbered match previews.
class TournamentFolderEntry : public LibraryFolderEntry {
    Q_OBJECT
    Q_PROPERTY(TournamentFolderController* folderView READ FolderView WRITE SetFolderView)
    Q_PROPERTY(TemplatePopupContainer* popups MEMBER popups)
    Q_PROPERTY(QString tournamentId READ TournamentId WRITE SetTournamentId)
    Q_PROPERTY(QString name READ Name NOTIFY shown)
    Q_PROPERTY(QString date READ Date NOTIFY shown)
    // "1. name", "2. name" ... for the matches that still exist.
    Q_PROPERTY(QStringList previews READ Previews NOTIFY shown)
    QML_ELEMENT

public:
    using LibraryFolderEntry::LibraryFolderEntry;
    QPointer<TemplatePopupContainer> popups;
    // A localisation term put in front of the date, not a pattern with a place for it.
    QString createdFormatText = QStringLiteral("SETUP.CREATED");

    // The cast is unchecked and holds as long as the view is set through SetFolderView, which
    // takes only this folder type.
    TournamentFolderController* FolderView() const { return static_cast<TournamentFolderController*>(View()); }
    void SetFolderView(TournamentFolderController* view) { Follow(view); }
    QString TournamentId() const { return EntryId(); }
    void SetTournamentId(const QString& id) { SetEntryId(id); }
    void Configure(const TournamentTemplatePtr& tournament);

    QString Name() const { return name_; }
    QString Date() const { return date_; }
    QStringList Previews() const { return previews_; }

    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Settings();
    Q_INVOKABLE void Details();

signals:
    // One signal for name, date and previews, sent after all three are filled.
    void shown();

protected:
    // Looks the tournament up again by its id, since a new delivery may bring other objects.
    void Reconfigure() override;

private:
    QString name_, date_;
    QStringList previews_;
    TournamentTemplatePtr template_;
};

// The details of one tournament, with "edit" and "start".
class TournamentDetailsPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name NOTIFY shownChanged)
    Q_PROPERTY(QString date READ Date NOTIFY shownChanged)
    Q_PROPERTY(QString target READ Target NOTIFY shownChanged)
    Q_PROPERTY(QString matchList READ MatchList NOTIFY shownChanged)
    QML_ELEMENT

public:
    using PopupController::PopupController;
    QString createdFormatText = QStringLiteral("SETUP.CREATED");

    void Activate(const TournamentTemplatePtr& tournament, TemplatePopupContainer* popups);
    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Calibrate();
    QString Name() const { return name_; }
    QString Date() const { return date_; }
    QString Target() const { return target_; }
    QString MatchList() const { return matchList_; }

signals:
    // The stored tournament template, to be run.
    void calibrate(const QVariant& tournament);

protected:
    // Nothing to release: this popup answers by signal and keeps no callbacks.
    void DropCallbacks() override {}

private:
    TournamentTemplatePtr template_;
    QPointer<TemplatePopupContainer> popups_;
    // Texts taken at Activate; a later rename shows only after the next one.
    QString name_, date_, target_, matchList_;
};

// The edit menu of one tournament: edit, rename, duplicate and delete, each written at once.
class TournamentEditPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(QString templateName READ TemplateName NOTIFY shownChanged)
    QML_ELEMENT

public:
    using PopupController::PopupController;
    StringPopupController::LocalizedConfig renameConfig{QStringLiteral("TOURNAMENT.RENAME_TITLE"),
                                                        QStringLiteral("TOURNAMENT.NAME_PLACEHOLDER"),
                                                        QStringLiteral("SETUP.RENAME")};
    StringPopupController::LocalizedConfig duplicateConfig{QStringLiteral("TOURNAMENT.DUPLICATE_TITLE"),
                                                           QStringLiteral("TOURNAMENT.NAME_PLACEHOLDER"),
                                                           QStringLiteral("SETUP.DUPLICATE")};
    // Receives the current name as its argument and yields the name proposed for the copy.
    QString duplicateNameFormat = QStringLiteral("SETUP.DUPLICATE_NAME");
    BoolPopupController::LocalizedConfig deleteConfig{QStringLiteral("TOURNAMENT.DELETE_TITLE"),
                                                      QStringLiteral("TOURNAMENT.DELETE_MESSAGE"),
                                                      QStringLiteral("SETUP.DELETE_YES"), QStringLiteral("COMMON.NO")};

    QString TemplateName() const { return template_ ? template_->name.value_or(QString()) : QString(); }
    void Activate(const TournamentTemplatePtr& tournament, TemplatePopupContainer* popups);
    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Rename();
    Q_INVOKABLE void Duplicate();
    // Needs boolPrompt, as Rename and Duplicate need stringPrompt; without it the menu stays open
    // and nothing happens.
    Q_INVOKABLE void Delete();

protected:
    // The callbacks are handed to the prompts with their own tournament reference, so the menu can
    // hide before an answer is given.
    void DropCallbacks() override {}

private:
    TournamentTemplatePtr template_;
    QPointer<TemplatePopupContainer> popups_;
};
