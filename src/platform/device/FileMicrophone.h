#pragma once

#include "platform/device/Microphone.h"
#include "platform/runtime/FrameLoop.h"

#include <QByteArray>
#include <QString>

// A microphone that hears a recording instead of the room: the WAV file (16 kHz mono 16-bit) is
// heard from its beginning each time recording starts, then the silence of a quiet room. It plays
// on the frame clock, so a stepped clock hears a word inside a listen window timed on that clock.
// A file that cannot be read is a microphone that is not there.
class FileMicrophone final : public Microphone, private FrameListener {
    Q_OBJECT

public:
    // An empty path hears silence.
    explicit FileMicrophone(const QString& path = {}, QObject* parent = nullptr);
    ~FileMicrophone() override;

    // Hears `path` from now on: at once, from its beginning, when recording, else at each start.
    // False when the file cannot be heard; the microphone is then not there.
    bool Play(const QString& path);
    QString Path() const { return path_; }
    // The reason the file cannot be heard, or empty.
    QString Problem() const { return problem_; }

    bool IsAvailable() const override { return problem_.isEmpty(); }
    bool Start() override;
    void Stop() override;
    bool IsRecording() const override { return recording_; }

private:
    void FrameStep(double deltaTime) override;
    void Rewind();

    QString path_;
    QString problem_;
    QByteArray pcm_;
    bool recording_ = false;
    double startedAt_ = 0.0;
    qint64 handedOut_ = 0; // samples since startedAt_
};
