#pragma once

#include "data/records/UserTemplates.h"
#include "platform/runtime/Component.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class TemplatePopupContainer;

// Makes the library's changes durable; every listener hears them at once.
void WriteLibrary();

// What a list of the library's tiles does whatever it lists: it follows the stored templates while
// it is active, keeps the ids of its tiles and their count, and asks for the name of a new entry.
// The template folder and the tournament list say what they list and what a new name opens.
class LibraryFolderView : public Component {
    Q_OBJECT
    Q_MOC_INCLUDE("setup/library/TemplateLibrary.h")
    Q_PROPERTY(TemplatePopupContainer* popups MEMBER popups)
    Q_PROPERTY(int count READ Count NOTIFY tilesChanged)
    Q_PROPERTY(QString countText READ CountText NOTIFY tilesChanged)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY tilesChanged)
    Q_PROPERTY(QString titleText MEMBER titleText)
    Q_PROPERTY(QString placeholderText MEMBER placeholderText)
    Q_PROPERTY(QString buttonText MEMBER buttonText)
    QML_ANONYMOUS

public:
    using Component::Component;
    QPointer<TemplatePopupContainer> popups;
    // Terms of the new-entry prompt.
    QString titleText;
    QString placeholderText;
    QString buttonText = QStringLiteral("SETUP.CREATE");

    QStringList Ids() const { return ids_; }
    int Count() const { return int(ids_.size()); }
    QString CountText() const { return QStringLiteral("(%1)").arg(ids_.size()); }
    bool Loaded() const { return loaded_; }

    // Nothing while the view is inactive; the templates' listener calls it.
    void HandleTemplates(const std::shared_ptr<UserTemplates>& templates);
    // Asks for a name (blank refused) and opens the trimmed name.
    Q_INVOKABLE void CreateNewTemplate();

signals:
    void tilesChanged();

protected:
    // What a confirmed name opens; it needs the hub alone, so that a name confirmed after the view
    // went still opens.
    using OpenNewFunction = void (*)(TemplatePopupContainer& hub, const QString& name);

    LibraryFolderView(QString title, QString placeholder, OpenNewFunction openNew, QObject* parent)
        : Component(parent),
          titleText(std::move(title)),
          placeholderText(std::move(placeholder)),
          openNew_(openNew)
    {
    }
    void OnEnable() override;
    void OnDisable() override;

    // Shows this delivery of the library, by ShowIds or by a write that delivers it again.
    virtual void Show(const std::shared_ptr<UserTemplates>& templates) = 0;
    void ShowIds(QStringList ids);

private:
    OpenNewFunction openNew_;
    QStringList ids_;
    int listener_ = 0;
    bool loaded_ = false;
};

// A tile of a library view: it shows its entry again on every delivery of the view's tiles.
class LibraryFolderEntry : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

protected:
    LibraryFolderView* View() const { return view_; }
    void Follow(LibraryFolderView* view);
    QString EntryId() const { return id_; }
    void SetEntryId(const QString& id);
    // Shows the entry of this id in the view; called only with both set.
    virtual void Reconfigure() = 0;

private:
    void Refresh();

    QPointer<LibraryFolderView> view_;
    QString id_;
};
