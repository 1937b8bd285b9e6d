#pragma once

#include "setup/compete/PlayerSelectionDropdown.h"
#include "setup/editor/TemplateSettings.h"

// The match editor's opponent row: one task while it is shown, done once an opponent is chosen.
// The choice belongs to the start, not to the template, so it changes nothing stored.
class PlayerSelectionSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(PlayerSelectionDropdown* dropdown READ Dropdown WRITE SetDropdown)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    PlayerSelectionDropdown* Dropdown() const { return dropdown_; }
    void SetDropdown(PlayerSelectionDropdown* dropdown)
    {
        if (dropdown_)
            disconnect(dropdown_, nullptr, this, nullptr);
        dropdown_ = dropdown;
        if (dropdown_)
            connect(dropdown_, &PlayerSelectionDropdown::selectionChanged, this, [this] {
                emit tasksChanged();
                emit valueChanged();
            });
    }
    int TotalTasks() const override { return IsShown() ? 1 : 0; }
    int DoneTasks() const override { return IsShown() && dropdown_ && dropdown_->HasSelection() ? 1 : 0; }
signals:
    void valueChanged();

private:
    QPointer<PlayerSelectionDropdown> dropdown_;
};
