#pragma once

#include "platform/device/AudioPlayer.h"

#include <QHash>
#include <QPointer>

class QSoundEffect;

// Plays the clips through Qt Multimedia's sound effects, one loaded and kept per clip.
class DesktopAudioPlayer final : public AudioPlayer {
    Q_OBJECT

public:
    using AudioPlayer::AudioPlayer;
    ~DesktopAudioPlayer() override;

protected:
    bool Load(const QString& name, const QString& path) override;
    void Start(const QString& name) override;
    void Halt() override;

private:
    QHash<QString, QSoundEffect*> effects_;
    QPointer<QSoundEffect> playing_;
};
