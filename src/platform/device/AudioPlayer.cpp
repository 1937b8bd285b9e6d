/*
 * Plays clips through a subclass's Load, Start and Halt, but decides from its own table of lengths
 * and the frame clock what can play and what still does. A length enters the table only once Load
 * has succeeded, so Play can take the table as its list of loaded clips.
 */
#include "platform/device/AudioPlayer.h"

#include "platform/device/WavFile.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QDebug>
#include <QFile>

namespace {

double Now()
{
    return Runtime::Current().Frames().Now();
}

} // namespace

bool AudioPlayer::Preload(const QString& name, const QString& path)
{
    const std::optional<double> length = WavLength(path);
    if (!length) {
        qCritical().noquote() << QStringLiteral("AudioPlayer: %1 is not a clip that can be played").arg(path);
        return false;
    }
    if (!Load(name, path)) {
        qCritical().noquote() << QStringLiteral("AudioPlayer: %1 could not be loaded").arg(path);
        return false;
    }
    lengths_.insert(name, *length);
    return true;
}

void AudioPlayer::Play(const QString& name)
{
    Stop();
    if (!lengths_.contains(name))
        return;
    current_ = name;
    endsAt_ = Now() + lengths_.value(name);
    Start(name);
    emit started(name);
}

void AudioPlayer::Stop()
{
    // current_ stays set after a clip has run out by the clock, so Halt still reaches the sound
    // system then.
    if (current_.isEmpty())
        return;
    Halt();
    current_.clear();
    endsAt_ = 0.0;
}

bool AudioPlayer::IsPlaying() const
{
    return !current_.isEmpty() && Now() < endsAt_;
}

std::optional<double> AudioPlayer::WavLength(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<WavLayout> layout = WavLayout::Read(file);
    if (!layout)
        return std::nullopt;
    // For example, 16000 bytes at 32000 bytes per second are 0.5 seconds.
    return double(layout->dataSize) / double(layout->bytesPerSecond);
}
