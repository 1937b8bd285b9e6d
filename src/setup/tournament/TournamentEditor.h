#pragma once

#include "data/records/RecordPointers.h"
#include "setup/compete/PlayerSelectionController.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/widgets/DraggableObject.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// One chosen match of the tournament editor: the match template and the row's drag handle. It
// tells the editor of a move that changed its place and of its removal.
class TournamentMatchEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString matchId READ MatchId CONSTANT)
    Q_PROPERTY(DraggableObject* draggable READ Draggable CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("made by the tournament editor")

public:
    TournamentMatchEntry(DragList* list, QObject* parent = nullptr);
    void Configure(const UserSessionPtr& match, std::function<void(int)> onReorder, std::function<void(int)> onDestroy);
    UserSessionPtr Match() const { return match_; }
    QString Name() const { return match_ ? match_->name : QString(); }
    QString MatchId() const { return match_ ? match_->ID() : QString(); }
    DraggableObject* Draggable() const { return draggable_; }
    // The row's own remove button.
    Q_INVOKABLE void DestroySelf();

private:
    DraggableObject* draggable_;
    UserSessionPtr match_;
    std::function<void(int)> onReorder_, onDestroy_;
    int previousIndex_ = -1;
};

// The tournament editor: up to `maxMatches` match templates of one target type, picked from the
// match folder and put in order by dragging; a drop on the delete area removes one. Nothing is
// stored until the user saves; closing with changes asks first.
class TournamentEditorController : public Component {
    Q_OBJECT
    Q_PROPERTY(DragList* matchParent READ MatchParent CONSTANT)
    Q_PROPERTY(QStringList selectableIds READ SelectableIds NOTIFY selectableChanged)
    Q_PROPERTY(int maxMatches MEMBER maxMatches)
    Q_PROPERTY(BoolPopupController* boolPrompt MEMBER boolPrompt)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(bool canSave READ CanSave NOTIFY rowsChanged)
    Q_PROPERTY(bool full READ Full NOTIFY rowsChanged)
    Q_PROPERTY(QString name READ Name NOTIFY shownChanged)
    Q_PROPERTY(bool isNew READ IsNew NOTIFY shownChanged)
    Q_PROPERTY(QString countText READ CountText NOTIFY rowsChanged)
    QML_ELEMENT

public:
    explicit TournamentEditorController(QObject* parent = nullptr);
    int maxMatches = 6;
    QPointer<BoolPopupController> boolPrompt;

    // A stored tournament, by id; a new one by its name.
    Q_INVOKABLE void Activate(const QString& tournamentId);
    Q_INVOKABLE void ActivateNew(const QString& name);
    void Activate(const TournamentTemplatePtr& tournament, bool isNew);
    Q_INVOKABLE void Close();
    Q_INVOKABLE void ApplyChanges();
    // A pick in the selectable list, by match template id.
    Q_INVOKABLE void AddMatch(const QString& matchId);
    void AddMatch(const UserSessionPtr& match);

    DragList* MatchParent() const { return matchParent_; }
    QStringList SelectableIds() const { return selectable_; }
    bool IsShown() const { return shown_; }
    bool CanSave() const { return matchParent_->Count() > 0; }
    bool Full() const { return matchParent_->Count() >= maxMatches; }
    bool IsNew() const { return isNew_; }
    bool Unsaved() const { return unsaved_; }
    QString Name() const { return tournament_ ? tournament_->name.value_or(QString()) : QString(); }
    QString CountText() const;
    std::optional<Constants::TargetType> Target() const { return target_; }
    TournamentTemplatePtr Tournament() const { return tournament_; }
    QStringList RowIds() const;

signals:
    void shownChanged();
    void rowsChanged();
    void selectableChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildRows();
    void AddRow(const UserSessionPtr& match);
    void RebuildSelectable();
    void RowsChanged();
    void SetShown(bool shown);

    DragList* matchParent_;
    TournamentTemplatePtr tournament_;
    std::optional<Constants::TargetType> target_;
    QStringList selectable_;
    bool isNew_ = false;
    bool unsaved_ = false;
    bool shown_ = false;
    int listener_ = 0;
};
