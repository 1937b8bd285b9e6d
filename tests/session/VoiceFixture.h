#pragma once

#include "TestRuntime.h"
#include "platform/device/Device.h"
#include "platform/device/FileMicrophone.h"
#include "platform/device/WavFile.h"
#include "platform/log/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <functional>

// An utterance made at build time, by its words and voice ("please_repeat-slt").
inline QString Utterance(const QString& name)
{
    return QStringLiteral(QUORVALEN_SPEECH_DIR "/%1.wav").arg(name);
}

// The 16-bit samples of an utterance.
inline QByteArray UtteranceSamples(const QString& name)
{
    QFile file(Utterance(name));
    const std::optional<WavLayout> layout =
        file.open(QIODevice::ReadOnly) ? WavLayout::Read(file) : std::optional<WavLayout>();
    return layout ? file.read(layout->dataSize) : QByteArray();
}

// Lets the recogniser's thread answer: events are processed until `condition` holds, for at most
// a generous bound of real time. A bound, not a timing: the answer is expected long before it.
inline bool AwaitAnswer(const std::function<bool()>& condition)
{
    QElapsedTimer real;
    real.start();
    while (!condition()) {
        if (real.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The log lines written while it lives.
class LogLines {
public:
    LogLines()
    {
        id_ = Log::AddObserver([this](QtMsgType, const QString& line) { lines << line; });
    }
    ~LogLines() { Log::RemoveObserver(id_); }
    bool Has(const QString& line) const { return lines.contains(line); }
    QStringList lines;

private:
    int id_ = 0;
};

// A test runtime whose microphone hears `utterance` (or silence for an empty name, or nothing at
// all for a file that is not there).
struct VoiceRuntime : TestRuntime {
    explicit VoiceRuntime(const QString& utterance = {})
    {
        microphone = new FileMicrophone(utterance.isEmpty() ? QString() : Utterance(utterance));
        runtime().GetDevice().UseMicrophone(microphone);
    }
    Device& device() { return runtime().GetDevice(); }
    FileMicrophone* microphone = nullptr;
};
