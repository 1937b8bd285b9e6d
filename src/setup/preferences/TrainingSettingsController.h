#pragma once

#include "setup/preferences/SettingsPanelController.h"
#include "ui/widgets/BoolToggleGroup.h"
#include "ui/widgets/Dropdowns.h"

#include <QPointer>

// The controls of the training panel, one per field of the profile's training settings.
class TrainingSettingsUIConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(IntDropdown* countdown MEMBER countdown)
    Q_PROPERTY(GunshotSoundDropdown* gunShotSound MEMBER gunShotSound)
    Q_PROPERTY(BoolToggleGroup* countdownSound MEMBER countdownSound)
    Q_PROPERTY(SoundModeDropdown* readySound MEMBER readySound)
    Q_PROPERTY(SoundModeDropdown* fireSound MEMBER fireSound)
    Q_PROPERTY(BoolToggleGroup* shotScoreAudioFeedback MEMBER shotScoreAudioFeedback)
    Q_PROPERTY(BoolToggleGroup* shotTimeAudioFeedback MEMBER shotTimeAudioFeedback)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    QPointer<IntDropdown> countdown;
    QPointer<GunshotSoundDropdown> gunShotSound;
    QPointer<BoolToggleGroup> countdownSound;
    QPointer<SoundModeDropdown> readySound;
    QPointer<SoundModeDropdown> fireSound;
    QPointer<BoolToggleGroup> shotScoreAudioFeedback;
    QPointer<BoolToggleGroup> shotTimeAudioFeedback;
};

// How a training sounds and how long its countdown waits, reached from the Train tab.
class TrainingSettingsController : public SettingsPanelController {
    Q_OBJECT
    Q_PROPERTY(TrainingSettingsUIConfig* ui READ Ui CONSTANT)
    QML_ELEMENT

public:
    using UIConfig = TrainingSettingsUIConfig;

    explicit TrainingSettingsController(QObject* parent = nullptr);
    UIConfig* Ui() const { return ui_; }

    UserProfile::TrainingSettingsContainer& GetSettings();

    void HandleCountdown(int value);
    void HandleGunshotSound(int value);
    void HandleCountdownSound(bool value);
    void HandleReadySound(int value);
    void HandleFireSound(int value);
    void HandleShotScoreFeedback(bool value);
    void HandleShotTimeFeedback(bool value);

    // The sources of the spoken previews, both ends included; replaceable so that a preview can be
    // known in advance.
    std::function<int(int lowest, int highest)> randomInt;
    std::function<float(float lowest, float highest)> randomFloat;

protected:
    SessionSounds* FindSounds() override;
    void LoadSettings() override;
    void AddListeners() override;

private:
    UIConfig* ui_;
};
