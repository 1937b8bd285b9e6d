/*
 * Opens a match template for editing, counts the finished tasks of its rows, and stores it or
 * hands it on for calibration. Each way of opening sets template_ and state_, emits its signal and
 * ends in Open, which shows the editor. UpdateSettingTracking schedules Track, which refreshes the
 * progress and may save, while Calibrate and Close count for themselves. SaveTemplate chooses by
 * state_ whether to replace a folder entry or append one.
 */
#include "setup/editor/CompeteEditorController.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>

void CompeteEditorController::Awake()
{
    if (Item())
        Item()->setVisible(false);
}

void CompeteEditorController::OnDisable()
{
    emit scrollToTop();
}

std::shared_ptr<TemplateFolder> CompeteEditorController::Folder() const
{
    // Null while no library is loaded; saving then does nothing, and opening by id ends in the
    // warning.
    const auto library = DataManager::Instance()->Templates->Value();
    return library ? library->GetMatchTemplates() : nullptr;
}

// Only the limit that fits the session type counts: a Shot session with 0 shots has none, even if
// its duration is 10.
bool CompeteEditorController::HasLimit(const UserSession& session)
{
    return session.sessionType == Constants::SessionType::Shot ? session.sessionShotCount > 0
                                                               : session.sessionDuration > 0;
}

// Opening.

void CompeteEditorController::OpenNew(const QString& name, const std::shared_ptr<TemplateFolder>&)
{
    template_ = UserSession::New(DataManager::Instance()->UserID());
    template_->name = name;
    state_ = TemplateState::New;
    emit onEditNew();
    Open(true);
}

void CompeteEditorController::OpenOneTime()
{
    template_ = UserSession::New(DataManager::Instance()->UserID());
    template_->name = QString();
    state_ = TemplateState::OneTime;
    emit onEditOneTime();
    Open(true);
}

void CompeteEditorController::OpenExisting(const UserSessionPtr& stored)
{
    if (!stored)
        return;
    // No copy is taken, so edits reach the stored record at once and WriteChanges only makes them
    // last.
    template_ = stored;
    state_ = TemplateState::Existing;
    emit onEditExisting();
    Open(false);
}

void CompeteEditorController::OpenExisting(const QString& templateId)
{
    if (const auto folder = Folder())
        for (const auto& session : folder->templates)
            if (session && session->ID() == templateId)
                return OpenExisting(session);
    qWarning().noquote() << QStringLiteral("No match template %1 to edit").arg(templateId);
}

void CompeteEditorController::Open(bool isNew)
{
    isNew_ = isNew;
    // Applies to existing templates as well: without multitarget, one stored for several targets
    // turns into a Single one when opened.
    if (!DataManager::Instance()->IsMultitargetEnabled())
        template_->target = Constants::TargetType::Single;
    SetShown(true);
}

void CompeteEditorController::SetShown(bool shown)
{
    if (Item())
        Item()->setVisible(shown);
    // Emitted even if the editor was already shown, because templateName notifies through this
    // signal and another template may have been opened.
    shown_ = shown;
    emit shownChanged();
}

// The task list.

void CompeteEditorController::UpdateSettingTracking(bool trySave)
{
    // A new request replaces a pending one, so several calls within two frames give one Track,
    // with the trySave of the last call.
    tracking_.Stop();
    // The editor and the flag are parameters, not captures: a coroutine keeps its parameters in
    // its frame, while captures would die with this temporary lambda before the first frame has
    // passed.
    tracking_ = StartRoutine([](CompeteEditorController* self, bool save) -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        self->Track(save);
    }(this, trySave));
}

void CompeteEditorController::RepopulateConfigTargets()
{
    tasks.SetSettings(tasks.Settings()); // drops rows that are gone
    UpdateSettingTracking(false);
}

void CompeteEditorController::Track(bool trySave)
{
    tasks.Count(done_, total_);
#ifdef QUORVALEN_DEVELOPER
    QString report = QStringLiteral("\nChecking settings...");
    for (const auto& row : tasks.Rows())
        if (row)
            report +=
                QStringLiteral("\n%1 of %2 - %3").arg(row->DoneTasks()).arg(row->TotalTasks()).arg(row->objectName());
    report += QStringLiteral("\nOf %1 tasks, %2 are completed\n").arg(total_).arg(done_);
    qDebug().noquote() << report;
#endif
    tasks.Number();
    emit progressChanged();
    // With no tasks at all, 0 equals 0 and counts as done, so the length is then the only
    // condition left for saving.
    if (trySave && done_ == total_ && template_ && HasLimit(*template_))
        SaveTemplate();
}

QString CompeteEditorController::ProgressLabel() const
{
    return Localisation::Format(Localisation::Text("EDITOR.PROGRESS"),
                                {QString::number(done_), QString::number(total_)});
}

QString CompeteEditorController::OpenTasks() const
{
    QString open = tasks.OpenRows(false);
    // The length is not one of the counted tasks, so progress can read 3 of 3 while this line is
    // still open.
    if (template_ && !HasLimit(*template_))
        open += QStringLiteral("\n") + Localisation::Text("EDITOR.LENGTH");
    return open;
}

// Saving.

void CompeteEditorController::SaveTemplate()
{
    const auto folder = Folder();
    if (!template_ || !folder)
        return;
    if (!HasLimit(*template_)) {
        qWarning() << "A template without a length is not saved";
        return;
    }
    qInfo() << "Save Allowed: True";
    switch (state_) {
    case TemplateState::Existing:
        // Entries are matched by id. If the folder already holds this very record, the assignment
        // changes nothing and the write below does the work.
        for (auto& entry : folder->templates)
            if (entry && entry->ID() == template_->ID())
                entry = template_;
        DataManager::Instance()->Templates->WriteChanges();
        break;
    case TemplateState::New: SaveNew(); break;
    case TemplateState::OneTime:
        if (saveSetting)
            SaveNew();
        else
            qInfo() << "Not set to save; won't save";
        break;
    }
}

void CompeteEditorController::SaveNew()
{
    if (const auto folder = Folder()) {
        folder->templates.push_back(template_);
        // From here on, a further save replaces the entry instead of appending a second one. The
        // progressChanged below also announces the new state.
        state_ = TemplateState::Existing;
        DataManager::Instance()->Templates->WriteChanges();
        emit progressChanged();
    }
}

// Leaving.

void CompeteEditorController::Calibrate()
{
    if (!shown_ || !template_)
        return;
    // A scheduled Track may still be waiting for its two frames, so the stored counts could be out
    // of date.
    tasks.Count(done_, total_);
    qInfo().noquote() << QStringLiteral("Total vs Done options: %1 | %2").arg(total_).arg(done_);
    if (done_ < total_ || !HasLimit(*template_)) {
        tasks.ShowUnfinished(confirmUnfinishedPopup, state_ == TemplateState::Existing, OpenTasks());
        return;
    }
    // The start does not depend on the save: a one-time template that is not filed is still sent
    // to calibration.
    SaveTemplate();
    emit calibrate(template_);
}

void CompeteEditorController::Close()
{
    if (!shown_ || !template_)
        return;
    tasks.Count(done_, total_);
    // A finished template is saved and closed without a question; otherwise the editor stays open
    // until the popup's callback hides it, and that callback does not save.
    if (done_ == total_ && HasLimit(*template_)) {
        SaveTemplate();
        SetShown(false);
        return;
    }
    QPointer<CompeteEditorController> self(this);
    tasks.AskQuit(confirmQuitPopup, state_ == TemplateState::Existing, OpenTasks(), [self] {
        if (self)
            self->SetShown(false);
    });
}
