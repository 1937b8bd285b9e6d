#pragma once

#include "setup/compete/PlayerSelectionController.h"
#include "setup/library/TemplateLibrary.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The list of tournament templates, one tile each, rebuilt from every delivery of the templates.
class TournamentFolderController : public Component {
    Q_OBJECT
    Q_PROPERTY(TemplatePopupContainer* popups MEMBER popups)
    Q_PROPERTY(QStringList tournamentIds READ TournamentIds NOTIFY tilesChanged)
    Q_PROPERTY(int count READ Count NOTIFY tilesChanged)
    Q_PROPERTY(QString countText READ CountText NOTIFY tilesChanged)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY tilesChanged)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<TemplatePopupContainer> popups;
    // Terms of the new-tournament prompt.
    QString titleText = QStringLiteral("TOURNAMENT.NEW_TITLE");
    QString placeholderText = QStringLiteral("TOURNAMENT.NAME_PLACEHOLDER");
    QString buttonText = QStringLiteral("SETUP.CREATE");

    QStringList TournamentIds() const { return ids_; }
    int Count() const { return int(ids_.size()); }
    QString CountText() const { return QStringLiteral("(%1)").arg(ids_.size()); }
    bool Loaded() const { return loaded_; }
    TournamentTemplatePtr Find(const QString& id) const;

    void HandleTemplates(const std::shared_ptr<UserTemplates>& templates);
    Q_INVOKABLE void CreateNewTemplate();

signals:
    void tilesChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<UserTemplates> library_;
    QStringList ids_;
    int listener_ = 0;
    bool loaded_ = false;
};

// One tournament's tile: its name, creation date and numbered match previews.
class TournamentFolderEntry : public QObject {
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
    using QObject::QObject;
    QPointer<TemplatePopupContainer> popups;
    QString createdFormatText = QStringLiteral("SETUP.CREATED");

    TournamentFolderController* FolderView() const { return folderView_; }
    void SetFolderView(TournamentFolderController* view);
    QString TournamentId() const { return id_; }
    void SetTournamentId(const QString& id);
    void Configure(const TournamentTemplatePtr& tournament);

    QString Name() const { return name_; }
    QString Date() const { return date_; }
    QStringList Previews() const { return previews_; }

    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Settings();
    Q_INVOKABLE void Details();

signals:
    void shown();

private:
    void Reconfigure();
    QPointer<TournamentFolderController> folderView_;
    QString id_, name_, date_;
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
    void DropCallbacks() override {}

private:
    TournamentTemplatePtr template_;
    QPointer<TemplatePopupContainer> popups_;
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
    QString duplicateNameFormat = QStringLiteral("SETUP.DUPLICATE_NAME");
    BoolPopupController::LocalizedConfig deleteConfig{QStringLiteral("TOURNAMENT.DELETE_TITLE"),
                                                      QStringLiteral("TOURNAMENT.DELETE_MESSAGE"),
                                                      QStringLiteral("SETUP.DELETE_YES"), QStringLiteral("COMMON.NO")};

    QString TemplateName() const { return template_ ? template_->name.value_or(QString()) : QString(); }
    void Activate(const TournamentTemplatePtr& tournament, TemplatePopupContainer* popups);
    Q_INVOKABLE void Edit();
    Q_INVOKABLE void Rename();
    Q_INVOKABLE void Duplicate();
    Q_INVOKABLE void Delete();

protected:
    void DropCallbacks() override {}

private:
    TournamentTemplatePtr template_;
    QPointer<TemplatePopupContainer> popups_;
};
