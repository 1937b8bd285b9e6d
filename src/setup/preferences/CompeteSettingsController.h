/*
 * Declares the compete settings panel and the holder through which QML hands it its controls. The
 * screen fills the holder's properties, and the controller reads them when it first runs, to load
 * values and attach listeners. Controls assigned after that are neither loaded nor listened to.
 */
#pragma once

#include "setup/preferences/SettingsPanelController.h"
#include "ui/widgets/BoolToggleGroup.h"
#include "ui/widgets/Dropdowns.h"

#include <QPointer>

// The controls of the compete panel, one per field of the profile's compete settings.
class CompeteSettingsUIConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(IntDropdown* breakTimeBetweenUsersSingleTarget MEMBER breakTimeBetweenUsersSingleTarget)
    Q_PROPERTY(IntDropdown* matchCountdownTime MEMBER matchCountdownTime)
    Q_PROPERTY(IntDropdown* breakTimeBetweenMatches MEMBER breakTimeBetweenMatches)
    Q_PROPERTY(GunshotSoundDropdown* gunShotSound MEMBER gunShotSound)
    Q_PROPERTY(BoolToggleGroup* countdownSound MEMBER countdownSound)
    Q_PROPERTY(SoundModeDropdown* readySound MEMBER readySound)
    Q_PROPERTY(SoundModeDropdown* fireSound MEMBER fireSound)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // The controls belong to the screen, not to this object; each pointer turns null when its
    // control is destroyed.
    QPointer<IntDropdown> breakTimeBetweenUsersSingleTarget;
    QPointer<IntDropdown> matchCountdownTime;
    QPointer<IntDropdown> breakTimeBetweenMatches;
    QPointer<GunshotSoundDropdown> gunShotSound;
    QPointer<BoolToggleGroup> countdownSound;
    QPointer<SoundModeDropdown> readySound;
    QPointer<SoundModeDropdown> fireSound;
};

// How a match sounds and how long it waits between turns and matches, reached from the Compete tab.
class CompeteSettingsController : public SettingsPanelController {
    Q_OBJECT
    Q_PROPERTY(CompeteSettingsUIConfig* ui READ Ui CONSTANT)
    QML_ELEMENT

public:
    using UIConfig = CompeteSettingsUIConfig;

    explicit CompeteSettingsController(QObject* parent = nullptr);
    UIConfig* Ui() const { return ui_; }

    // Refers into the live profile, so an assignment changes it at once but is stored only by a
    // following save, which Apply does.
    UserProfile::CompeteSettingsContainer& GetSettings();

    void HandleBreakTimeBetweenUsersSingleTarget(int value);
    void HandleMatchCountdownTime(int value);
    void HandleBreakTimeBetweenMatches(int value);
    void HandleGunshotSound(int value);
    void HandleCountdownSound(bool value);
    void HandleReadySound(int value);
    void HandleFireSound(int value);

protected:
    SessionSounds* FindSounds() override;
    void LoadSettings() override;
    void AddListeners() override;

private:
    // Created in the constructor as a child of the controller, which therefore deletes it.
    UIConfig* ui_;
};
