/*
 * Runs the free-folder pages: editing a folder, adding one, listing them all, and placing tiles in
 * two columns. Edits start in a prompt whose callback changes the shared library object and then
 * calls WriteLibrary. The list controller listens to the library, so it rebuilds its folder ids on
 * a delivery and puts the scroll position back a frame later. Callbacks can run long after the
 * click, so they hold weak pointers to interface objects and fetch the library anew where they
 * need it.
 */
#include "setup/library/TemplateFolderList.h"

#include "data/hub/DataManager.h"

#include <QQmlContext>

void TemplateFolderController::ShowEditPopup()
{
    // The cast gives null for a missing popup and for one of another type, so in both cases
    // nothing opens.
    if (auto* popup = popups ? qobject_cast<FolderEditPopupController*>(popups->folderEdit.data()) : nullptr;
        popup && folder_)
        popup->Activate(folder_, popups);
}

// The folder popup.

void FolderEditPopupController::Activate(const std::shared_ptr<TemplateFolder>& folder, TemplatePopupContainer* popups)
{
    folder_ = folder;
    popups_ = popups;
    // Sent before the panel is shown, so that it opens with this folder's name and not the last
    // one's.
    emit folderChanged();
    ShowPanel();
}

void FolderEditPopupController::AddTemplate()
{
    if (!IsShown() || !popups_ || !popups_->stringPrompt)
        return;
    // The callback holds the container weakly and doesn't touch this popup, which is hidden by the
    // time a name is confirmed.
    QPointer<TemplatePopupContainer> hub = popups_;
    popups_->stringPrompt->Activate(
        addConfig,
        [hub](const QString& name) {
            if (hub)
                hub->OpenNew(name.trimmed());
        },
        QString(), false);
    Hide();
}

void FolderEditPopupController::RenameFolder()
{
    if (!IsShown() || !popups_ || !popups_->stringPrompt || !folder_)
        return;
    // A copy is captured because Activate can point folder_ at another folder before the prompt is
    // answered. It also keeps the folder alive until then.
    const auto folder = folder_;
    popups_->stringPrompt->Activate(
        renameConfig,
        [folder](const QString& name) {
            folder->name = name.trimmed();
            WriteLibrary();
        },
        folder->name.value_or(QString()), false);
    Hide();
}

void FolderEditPopupController::DeleteFolder()
{
    if (!IsShown() || !popups_ || !popups_->boolPrompt || !folder_)
        return;
    const auto folder = folder_;
    popups_->boolPrompt->Activate(
        deleteConfig,
        [folder] {
            // The library is read at confirmation, not when the prompt opens, as it may have
            // changed in between.
            const auto library = DataManager::Instance()->Templates->Value();
            if (!library)
                return;
            auto& folders = library->folders;
            // Compares pointers, not ids or names: two folders of the same name can't be confused,
            // and a folder no longer in the list leaves everything untouched.
            const auto at = std::find(folders.begin(), folders.end(), folder);
            if (at == folders.end())
                return;
            // The first two are the training and match slots: removing one would slide the next
            // folder into its place.
            if (at - folders.begin() < 2)
                folder->templates.clear();
            else
                folders.erase(at);
            WriteLibrary();
        },
        nullptr);
    Hide();
}

// The new-folder button.

QQuickItem* CreateTemplateFolderButton::Button()
{
    // The search runs only while no button is set, looks at direct children only, and keeps what
    // it finds for later calls.
    if (!button && Item())
        for (QQuickItem* child : Item()->childItems())
            if (child->inherits("QQuickAbstractButton")) {
                button = child;
                break;
            }
    return button;
}

void CreateTemplateFolderButton::Start()
{
    QQuickItem* target = Button();
    if (!target)
        return;
    // Clicks are blocked until the stored data is ready. The weak pointer lets the button be
    // destroyed during that wait.
    target->setEnabled(false);
    QPointer<QQuickItem> guard(target);
    // The lambda captures nothing and takes the button as a parameter: parameters are copied into
    // the coroutine, while captures would be gone with the temporary lambda at the first
    // suspension.
    StartRoutine([](QPointer<QQuickItem> b) -> Routine {
        co_await DataManager::Instance()->UntilPersistentDataReady();
        if (b)
            b->setEnabled(true);
    }(guard));
}

void CreateTemplateFolderButton::OnEnable()
{
    // Connected by signature because the button is known here only as a QQuickItem, which has no
    // clicked signal at compile time.
    if (QQuickItem* target = Button())
        click_ = connect(target, SIGNAL(clicked()), this, SLOT(ClickHandler()));
}

void CreateTemplateFolderButton::OnDisable()
{
    disconnect(click_);
}

void CreateTemplateFolderButton::ClickHandler()
{
    if (!nameEntry)
        return;
    nameEntry->Activate(
        StringPopupController::LocalizedConfig{titleText, placeholderText, buttonText},
        [](const QString& name) {
            const auto library = DataManager::Instance()->Templates->Value();
            if (!library)
                return;
            // Appended at the end, so existing folders keep their indexes, which DeleteFolder
            // relies on for the first two.
            library->folders.push_back(TemplateFolder::New(name.trimmed()));
            WriteLibrary();
        },
        QString(), false);
}

// The free folder list.

double TemplateFolderListController::Scroll() const
{
    // contentY is a Flickable's vertical offset; with no scroll view the offset is taken as 0.
    return scrollObj ? scrollObj->property("contentY").toDouble() : 0;
}

void TemplateFolderListController::SetScroll(double value)
{
    if (scrollObj)
        scrollObj->setProperty("contentY", value);
}

void TemplateFolderListController::ClearFolders()
{
    // Read before the ids are cleared, since an emptied list shrinks its content and can pull the
    // offset back.
    lastScrollValue = Scroll();
    qInfo().noquote() << "Saving scrollview vertical: " << lastScrollValue;
    ids_.clear();
    emit foldersChanged();
}

void TemplateFolderListController::OnEnable()
{
    SetScroll(lastScrollValue);
    ClearFolders();
    // Sent before the listener is added, so that onLoadComplete can't come ahead of it.
    emit onLoadBegin();
    listener_ = DataManager::Instance()->Templates->AddListener(
        this, [this](const std::shared_ptr<UserTemplates>& templates) { HandleTemplatesChanged(templates); });
    lastScrollValue = 0;
}

void TemplateFolderListController::OnDisable()
{
    if (listener_)
        DataManager::Instance()->Templates->RemoveListener(listener_);
    listener_ = 0;
}

void TemplateFolderListController::HandleTemplatesChanged(const std::shared_ptr<UserTemplates>& templates)
{
    if (!IsActive() || !templates)
        return;
    // Announces an empty list before the new one, so bound views are built afresh even if the ids
    // turn out the same.
    ClearFolders();
    if (templates->folders.empty()) // stored with the next write of the templates
        templates->folders.push_back(TemplateFolder::New(QStringLiteral("My folder")));
    for (const auto& folder : templates->folders)
        if (folder)
            ids_.push_back(folder->folderId.value_or(QString()));
    emit foldersChanged();
    emit onLoadComplete();
    // The views are laid out by the end of this frame; then the reader's place comes back.
    restore_.Stop();
    // The object is passed as a parameter for the same reason as in the button's Start. Stopping
    // the earlier routine first leaves a single restore pending when deliveries follow each other
    // closely.
    restore_ = StartRoutine([](TemplateFolderListController* self) -> Routine {
        co_await NextFrame{};
        self->SetScroll(self->lastScrollValue);
    }(this));
}

// The two-column placer.

void TemplatePlacement::OnEnable()
{
    if (addTemplateButton)
        click_ = connect(addTemplateButton, SIGNAL(clicked()), this, SLOT(AddNewTemplate()));
}

void TemplatePlacement::OnDisable()
{
    disconnect(click_);
}

void TemplatePlacement::AddNewTemplate()
{
    GetNewTemplate();
}

// Creates one tile and returns it, or null if a needed item is missing or the component yields no
// item. The column comes from sideAlternate and the row from the number of children, so the two
// agree only if the parent starts with just the add button and the left side is next.
QQuickItem* TemplatePlacement::GetNewTemplate()
{
    if (!tile || !templatesParent || !leftSide || !rightSide)
        return nullptr;
    auto* made = qobject_cast<QQuickItem*>(tile->create(qmlContext(this)));
    if (!made)
        return nullptr;
    const QQuickItem* side = sideAlternate ? rightSide.data() : leftSide.data();
    made->setPosition(side->position());
    // Flipped only after a tile was made, so a failed creation doesn't skip a column.
    sideAlternate = !sideAlternate;

    // The parent's first child is the add button, so n counts it with the tiles before this one.
    const auto n = int(templatesParent->childItems().size());
    // With the button alone n is 1, giving row 0 and remainder 1; n = 2 gives row 0 again, n = 3
    // and n = 4 give row 1. A remainder of 1 marks the first tile of a row.
    const int row = n % 2 == 0 ? n / 2 - 1 : n / 2;
    const int remainder = n % 2;
    qInfo().noquote() << "newYPositionRow: " << row;
    qInfo().noquote() << "remainder: " << remainder;
    made->setY(made->y() + made->height() * row);
    // The first row needs neither spacing nor a taller backdrop. From then on the backdrop grows
    // once per row, at its first tile. For n = 4, a height of 100 and a spacing of 10, the tile
    // lands 110 below its side marker.
    if (n > 2) {
        double offset = verticalSpacing * row;
        if (remainder == 1 && background) {
            background->setHeight(background->height() + made->height() + verticalSpacing);
            if (Item())
                Item()->setSize(background->size());
            offset -= 1;
        }
        made->setY(made->y() + offset);
    }
    // Joins the parent only now, so the count above didn't include this tile. The visual parent
    // makes it appear; the QObject parent takes ownership, which create() leaves to the caller.
    made->setParentItem(templatesParent);
    made->setParent(templatesParent);

    QQuickItem* scroll = scrollRect;
    // With no scrollRect set, the third ancestor of this item is tried, which may be null.
    if (!scroll && Item() && Item()->parentItem() && Item()->parentItem()->parentItem())
        scroll = Item()->parentItem()->parentItem()->parentItem();
    // Flickable has this method; asking first lets any other kind of item pass without a failed
    // call.
    if (scroll && scroll->metaObject()->indexOfMethod("returnToBounds()") >= 0)
        QMetaObject::invokeMethod(scroll, "returnToBounds");
    return made;
}
