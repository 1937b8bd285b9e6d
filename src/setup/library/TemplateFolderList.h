#pragma once

#include "setup/library/TemplateLibrary.h"

#include <QQmlComponent>
#include <QQuickItem>

// The free-folder presentation of the library: every folder in a list of its own, which the user
// makes, names and removes.

// The popup of one folder: a new template in it, a new name, or its removal.
class FolderEditPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(QString folderName READ FolderName NOTIFY folderChanged)
    QML_ELEMENT

public:
    using PopupController::PopupController;
    StringPopupController::LocalizedConfig addConfig{QStringLiteral("SETUP.FOLDER_ADD_TITLE"),
                                                     QStringLiteral("SETUP.FOLDER_ADD_PLACEHOLDER"),
                                                     QStringLiteral("SETUP.FOLDER_SAVE")};
    StringPopupController::LocalizedConfig renameConfig{QStringLiteral("SETUP.FOLDER_RENAME_TITLE"),
                                                        QStringLiteral("SETUP.FOLDER_NAME_PLACEHOLDER"),
                                                        QStringLiteral("SETUP.FOLDER_SAVE")};
    BoolPopupController::LocalizedConfig deleteConfig{
        QStringLiteral("SETUP.FOLDER_DELETE_TITLE"), QStringLiteral("SETUP.FOLDER_DELETE_MESSAGE"),
        QStringLiteral("SETUP.FOLDER_DELETE_YES"), QStringLiteral("COMMON.NO")};

    QString FolderName() const { return folder_ ? folder_->name.value_or(QString()) : QString(); }
    std::shared_ptr<TemplateFolder> Folder() const { return folder_; }
    void Activate(const std::shared_ptr<TemplateFolder>& folder, TemplatePopupContainer* popups);
    Q_INVOKABLE void AddTemplate();
    Q_INVOKABLE void RenameFolder();
    Q_INVOKABLE void DeleteFolder();

signals:
    void folderChanged();

protected:
    void DropCallbacks() override {}

private:
    std::shared_ptr<TemplateFolder> folder_;
    QPointer<TemplatePopupContainer> popups_;
};

// The new-folder button: it asks for a name and appends the folder. It waits for the stored
// data, so that a folder is never appended to a library that has not been read yet.
class CreateTemplateFolderButton : public Component {
    Q_OBJECT
    Q_PROPERTY(StringPopupController* nameEntry MEMBER nameEntry)
    // When none is set, the first button among the component's item's children.
    Q_PROPERTY(QQuickItem* button MEMBER button)
    Q_PROPERTY(QString titleText MEMBER titleText)
    Q_PROPERTY(QString placeholderText MEMBER placeholderText)
    Q_PROPERTY(QString buttonText MEMBER buttonText)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<StringPopupController> nameEntry;
    QPointer<QQuickItem> button;
    QString titleText = QStringLiteral("SETUP.FOLDER_NEW_TITLE");
    QString placeholderText = QStringLiteral("SETUP.FOLDER_NAME_PLACEHOLDER");
    QString buttonText = QStringLiteral("SETUP.CREATE");

    Q_INVOKABLE void ClickHandler();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QQuickItem* Button();
    QMetaObject::Connection click_;
};

// Every folder of the library, one folder view each, in list order. A rebuild keeps the
// reader's place in the list.
class TemplateFolderListController : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList folderIds READ FolderIds NOTIFY foldersChanged)
    Q_PROPERTY(TemplatePopupContainer* popups MEMBER popups)
    // The scroll view whose place is kept (a Flickable).
    Q_PROPERTY(QQuickItem* scrollObj MEMBER scrollObj)
    Q_PROPERTY(double lastScrollValue MEMBER lastScrollValue)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<TemplatePopupContainer> popups;
    QPointer<QQuickItem> scrollObj;
    double lastScrollValue = 0; // the offset from the top

    QStringList FolderIds() const { return ids_; }
    void HandleTemplatesChanged(const std::shared_ptr<UserTemplates>& templates);

signals:
    void foldersChanged();
    void onLoadBegin();
    void onLoadComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearFolders();
    double Scroll() const;
    void SetScroll(double value);

    QStringList ids_;
    int listener_ = 0;
    RoutineHandle restore_;
};

// Places tiles in two columns, left and right in turn, below the items already in its parent,
// and grows the backdrop by a row whenever a row begins.
class TemplatePlacement : public Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* addTemplateButton MEMBER addTemplateButton)
    Q_PROPERTY(QQmlComponent* tile MEMBER tile)
    Q_PROPERTY(QQuickItem* leftSide MEMBER leftSide)
    Q_PROPERTY(QQuickItem* rightSide MEMBER rightSide)
    Q_PROPERTY(QQuickItem* background MEMBER background)
    Q_PROPERTY(QQuickItem* templatesParent MEMBER templatesParent)
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(double verticalSpacing MEMBER verticalSpacing)
    Q_PROPERTY(bool sideAlternate MEMBER sideAlternate)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<QQuickItem> addTemplateButton;
    QPointer<QQmlComponent> tile;
    QPointer<QQuickItem> leftSide, rightSide, background, templatesParent, scrollRect;
    double verticalSpacing = 10;
    bool sideAlternate = false;

    Q_INVOKABLE void AddNewTemplate();
    QQuickItem* GetNewTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QMetaObject::Connection click_;
};
