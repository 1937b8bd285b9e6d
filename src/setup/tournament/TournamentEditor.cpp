/*
 * Edits the match list of one tournament and writes it to the stored library only on saving.
 * Activating fills a DragList with rows, and the target type shared by these rows filters the
 * templates that can still be picked. Picks, moves and removals set unsaved_; changes of the list
 * arrive in RowsChanged, which lifts the filter once no row is left. ApplyChanges copies the row
 * order into the tournament and closes, while Close asks first when changes are pending.
 */
#include "setup/tournament/TournamentEditor.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>

TournamentMatchEntry::TournamentMatchEntry(DragList* list, QObject* parent)
    : QObject(parent),
      draggable_(new DraggableObject(list, this))
{
    // The index at the start is kept so that the end can tell a move from a drop in place: from 2
    // to 2 reports nothing, from 2 to 0 calls onReorder_ with 0.
    connect(draggable_, &DraggableObject::onDragStart, this,
            [this] { previousIndex_ = draggable_->GetSiblingIndex(); });
    connect(draggable_, &DraggableObject::onDragEnd, this, [this] {
        const int now = draggable_->GetSiblingIndex();
        if (now >= 0 && now != previousIndex_ && onReorder_)
            onReorder_(now);
    });
    connect(draggable_, &DraggableObject::onDestroyed, this, [this] {
        if (onDestroy_)
            onDestroy_(draggable_->GetSiblingIndex());
    });
}

void TournamentMatchEntry::Configure(const UserSessionPtr& match, std::function<void(int)> onReorder,
                                     std::function<void(int)> onDestroy)
{
    match_ = match;
    onReorder_ = std::move(onReorder);
    onDestroy_ = std::move(onDestroy);
}

void TournamentMatchEntry::DestroySelf()
{
    draggable_->DestroySelf();
}

TournamentEditorController::TournamentEditorController(QObject* parent)
    : Component(parent),
      matchParent_(new DragList(this))
{
    connect(matchParent_, &DragList::itemsChanged, this, &TournamentEditorController::RowsChanged);
}

void TournamentEditorController::Awake()
{
    if (Item())
        Item()->setVisible(false);
}

void TournamentEditorController::OnEnable()
{
    // Later deliveries refresh only the selectable ids; the rows under edit stay as they are.
    listener_ = DataManager::Instance()->Templates->AddListener(
        this, [this](const std::shared_ptr<UserTemplates>&) { RebuildSelectable(); });
}

void TournamentEditorController::OnDisable()
{
    if (listener_)
        DataManager::Instance()->Templates->RemoveListener(listener_);
    listener_ = 0;
}

void TournamentEditorController::SetShown(bool shown)
{
    if (Item())
        Item()->setVisible(shown);
    if (shown_ != shown) {
        shown_ = shown;
        emit shownChanged();
    }
}

void TournamentEditorController::Activate(const QString& tournamentId)
{
    const auto library = DataManager::Instance()->Templates->Value();
    if (library)
        for (const auto& t : library->tournaments)
            if (t && t->ID() == tournamentId)
                return Activate(t, false);
    qWarning().noquote() << QStringLiteral("No tournament %1 to edit").arg(tournamentId);
}

void TournamentEditorController::ActivateNew(const QString& name)
{
    Activate(Compete::TournamentTemplate::New(name), true);
}

void TournamentEditorController::Activate(const TournamentTemplatePtr& tournament, bool isNew)
{
    tournament_ = tournament;
    isNew_ = isNew;
    unsaved_ = false;
    // Emptied before the rows are rebuilt, so that RowsChanged finds no filter to lift when it
    // sees an empty list.
    target_.reset();
    RebuildRows();
    // A stored tournament keeps to its target while it has a row.
    if (!isNew && matchParent_->Count() > 0)
        target_ = tournament->target;
    RebuildSelectable();
    SetShown(true);
    // SetShown signals only a change of visibility, but name and isNew use the same signal and
    // must also refresh when the editor was already open.
    emit shownChanged();
}

void TournamentEditorController::RebuildRows()
{
    matchParent_->Clear();
    for (const auto& match : tournament_->GetMatchTemplates())
        AddRow(match);
}

void TournamentEditorController::AddRow(const UserSessionPtr& match)
{
    auto* row = new TournamentMatchEntry(matchParent_, this);
    // Both callbacks ignore the index: the list itself holds the order, which RowIds reads on
    // saving.
    row->Configure(
        match, [this](int) { unsaved_ = true; }, [this](int) { unsaved_ = true; });
    matchParent_->Append(row->Draggable());
}

void TournamentEditorController::RowsChanged()
{
    // The filter goes with the last row, and every match template is offered again.
    if (matchParent_->Count() == 0 && target_) {
        target_.reset();
        RebuildSelectable();
    }
    emit rowsChanged();
}

void TournamentEditorController::RebuildSelectable()
{
    // A set target_ leaves only matches of that target; a missing library or folder gives an empty
    // list, which is still announced.
    selectable_.clear();
    const auto library = DataManager::Instance()->Templates->Value();
    const auto folder = library ? library->GetMatchTemplates() : nullptr;
    if (folder)
        for (const auto& match : folder->templates)
            if (match && (!target_ || match->target == *target_))
                selectable_.append(match->ID());
    emit selectableChanged();
}

void TournamentEditorController::AddMatch(const QString& matchId)
{
    const auto library = DataManager::Instance()->Templates->Value();
    const auto folder = library ? library->GetMatchTemplates() : nullptr;
    if (folder)
        for (const auto& match : folder->templates)
            if (match && match->ID() == matchId)
                return AddMatch(match);
}

void TournamentEditorController::AddMatch(const UserSessionPtr& match)
{
    if (!shown_ || !match)
        return;
    // The first pick decides the target and has to do so before the comparison below reads
    // target_. Later picks of another target are refused, as is a pick once the count has reached
    // maxMatches: with 6, the seventh.
    if (!target_) {
        target_ = match->target;
        RebuildSelectable();
    }
    if (match->target != *target_ || Full())
        return;
    unsaved_ = true;
    AddRow(match);
}

QStringList TournamentEditorController::RowIds() const
{
    QStringList ids;
    // The entry is found as the parent of its drag handle.
    for (const auto& item : matchParent_->Children())
        if (auto* row = item ? qobject_cast<TournamentMatchEntry*>(item->parent()) : nullptr)
            ids.append(row->MatchId());
    return ids;
}

QString TournamentEditorController::CountText() const
{
    return Localisation::Format(Localisation::Text("TOURNAMENT.COUNT"),
                                {QString::number(matchParent_->Count()), QString::number(maxMatches)});
}

void TournamentEditorController::ApplyChanges()
{
    if (!shown_ || !tournament_ || !CanSave())
        return;
    tournament_->matchTemplateIDs.clear();
    for (const QString& id : RowIds())
        tournament_->matchTemplateIDs.push_back(id);
    if (target_)
        tournament_->target = *target_;
    auto* templates = DataManager::Instance()->Templates;
    if (isNew_) {
        // A new tournament joins the library only now; clearing isNew_ keeps a second save from
        // adding it twice.
        templates->Value()->tournaments.push_back(tournament_);
        isNew_ = false;
    }
    // Cleared before Close, which would otherwise ask about the changes being written.
    unsaved_ = false;
    templates->WriteChanges();
    Close();
}

void TournamentEditorController::Close()
{
    if (!shown_)
        return;
    if (!unsaved_ || !boolPrompt) {
        SetShown(false);
        return;
    }
    // The prompt may be answered after the editor is gone, hence the guarded pointer. Only the
    // confirming answer closes; the other has no callback and leaves the editor open with its
    // changes.
    QPointer<TournamentEditorController> self(this);
    boolPrompt->Activate(
        BoolPopupController::LocalizedConfig{
            QStringLiteral("TOURNAMENT.UNSAVED_TITLE"), QStringLiteral("TOURNAMENT.UNSAVED_MESSAGE"),
            QStringLiteral("TOURNAMENT.UNSAVED_YES"), QStringLiteral("TOURNAMENT.UNSAVED_NO")},
        [self] {
            if (self) {
                self->unsaved_ = false;
                self->SetShown(false);
            }
        },
        nullptr);
}
