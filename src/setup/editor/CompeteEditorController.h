#pragma once

#include "data/records/RecordPointers.h"
#include "data/records/UserTemplates.h"
#include "setup/editor/EditorTasks.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What an editor offers the rows that report to it: recount, and save when everything is done.
class IEditorController {
public:
    virtual ~IEditorController() = default;
    virtual void UpdateSettingTracking(bool trySave) = 0;
};

// The earlier match-template editor. Unlike the template editor it reads nothing from its rows
// into the template: it counts their tasks when asked to (two frames later, once the rows have
// settled), files the record it was opened with in the match folder, and starts it. A template
// that has no length could never be run, so it is kept from the folder and from a start as an
// open task.
class CompeteEditorController : public Component, public IEditorController {
    Q_OBJECT
    Q_PROPERTY(QVariantList settings READ Settings WRITE SetSettings)
    Q_PROPERTY(SaveTemplateSetting* saveSetting MEMBER saveSetting)
    Q_PROPERTY(BoolPopupController* confirmQuitPopup MEMBER confirmQuitPopup)
    Q_PROPERTY(ConfirmationPopupController* confirmUnfinishedPopup MEMBER confirmUnfinishedPopup)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressLabel READ ProgressLabel NOTIFY progressChanged)
    Q_PROPERTY(int state READ State NOTIFY progressChanged)
    Q_PROPERTY(QString templateName READ TemplateName NOTIFY shownChanged)
    QML_ELEMENT

public:
    enum class TemplateState { OneTime = 0, New = 1, Existing = 2 };
    Q_ENUM(TemplateState)
    using Component::Component;

    EditorTasks tasks;
    QPointer<SaveTemplateSetting> saveSetting;
    QPointer<BoolPopupController> confirmQuitPopup;
    QPointer<ConfirmationPopupController> confirmUnfinishedPopup;

    QVariantList Settings() const { return tasks.Settings(); }
    void SetSettings(const QVariantList& rows) { tasks.SetSettings(rows); }

    // The folder is always the match folder, whatever is passed.
    void OpenNew(const QString& name, const std::shared_ptr<TemplateFolder>& folder);
    Q_INVOKABLE void OpenNew(const QString& name) { OpenNew(name, nullptr); }
    void OpenExisting(const UserSessionPtr& stored);
    // A stored match template, by id.
    Q_INVOKABLE void OpenExisting(const QString& templateId);
    Q_INVOKABLE void OpenOneTime();

    Q_INVOKABLE void UpdateSettingTracking(bool trySave) override;
    Q_INVOKABLE void RepopulateConfigTargets();
    Q_INVOKABLE void Calibrate();
    Q_INVOKABLE void Close();
    void SaveTemplate();

    bool IsShown() const { return shown_; }
    double Progress() const { return total_ > 0 ? double(done_) / total_ : 1.0; }
    QString ProgressLabel() const;
    int State() const { return int(state_); }
    QString TemplateName() const { return template_ ? template_->name : QString(); }
    UserSessionPtr Template() const { return template_; }
    std::shared_ptr<TemplateFolder> Folder() const;
    // A run needs a length: minutes or shots.
    static bool HasLimit(const UserSession& session);

signals:
    void calibrate(UserSessionPtr session);
    void onEditNew();
    void onEditExisting();
    void onEditOneTime();
    void shownChanged();
    void progressChanged();
    void scrollToTop();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Open(bool isNew);
    void Track(bool trySave);
    void SaveNew();
    QString OpenTasks() const;
    void SetShown(bool shown);

    UserSessionPtr template_;
    TemplateState state_ = TemplateState::New;
    bool isNew_ = false;
    int done_ = 0, total_ = 0;
    bool shown_ = false;
    RoutineHandle tracking_;
};
