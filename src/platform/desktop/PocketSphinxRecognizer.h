#pragma once

#include "platform/desktop/KeywordSpotter.h"
#include "platform/device/SpeechRecognizer.h"

#include <QPointer>
#include <QThread>

#include <optional>

class Device;
class Microphone;

// Hears the one voice command of the app, "repeat", by keyword spotting: decoding runs on a thread
// of its own, fed from the device's microphone, and what it hears comes back to the main thread.
// Spotting has no partial stage: each hearing of the command is one final result. Only the US
// English model is installed, so only "en-US" initialises.
class PocketSphinxRecognizer final : public SpeechRecognizer {
    Q_OBJECT

public:
    // Keyword spotting's threshold: found by trial to hear several voices and to take neither "ready"
    // nor "complete" for the command; far lower thresholds take "ready" for it.
    static constexpr double Threshold = 1e-5;

    // The command in the installed US English model; none when the model is not installed.
    static std::optional<KeywordSpotter::Model> EnglishModel();

    explicit PocketSphinxRecognizer(Device& device, QObject* parent = nullptr);
    ~PocketSphinxRecognizer() override;

    bool Initialize(const QString& languageCode) override;
    void StartListening(const QString& prompt) override;
    void StopListening() override;
    bool IsListening() const override { return listening_ != 0; }

private:
    // Ends the listening and reports why.
    void Fail(const QString& error);
    // An error, after the call that ran into it.
    void Report(const QString& error);

    Device& device_;
    QThread thread_;
    KeywordSpotter* spotter_ = nullptr; // lives on thread_
    QPointer<Microphone> microphone_;
    QList<QMetaObject::Connection> microphoneWatch_;
    quint64 listening_ = 0; // the current listening's number, 0 while not listening
    quint64 lastListening_ = 0;
};
