#include "platform/device/AudioPlayer.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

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
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 bytesPerSecond = 0;
    quint16 format = 0;
    // Chunks follow one another, each padded to an even size; "fmt " comes before "data".
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 16)
                return std::nullopt;
            format = qFromLittleEndian<quint16>(fmt.constData());
            bytesPerSecond = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size % 2)
                file.skip(1);
        } else if (chunk.startsWith("data")) {
            // 1: integer samples, 3: floating-point samples.
            if ((format != 1 && format != 3) || bytesPerSecond == 0)
                return std::nullopt;
            const qint64 present = std::min<qint64>(size, file.size() - file.pos());
            return double(present) / double(bytesPerSecond);
        } else {
            const qint64 skip = qint64(size) + size % 2;
            if (file.skip(skip) != skip)
                return std::nullopt;
        }
    }
    return std::nullopt;
}
