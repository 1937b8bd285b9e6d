// The voice command's delay: from the end of the spoken word in the microphone's stream to the
// recogniser's answer on the main thread. The recording plays in real time on the app's frame loop,
// so the figure holds the delivery in frame-sized chunks, the decoding on its thread and the way
// back, as the summary screen would meet them.
#include "Bench.h"

#include "platform/device/Device.h"
#include "platform/device/FileMicrophone.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Seconds from the end of the utterance to the first result, or none when nothing was heard.
std::optional<double> Latency(Runtime& runtime, const QString& utterance)
{
    auto* microphone = new FileMicrophone(QStringLiteral(QUORVALEN_SPEECH_DIR "/%1.wav").arg(utterance));
    Device& device = runtime.GetDevice();
    device.UseMicrophone(microphone);
    const std::optional<double> length =
        microphone->IsAvailable() ? AudioPlayer::WavLength(microphone->Path()) : std::nullopt;
    if (!length)
        return std::nullopt;
    SpeechRecognizer& recognizer = device.GetSpeechRecognizer();
    std::optional<double> answeredAt;
    FrameLoop& frames = runtime.Frames();
    auto record = [&](const QString&) {
        if (!answeredAt)
            answeredAt = frames.Now();
    };
    const auto finals = QObject::connect(&recognizer, &SpeechRecognizer::finalResult, record);
    const auto partials = QObject::connect(&recognizer, &SpeechRecognizer::partialResult, record);
    const double startedAt = frames.Now();
    recognizer.StartListening(QString());
    QElapsedTimer real;
    real.start();
    while (!answeredAt && real.elapsed() < int(*length * 1000) + 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    recognizer.StopListening();
    QObject::disconnect(finals);
    QObject::disconnect(partials);
    if (!answeredAt)
        return std::nullopt;
    return *answeredAt - (startedAt + *length);
}

} // namespace

QUORVALEN_MEASUREMENT("speech.repeat_latency", [] {
    QTemporaryDir dir;
    Runtime runtime(RuntimeOptions{dir.path()}); // the steady clock, frames on their timer
    if (!runtime.GetDevice().GetSpeechRecognizer().Initialize(QStringLiteral("en-US"))) {
        Bench::Report(QStringLiteral("speech.repeat_latency"), -1, QStringLiteral("ms"));
        return;
    }
    std::vector<double> latencies;
    int missed = 0;
    for (int round = 0; round < 3; ++round) {
        for (const char* utterance : {"repeat-rms", "repeat-slt", "please_repeat-rms", "please_repeat-slt"}) {
            if (const std::optional<double> latency = Latency(runtime, QString::fromLatin1(utterance)))
                latencies.push_back(*latency * 1000.0);
            else
                ++missed;
        }
    }
    std::sort(latencies.begin(), latencies.end());
    const double median = latencies.empty() ? -1 : latencies[latencies.size() / 2];
    const double worst = latencies.empty() ? -1 : latencies.back();
    Bench::Report(QStringLiteral("speech.repeat_latency"), median, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("speech.repeat_latency_max"), worst, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("speech.repeat_missed"), missed, QStringLiteral("count"));
});
