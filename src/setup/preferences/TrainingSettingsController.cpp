/*
 * Binds the controls of the training panel to the training part of the user profile, including
 * spoken feedback on shot score and time. The base class loads the controls first and attaches the
 * listeners afterwards, so each later change goes through a handler into Apply, which writes and
 * saves it. The feedback previews need a number to play, which comes from two replaceable random
 * functions set up in the constructor.
 */
#include "setup/preferences/TrainingSettingsController.h"

#include "session/audio/AudioManager.h"

#include <QRandomGenerator>

using Constants::GunShotSoundType;
using Constants::SoundModeType;

TrainingSettingsController::TrainingSettingsController(QObject* parent)
    : SettingsPanelController(parent),
      ui_(new UIConfig(this))
{
    // Both ends are included. Qt's bounded leaves out its upper limit, hence the + 1: for 4 and 10
    // it draws from 4 up to but not including 11.
    randomInt = [](int lowest, int highest) { return int(QRandomGenerator::global()->bounded(lowest, highest + 1)); };
    randomFloat = [](float lowest, float highest) {
        // Scales a 32-bit draw to 0 through 1, both reachable. For the range 0 to 9, a unit of 0.5
        // gives 4.5.
        const double unit = double(QRandomGenerator::global()->generate()) / double(UINT32_MAX);
        return float(lowest + (highest - lowest) * unit);
    };
}

// A reference into the profile, so the handlers' assignments are what SaveSettings writes.
UserProfile::TrainingSettingsContainer& TrainingSettingsController::GetSettings()
{
    return Profile().trainingSettings;
}

SessionSounds* TrainingSettingsController::FindSounds()
{
    return AudioManager::Instance()->GetTrainingSounds();
}

// Nothing listens yet, so the notifying setters write and play nothing.
void TrainingSettingsController::LoadSettings()
{
    const auto settings = GetSettings();
    Load(ui_->countdown.data(), settings.countdownTimer);
    Load(ui_->gunShotSound.data(), settings.gunShotSound);
    Load(ui_->countdownSound.data(), settings.countdownSound);
    Load(ui_->readySound.data(), settings.readySound);
    Load(ui_->fireSound.data(), settings.fireSound);
    Load(ui_->shotScoreAudioFeedback.data(), settings.shotScoreAudioFeedback);
    Load(ui_->shotTimeAudioFeedback.data(), settings.shotTimeAudioFeedback);
}

// A control the screen lacks is logged by Listen and the others still work.
void TrainingSettingsController::AddListeners()
{
    Listen(ui_->countdown.data(), &IntDropdown::valueChanged, [this](int v) { HandleCountdown(v); });
    Listen(ui_->gunShotSound.data(), &GunshotSoundDropdown::valueChanged, [this](int v) { HandleGunshotSound(v); });
    Listen(ui_->countdownSound.data(), &BoolToggleGroup::valueChanged, [this](bool v) { HandleCountdownSound(v); });
    Listen(ui_->readySound.data(), &SoundModeDropdown::valueChanged, [this](int v) { HandleReadySound(v); });
    Listen(ui_->fireSound.data(), &SoundModeDropdown::valueChanged, [this](int v) { HandleFireSound(v); });
    Listen(ui_->shotScoreAudioFeedback.data(), &BoolToggleGroup::valueChanged,
           [this](bool v) { HandleShotScoreFeedback(v); });
    Listen(ui_->shotTimeAudioFeedback.data(), &BoolToggleGroup::valueChanged,
           [this](bool v) { HandleShotTimeFeedback(v); });
}

void TrainingSettingsController::HandleCountdown(int value)
{
    // No preview: the countdown length is saved silently.
    Apply([&] { GetSettings().countdownTimer = value; });
}

void TrainingSettingsController::HandleGunshotSound(int value)
{
    Apply([&] { GetSettings().gunShotSound = GunShotSoundType(value); }, [](SessionSounds& s) { s.PlayShot(); });
}

void TrainingSettingsController::HandleCountdownSound(bool value)
{
    Apply([&] { GetSettings().countdownSound = value; }, [](SessionSounds& s) { s.PlayCountdown(); });
}

void TrainingSettingsController::HandleReadySound(int value)
{
    Apply([&] { GetSettings().readySound = SoundModeType(value); }, [](SessionSounds& s) { s.PlayReady(); });
}

void TrainingSettingsController::HandleFireSound(int value)
{
    Apply([&] { GetSettings().fireSound = SoundModeType(value); }, [](SessionSounds& s) { s.PlayFire(); });
}

void TrainingSettingsController::HandleShotScoreFeedback(bool value)
{
    Apply([&] { GetSettings().shotScoreAudioFeedback = value; },
          [this](SessionSounds& s) { s.PlayScore(randomInt(4, 10)); });
}

void TrainingSettingsController::HandleShotTimeFeedback(bool value)
{
    Apply([&] { GetSettings().shotTimeAudioFeedback = value; },
          [this](SessionSounds& s) { s.PlayTime(randomFloat(0.0f, 9.0f)); });
}
