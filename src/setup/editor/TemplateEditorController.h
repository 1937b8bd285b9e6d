#pragma once

#include "setup/compete/PlayerSelectionSetting.h"
#include "setup/editor/EditorTasks.h"
#include "setup/editor/TemplateSettings.h"
#include "setup/library/TemplateLibrary.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/ConfirmationPopupController.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

// The panel on which one training or match template is made or changed. It loads the template
// into its rows without triggering them, writes every change a row reports into its working copy,
// numbers the shown rows and counts their tasks, and saves as soon as every task is done. Starting
// asks for the open tasks first; closing an unfinished template asks before its changes go.
// The match editor files into the match folder and, for a new match, also asks for the opponent
// and both players' firearms: they count as tasks, are read by the match start, are never stored
// with the template, and are cleared whenever the editor closes.
class TemplateEditorController : public Component {
    Q_OBJECT
    // The rows in on-screen order.
    Q_PROPERTY(QVariantList settings READ Settings WRITE SetSettings)
    Q_PROPERTY(DrillSetting* drill MEMBER drill)
    Q_PROPERTY(FirearmSetting* firearm MEMBER firearm)
    Q_PROPERTY(bool isCompete MEMBER isCompete)
    Q_PROPERTY(PlayerSelectionSetting* player MEMBER player)
    Q_PROPERTY(FirearmSetting* firearm1 MEMBER firearm1)
    Q_PROPERTY(FirearmSetting* firearm2 MEMBER firearm2)
    Q_PROPERTY(TargetTypeSetting* target MEMBER target)
    Q_PROPERTY(GameModeSetting* gameMode MEMBER gameMode)
    Q_PROPERTY(ShotTimerSetting* shotTimer MEMBER shotTimer)
    Q_PROPERTY(DistanceSetting* distance MEMBER distance)
    Q_PROPERTY(LightingSetting* lighting MEMBER lighting)
    Q_PROPERTY(SessionTypeSetting* sessionType MEMBER sessionType)
    Q_PROPERTY(MultiSessionSetting* multiSession MEMBER multiSession)
    Q_PROPERTY(SaveTemplateSetting* save MEMBER save)
    Q_PROPERTY(BoolPopupController* confirmQuitPopup MEMBER confirmQuitPopup)
    Q_PROPERTY(ConfirmationPopupController* confirmUnfinishedPopup MEMBER confirmUnfinishedPopup)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressLabel READ ProgressLabel NOTIFY progressChanged)
    Q_PROPERTY(int state READ State NOTIFY progressChanged)
    QML_ELEMENT

public:
    enum class TemplateState { New = 0, Existing = 1 };
    using Component::Component;

    QPointer<DrillSetting> drill;
    QPointer<FirearmSetting> firearm; // the training firearm
    bool isCompete = false;
    QPointer<PlayerSelectionSetting> player; // the match editor's compete rows
    QPointer<FirearmSetting> firearm1;
    QPointer<FirearmSetting> firearm2;
    QPointer<TargetTypeSetting> target;
    QPointer<GameModeSetting> gameMode;
    QPointer<ShotTimerSetting> shotTimer;
    QPointer<DistanceSetting> distance;
    QPointer<LightingSetting> lighting;
    QPointer<SessionTypeSetting> sessionType;
    QPointer<MultiSessionSetting> multiSession;
    QPointer<SaveTemplateSetting> save;
    QPointer<BoolPopupController> confirmQuitPopup;
    QPointer<ConfirmationPopupController> confirmUnfinishedPopup;

    // The rows, their counts and the terms of the two popups.
    EditorTasks tasks;

    QVariantList Settings() const { return tasks.Settings(); }
    void SetSettings(const QVariantList& rows) { tasks.SetSettings(rows); }

    Q_INVOKABLE void OpenNew(const QString& name);
    // A stored training template, by id.
    Q_INVOKABLE void OpenExisting(const QString& templateId);
    void OpenExisting(const UserSessionPtr& stored);
    Q_INVOKABLE void OpenOneTime();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Calibrate();

    bool IsShown() const { return shown_; }
    double Progress() const { return total_ > 0 ? double(done_) / total_ : 1.0; }
    QString ProgressLabel() const;
    int State() const { return int(state_); }
    UserSessionPtr Template() const { return template_; }
    QString OriginalTemplateID() const { return originalTemplateID_; }
    std::shared_ptr<TemplateFolder> Folder() const;
    void ComputeTaskListState(int& doneTasks, int& totalTasks) const;

signals:
    // The template to run.
    void calibrate(UserSessionPtr session);
    void shownChanged();
    void progressChanged();
    void scrollToTop();

protected:
    void Awake() override;

private:
    void Open(bool saveEnabled);
    void LoadSettings(const UserSession& session, bool saveEnabled);
    void HandleTemplateUpdate(bool trySave);
    void SaveTemplate();
    void SaveNew();
    bool SaveExisting();
    UserSessionPtr StoredEntry() const;
    void ApplyShotTimerLock(std::optional<Constants::GameModeType> mode);
    void SetShown(bool shown);
    void AddListeners();
    void ClearCompeteChoices();

    UserSessionPtr template_;
    QString originalTemplateID_;
    TemplateState state_ = TemplateState::New;
    int done_ = 0, total_ = 0;
    bool shown_ = false;
    bool loading_ = false;
    bool listening_ = false;
    bool handedOver_ = false; // a double tap starts one run
};
