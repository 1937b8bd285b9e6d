#pragma once

#include "platform/device/Microphone.h"

#include <memory>

class QAudioSource;
class QIODevice;

// The computer's default audio input through Qt Multimedia, asked for the recognisers' form.
class DesktopMicrophone final : public Microphone {
    Q_OBJECT

public:
    explicit DesktopMicrophone(QObject* parent = nullptr);
    ~DesktopMicrophone() override;

    bool IsAvailable() const override;
    bool Start() override;
    void Stop() override;
    bool IsRecording() const override { return source_ != nullptr; }

private:
    void Read();
    void Fail(const QString& error);

    std::unique_ptr<QAudioSource> source_;
    QIODevice* stream_ = nullptr;
    QByteArray carry_;
};
