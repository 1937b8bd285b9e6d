/*
 * Binds the controls of the compete panel to the compete part of the user profile. The base class
 * drives it: it asks for the sound set, has the controls loaded, then has the listeners attached.
 * From then on a changed control calls its handler, which writes one field through Apply; the
 * sound handlers also pass a preview to be played after the save.
 */
#include "setup/preferences/CompeteSettingsController.h"

#include "session/audio/AudioManager.h"

using Constants::GunShotSoundType;
using Constants::SoundModeType;

CompeteSettingsController::CompeteSettingsController(QObject* parent)
    : SettingsPanelController(parent),
      ui_(new UIConfig(this))
{
}

// Returned by reference because the handlers assign through it; a copy would lose their changes.
UserProfile::CompeteSettingsContainer& CompeteSettingsController::GetSettings()
{
    return Profile().competeSettings;
}

SessionSounds* CompeteSettingsController::FindSounds()
{
    return AudioManager::Instance()->GetCompeteSounds();
}

// Nothing listens yet, so the notifying setters write and play nothing.
void CompeteSettingsController::LoadSettings()
{
    // A copy is enough here, since loading only reads.
    const auto settings = GetSettings();
    Load(ui_->breakTimeBetweenUsersSingleTarget.data(), settings.breakTimeBetweenUsersSingleTarget);
    Load(ui_->matchCountdownTime.data(), settings.matchCountdownTime);
    Load(ui_->breakTimeBetweenMatches.data(), settings.breakTimeBetweenMatches);
    Load(ui_->gunShotSound.data(), settings.gunShotSound);
    Load(ui_->countdownSound.data(), settings.countdownSound);
    Load(ui_->readySound.data(), settings.readySound);
    Load(ui_->fireSound.data(), settings.fireSound);
}

// Each listener forwards the control's new value to one handler. A new setting needs a line here
// and one in LoadSettings.
void CompeteSettingsController::AddListeners()
{
    Listen(ui_->breakTimeBetweenUsersSingleTarget.data(), &IntDropdown::valueChanged,
           [this](int v) { HandleBreakTimeBetweenUsersSingleTarget(v); });
    Listen(ui_->matchCountdownTime.data(), &IntDropdown::valueChanged, [this](int v) { HandleMatchCountdownTime(v); });
    Listen(ui_->breakTimeBetweenMatches.data(), &IntDropdown::valueChanged,
           [this](int v) { HandleBreakTimeBetweenMatches(v); });
    Listen(ui_->gunShotSound.data(), &GunshotSoundDropdown::valueChanged, [this](int v) { HandleGunshotSound(v); });
    Listen(ui_->countdownSound.data(), &BoolToggleGroup::valueChanged, [this](bool v) { HandleCountdownSound(v); });
    Listen(ui_->readySound.data(), &SoundModeDropdown::valueChanged, [this](int v) { HandleReadySound(v); });
    Listen(ui_->fireSound.data(), &SoundModeDropdown::valueChanged, [this](int v) { HandleFireSound(v); });
}

void CompeteSettingsController::HandleBreakTimeBetweenUsersSingleTarget(int value)
{
    // Capturing by reference is fine because Apply runs the write before it returns. The waiting
    // times pass no preview, so changing them leaves playing sounds alone.
    Apply([&] { GetSettings().breakTimeBetweenUsersSingleTarget = value; });
}

void CompeteSettingsController::HandleMatchCountdownTime(int value)
{
    Apply([&] { GetSettings().matchCountdownTime = value; });
}

void CompeteSettingsController::HandleBreakTimeBetweenMatches(int value)
{
    Apply([&] { GetSettings().breakTimeBetweenMatches = value; });
}

void CompeteSettingsController::HandleGunshotSound(int value)
{
    // The dropdown reports a plain int, which is cast to the enum without a range check, so its
    // values must match the enum's.
    Apply([&] { GetSettings().gunShotSound = GunShotSoundType(value); }, [](SessionSounds& s) { s.PlayShot(); });
}

void CompeteSettingsController::HandleCountdownSound(bool value)
{
    // The preview is requested for both on and off.
    Apply([&] { GetSettings().countdownSound = value; }, [](SessionSounds& s) { s.PlayCountdown(); });
}

void CompeteSettingsController::HandleReadySound(int value)
{
    Apply([&] { GetSettings().readySound = SoundModeType(value); }, [](SessionSounds& s) { s.PlayReady(); });
}

void CompeteSettingsController::HandleFireSound(int value)
{
    Apply([&] { GetSettings().fireSound = SoundModeType(value); }, [](SessionSounds& s) { s.PlayFire(); });
}
