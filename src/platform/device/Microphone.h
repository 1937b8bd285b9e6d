#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The audio source of voice commands. While it records it hands out chunks of 16 kHz mono signed
// 16-bit little-endian samples, the form speech recognisers listen to, on the main thread.
class Microphone : public QObject {
    Q_OBJECT

public:
    static constexpr int SampleRate = 16000;

    using QObject::QObject;

    // Whether there is anything to record from.
    virtual bool IsAvailable() const = 0;
    // Starts recording; false, with nothing started, when there is no input to record from.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRecording() const = 0;

signals:
    void samples(const QByteArray& pcm);
    // Recording ended by itself: the input went away or broke.
    void failed(const QString& error);
};
