/*
 * Edits one template at a time on a working copy, away from the stored entry. The opening
 * functions pick the copy and the state; Open then connects the rows, shows the panel, loads the
 * rows silently and counts the tasks. After that a template row's change goes into the copy and
 * through HandleTemplateUpdate, which saves once no task is open. A first save files the copy in
 * the folder; later ones look up the stored entry by id and overwrite its settings. Calibrate
 * hands the template over to a run and Close hides the panel, both after a fresh count.
 */
#include "setup/editor/TemplateEditorController.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>

void TemplateEditorController::Awake()
{
    if (Item())
        Item()->setVisible(false);
}

std::shared_ptr<TemplateFolder> TemplateEditorController::Folder() const
{
    // Null while the library has no value, so callers have to check the folder before using it.
    const auto library = DataManager::Instance()->Templates->Value();
    if (!library)
        return nullptr;
    return isCompete ? library->GetMatchTemplates() : library->GetTrainingTemplates();
}

// Opening.

void TemplateEditorController::OpenNew(const QString& name)
{
    originalTemplateID_.clear();
    template_ = UserSession::New(DataManager::Instance()->UserID());
    template_->name = name;
    state_ = TemplateState::New;
    Open(true);
}

void TemplateEditorController::OpenOneTime()
{
    // No name is given and the save switch starts off, so finishing the tasks stores nothing
    // unless the user turns saving on.
    originalTemplateID_.clear();
    template_ = UserSession::New(DataManager::Instance()->UserID());
    state_ = TemplateState::New;
    Open(false);
}

void TemplateEditorController::OpenExisting(const QString& templateId)
{
    // Searches the folder that isCompete selects. If there is no library or no match, it returns
    // before touching any state, so a template already open stays open.
    const auto folder = Folder();
    if (!folder)
        return;
    for (const auto& session : folder->templates)
        if (session && session->ID() == templateId)
            return OpenExisting(session);
    qWarning().noquote() << QStringLiteral("No template %1 to edit").arg(templateId);
}

void TemplateEditorController::OpenExisting(const UserSessionPtr& stored)
{
    // The id is kept apart from the working copy, because each save uses it to find the stored
    // entry again.
    originalTemplateID_ = stored->ID();
    template_ = stored->Copy();
    state_ = TemplateState::Existing;
    Open(true);
}

void TemplateEditorController::Open(bool saveEnabled)
{
    // Forced before the rows are loaded, so that they show the values the session will really use.
    // For a stored template this changes the working copy alone; the entry follows at the next
    // save.
    if (!DataManager::Instance()->IsMultitargetEnabled()) {
        template_->target = Constants::TargetType::Single;
        template_->gameMode = Constants::GameModeType::None;
    }
    AddListeners();
    handedOver_ = false;
    SetShown(true);
    emit scrollToTop();
    LoadSettings(*template_, saveEnabled);
    // Counts without saving, so that merely opening a finished template does not write it back.
    HandleTemplateUpdate(false);
}

void TemplateEditorController::SetShown(bool shown)
{
    // Hiding drops the match choices first, so the next opening does not start with the last
    // opponent or firearms.
    if (!shown)
        ClearCompeteChoices();
    if (Item())
        Item()->setVisible(shown);
    // The signal goes out on a real change only; opening a second template over the first raises
    // none.
    if (shown_ != shown) {
        shown_ = shown;
        emit shownChanged();
    }
}

void TemplateEditorController::LoadSettings(const UserSession& session, bool saveEnabled)
{
    // Every control is set silently: loading reports nothing and saves nothing.
    loading_ = true;
    auto* hub = DataManager::Instance();
    const bool existing = state_ == TemplateState::Existing;
    if (target)
        target->SetEnabled(hub->IsMultitargetEnabled());
    for (TemplateSetting* row : std::initializer_list<TemplateSetting*>{firearm.data(), drill.data(), shotTimer.data()})
        if (row)
            row->SetEnabled(true);
    // The opponent and the players' firearms are chosen for a new match only; a stored one is
    // started from the library, which asks for them.
    for (TemplateSetting* row :
         std::initializer_list<TemplateSetting*>{player.data(), firearm1.data(), firearm2.data()})
        if (row)
            row->SetEnabled(!existing);
    // Opening over a template that is still shown never passes through hiding, so the choices are
    // cleared here as well.
    ClearCompeteChoices();
    if (firearm && firearm->dropdown) // a firearm that is gone leaves the task open
        firearm->dropdown->SetValueWithoutNotify(hub->Firearms->Get(session.firearmID.value_or(QString())));
    if (drill && drill->dropdown)
        drill->dropdown->SetValueWithoutNotify(session.drill);
    // A new session already holds some target value, but the row shows no choice until the user
    // makes one.
    if (target && target->toggleGroup)
        target->toggleGroup->SetValueWithoutNotify(existing ? std::optional(session.target) : std::nullopt);
    // None is a stored value and not a choice on the row, so it is shown as nothing selected.
    if (gameMode && gameMode->toggleGroup)
        gameMode->toggleGroup->SetValueWithoutNotify(existing && session.gameMode != Constants::GameModeType::None
                                                         ? std::optional(session.gameMode)
                                                         : std::nullopt);
    // The stored timer goes in before the lock, because the lock may then override the switch.
    if (shotTimer)
        shotTimer->SetValueWithoutNotify(session.shotTimer);
    // A stored template takes its game mode's lock, so that no mode is saved with a timer it
    // cannot run.
    ApplyShotTimerLock(existing && session.target != Constants::TargetType::Single ? std::optional(session.gameMode)
                                                                                   : std::nullopt);
    if (distance && distance->slider) {
        // The profile's unit wins over the template's for display. The copy keeps its own unit
        // until the slider is moved, when range and unit are written together.
        const auto profile = hub->UserData->Value();
        distance->slider->SetValueWithoutNotify(session.DistanceRange());
        distance->slider->SetUnit(profile ? profile->distanceMetric : session.distanceUnit);
    }
    if (lighting && lighting->toggleGroup)
        lighting->toggleGroup->SetValueWithoutNotify(session.lighting);
    if (sessionType)
        sessionType->SetValueWithoutNotify(session.sessionType, int(session.sessionDuration), session.sessionShotCount);
    if (multiSession)
        multiSession->SetValueWithoutNotify(session.multiSession, session.multiSessionCount,
                                            int(session.multiSessionBreak));
    if (save)
        save->SetValueWithoutNotify(saveEnabled, session.name);
    // Row events that arrived while the flag was set were dropped by the listeners. Nothing above
    // returns early, so the flag cannot stay set.
    loading_ = false;
}

// Two modes force the timer on, one forces it off, and other modes or no mode give the switch back
// to the user as it stands. After going from TargetCallOut to an unlocked mode, the timer is thus
// still on but can be turned off. The switch is set silently, so a caller that wants the result in
// the template must read the timer's value itself.
void TemplateEditorController::ApplyShotTimerLock(std::optional<Constants::GameModeType> mode)
{
    if (!shotTimer)
        return;
    using G = Constants::GameModeType;
    if (mode == G::TargetCallOut || mode == G::CriticalThinking) {
        shotTimer->SetEnabledControlInteractable(false);
        shotTimer->SetEnabledControlWithoutNotify(true);
    } else if (mode == G::RapidFire) {
        shotTimer->SetEnabledControlInteractable(false);
        shotTimer->SetEnabledControlWithoutNotify(false);
    } else {
        shotTimer->SetEnabledControlInteractable(true);
    }
}

void TemplateEditorController::ClearCompeteChoices()
{
    if (player && player->Dropdown())
        player->Dropdown()->Clear();
    for (FirearmSetting* row : {firearm1.data(), firearm2.data()})
        if (row && row->dropdown) {
            row->dropdown->SetValueWithoutNotify(nullptr);
            // The silent setter raises no event, so the row has to announce its changed task by
            // hand.
            emit row->tasksChanged();
        }
}

void TemplateEditorController::AddListeners()
{
    // The panel is opened many times but connected once; a second set of connections would handle
    // each change twice. Rows and widgets must be assigned before the first opening, as null ones
    // are skipped and not tried again.
    if (listening_)
        return;
    listening_ = true;
    // The compete rows change no template: they refresh the counts and never save by themselves.
    auto recount = [this] {
        if (!loading_ && template_)
            HandleTemplateUpdate(false);
    };
    if (player)
        connect(player, &PlayerSelectionSetting::valueChanged, this, recount);
    for (FirearmSetting* row : {firearm1.data(), firearm2.data()})
        if (row)
            connect(row, &FirearmSetting::valueChanged, this, recount);
    // Each row event writes into the working copy and then counts the tasks, saving when all are done.
    auto then = [this](auto change) {
        // The generic parameters let one wrapper serve signals with different arguments. The
        // recount sits outside the change function, so it runs even when that function returns
        // early.
        return [this, change](auto&&... values) {
            if (loading_ || !template_)
                return;
            change(values...);
            HandleTemplateUpdate(true);
        };
    };
    if (firearm)
        connect(firearm, &FirearmSetting::valueChanged, this,
                then([this](const QVariant& id) { template_->firearmID = id.isNull() ? QString() : id.toString(); }));
    if (drill)
        connect(drill, &DrillSetting::valueChanged, this, then([this](const QVariant& name) {
                    template_->drill = name.isNull() ? std::nullopt : std::optional(name.toString());
                }));
    if (target)
        connect(target, &TargetTypeSetting::valueChanged, this, then([this](const QVariant& value) {
                    // A cleared selection leaves the previous target in the copy, since the field
                    // has no empty state here.
                    if (!value.isNull())
                        template_->target = Constants::TargetType(value.toInt());
                }));
    if (gameMode)
        connect(gameMode, &GameModeSetting::valueChanged, this, then([this](const QVariant& value) {
                    if (value.isNull()) {
                        // Clearing the mode frees the timer switch but leaves the copy's mode as
                        // it was.
                        ApplyShotTimerLock(std::nullopt);
                        return;
                    }
                    template_->gameMode = Constants::GameModeType(value.toInt());
                    ApplyShotTimerLock(template_->gameMode);
                    // The lock changed the switch without an event, so the timer is read back
                    // here. Choosing RapidFire turns the switch off, Value() returns Disabled, and
                    // the copy gets that in the same step.
                    if (shotTimer)
                        template_->shotTimer = shotTimer->Value();
                }));
    if (shotTimer)
        connect(shotTimer, &ShotTimerSetting::valueChanged, this,
                then([this] { template_->shotTimer = shotTimer->Value(); }));
    if (distance && distance->slider)
        connect(distance->slider, &DistanceSlider::valueChanged, this, then([this](QPoint range) {
                    template_->SetDistanceRange(range);
                    template_->distanceUnit = distance->slider->unit;
                }));
    if (lighting && lighting->toggleGroup)
        connect(lighting->toggleGroup, &LightingToggleGroup::valueChanged, this,
                then([this](int value) { template_->lighting = Constants::Environment(value); }));
    if (sessionType)
        connect(sessionType, &SessionTypeSetting::valueChanged, this, then([this](int type, int minutes, int shots) {
                    template_->sessionType = Constants::SessionType(type);
                    template_->sessionDuration = float(minutes);
                    template_->sessionShotCount = shots;
                }));
    if (multiSession)
        connect(multiSession, &MultiSessionSetting::valueChanged, this, then([this](bool on, int count, int seconds) {
                    template_->multiSession = on;
                    template_->multiSessionCount = count;
                    template_->multiSessionBreak = float(seconds);
                }));
    if (save)
        connect(save, &SaveTemplateSetting::valueChanged, this,
                then([this](bool, const QString& name) { template_->name = name; }));
}

// The task list.

void TemplateEditorController::HandleTemplateUpdate(bool trySave)
{
    // Game modes need a target other than Single. This runs before the count on each update, so
    // changing the target to Single also clears the mode and unlocks the timer before the tasks
    // are counted and the template is saved.
    if (gameMode) {
        const bool board = template_->target != Constants::TargetType::Single;
        gameMode->SetEnabled(board);
        if (!board) {
            if (gameMode->toggleGroup)
                gameMode->toggleGroup->SetValueWithoutNotify(std::nullopt);
            template_->gameMode = Constants::GameModeType::None;
            if (shotTimer)
                shotTimer->SetEnabledControlInteractable(true);
        }
    }
    ComputeTaskListState(done_, total_);
    tasks.Number();
    // Sent after both counts are stored, because the progress value and its label are read from
    // them.
    emit progressChanged();
    // Equality also holds for 0 of 0, so an editor with no tasks to count saves at once.
    if (trySave && done_ == total_)
        SaveTemplate();
}

void TemplateEditorController::ComputeTaskListState(int& doneTasks, int& totalTasks) const
{
    tasks.Count(doneTasks, totalTasks);
}

QString TemplateEditorController::ProgressLabel() const
{
    return Localisation::Format(Localisation::Text("EDITOR.PROGRESS"),
                                {QString::number(done_), QString::number(total_)});
}

// Saving.

void TemplateEditorController::SaveTemplate()
{
    if (!save || !save->SaveEnabled()) {
        qInfo() << "Not set to save; won't save";
        return;
    }
    if (state_ == TemplateState::New)
        SaveNew();
    else
        SaveExisting();
}

void TemplateEditorController::SaveNew()
{
    const auto folder = Folder();
    if (!folder)
        return;
    folder->templates.push_back(template_);
    // From here on a save updates the filed entry; without the switch of state the next one would
    // add a second entry.
    state_ = TemplateState::Existing;
    originalTemplateID_ = template_->ID();
    // Later edits go to a copy, so that the stored entry changes only when the next save comes.
    template_ = template_->Copy();
    DataManager::Instance()->Templates->WriteChanges();
}

UserSessionPtr TemplateEditorController::StoredEntry() const
{
    // Looked up afresh for each use instead of being held, so a template deleted while the editor
    // is open is noticed as a null result.
    const auto folder = Folder();
    if (!folder)
        return nullptr;
    for (const auto& session : folder->templates)
        if (session && session->ID() == originalTemplateID_)
            return session;
    return nullptr;
}

bool TemplateEditorController::SaveExisting()
{
    const auto stored = StoredEntry();
    if (!stored) {
        qCritical().noquote() << QStringLiteral("The template %1 is gone; nothing was saved").arg(originalTemplateID_);
        return false;
    }
    // Only the edited settings: the id, creation time, origin and records stay the stored ones.
    const UserSession& t = *template_;
    // The entry is changed in place, so others who share the pointer see the new settings. A
    // setting added to the session must be added to this list too: a first save files the whole
    // object, but later saves carry over just these fields.
    stored->name = t.name;
    stored->drill = t.drill;
    stored->firearmID = t.firearmID;
    stored->target = t.target;
    stored->gameMode = t.gameMode;
    stored->shotTimer = t.shotTimer;
    stored->distanceLowerBound = t.distanceLowerBound;
    stored->distanceUpperBound = t.distanceUpperBound;
    stored->distanceUnit = t.distanceUnit;
    stored->lighting = t.lighting;
    stored->sessionType = t.sessionType;
    stored->sessionDuration = t.sessionDuration;
    stored->sessionShotCount = t.sessionShotCount;
    stored->multiSession = t.multiSession;
    stored->multiSessionCount = t.multiSessionCount;
    stored->multiSessionBreak = t.multiSessionBreak;
    DataManager::Instance()->Templates->WriteChanges();
    return true;
}

// Leaving.

void TemplateEditorController::Calibrate()
{
    // After a handover further taps do nothing until a template is opened again, which resets the
    // flag.
    if (!shown_ || !template_ || handedOver_)
        return;
    ComputeTaskListState(done_, total_);
    const bool existing = state_ == TemplateState::Existing;
    if (done_ < total_) {
        // This is a notice with nothing to decide: the editor stays open and nothing is saved or
        // started.
        tasks.ShowUnfinished(confirmUnfinishedPopup, existing, tasks.OpenRows(true));
        return;
    }
    if (save && save->SaveEnabled()) {
        if (state_ == TemplateState::New)
            SaveNew();
        else if (!SaveExisting())
            return; // deleted while open: nothing to hand over
        // The run gets the stored entry and not the working copy, so later edits in the editor
        // reach it only through a save. If SaveNew found no folder, the lookup gives null and no
        // run starts.
        if (const auto stored = StoredEntry()) {
            handedOver_ = true;
            emit calibrate(stored);
        }
        return;
    }
    qInfo() << "Not set to save; won't save";
    // Set before the signal, so that a slot calling back into Calibrate cannot start a second run.
    // With saving off, the run receives the working copy itself.
    handedOver_ = true;
    emit calibrate(template_);
}

void TemplateEditorController::Close()
{
    if (!shown_ || !template_)
        return;
    // A template handed over to a run was stored as it stands, or was meant for that run only.
    if (handedOver_) {
        SetShown(false);
        return;
    }
    ComputeTaskListState(done_, total_);
    // A finished template closes without a question; SaveTemplate itself checks whether saving is
    // switched on.
    if (done_ == total_) {
        SaveTemplate();
        SetShown(false);
        return;
    }
    // The popup answers later, when the editor may already be destroyed; the weak pointer turns a
    // late answer into a no-op. Leaving just hides the panel, so edits made since the last save
    // stay out of the stored entry.
    QPointer<TemplateEditorController> self(this);
    tasks.AskQuit(confirmQuitPopup, state_ == TemplateState::Existing, tasks.OpenRows(true), [self] {
        if (self)
            self->SetShown(false);
    });
}
