/*
 * Hands out a recording in chunks measured by the frame clock. Start subscribes to the frame loop,
 * each FrameStep emits the samples that have come due, and Stop unsubscribes.
 */
#include "platform/device/FileMicrophone.h"

#include "platform/device/WavFile.h"
#include "platform/runtime/Runtime.h"

#include <QFile>

#include <algorithm>
#include <cmath>

FileMicrophone::FileMicrophone(const QString& path, QObject* parent) : Microphone(parent)
{
    Play(path);
}

FileMicrophone::~FileMicrophone()
{
    Stop();
}

bool FileMicrophone::Play(const QString& path)
{
    path_ = path;
    problem_.clear();
    pcm_.clear();
    if (!path.isEmpty()) {
        QFile file(path);
        const std::optional<WavLayout> layout =
            file.open(QIODevice::ReadOnly) ? WavLayout::Read(file) : std::optional<WavLayout>();
        // Format 1 is uncompressed PCM. An odd data size is rounded down to whole two-byte
        // samples, 5 bytes to 4.
        if (!layout || layout->format != 1 || layout->channels != 1 || layout->bitsPerSample != 16 ||
            layout->sampleRate != quint32(SampleRate))
            problem_ = QStringLiteral("%1 is not a 16 kHz mono 16-bit WAV file that can be read").arg(path);
        else
            pcm_ = file.read(layout->dataSize & ~qint64(1));
    }
    if (!problem_.isEmpty()) {
        const bool wasRecording = recording_;
        Stop();
        if (wasRecording)
            emit failed(problem_);
        return false;
    }
    if (recording_)
        Rewind();
    return true;
}

bool FileMicrophone::Start()
{
    if (!IsAvailable())
        return false;
    if (recording_)
        return true;
    recording_ = true;
    Rewind();
    Runtime::Current().Frames().Subscribe(this);
    return true;
}

void FileMicrophone::Stop()
{
    if (!recording_)
        return;
    recording_ = false;
    // The microphone may be destroyed after the runtime, when there is no loop left to leave.
    if (Runtime::Exists())
        Runtime::Current().Frames().Unsubscribe(this);
}

void FileMicrophone::Rewind()
{
    startedAt_ = Runtime::Current().Frames().Now();
    handedOut_ = 0;
}

void FileMicrophone::FrameStep(double)
{
    if (!recording_)
        return;
    const double elapsed = Runtime::Current().Frames().Now() - startedAt_;
    // Counted from the start, not per frame, so rounding does not add up: frames at 1/60 and 2/60
    // s make 266 and 533 samples due, hence chunks of 266 and 267.
    const qint64 due = qint64(std::floor(elapsed * SampleRate));
    if (due <= handedOut_)
        return;
    const qint64 recorded = pcm_.size() / 2;
    // Zeros are silence, so only the recorded part needs copying: with 500 samples recorded, the
    // second of those chunks holds 234 of them and 33 of silence.
    QByteArray chunk(qsizetype((due - handedOut_) * 2), '\0');
    if (handedOut_ < recorded) {
        const qint64 fromFile = std::min(due, recorded) - handedOut_;
        std::copy_n(pcm_.constData() + handedOut_ * 2, fromFile * 2, chunk.data());
    }
    // Set before emitting, because a slot may call Play, whose Rewind must not be overwritten.
    handedOut_ = due;
    emit samples(chunk);
}
