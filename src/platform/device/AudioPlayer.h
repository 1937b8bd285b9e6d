#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// The one player of the app's short sounds. Clips are preloaded by name, so that playing one costs
// nothing in the frame that asks for it, and they play one at a time: a new clip cuts the one that
// plays. A clip ends by its length on the frame clock, not when the sound system says so: with no
// audio output the system reports a clip as playing for ever, and whatever waits for silence (a run
// waiting to call READY) would wait with it.
class AudioPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Loads a PCM WAV clip, a file or a resource path, under `name`; false, with an error logged,
    // when it is no such clip.
    bool Preload(const QString& name, const QString& path);
    bool HasClip(const QString& name) const { return lengths_.contains(name); }
    // Seconds; 0 for a clip that is not loaded.
    double Length(const QString& name) const { return lengths_.value(name, 0.0); }

    // Stops what plays, then starts the clip. A clip that is not loaded plays as nothing.
    void Play(const QString& name);
    void Stop();
    bool IsPlaying() const;
    // The clip playing, or empty.
    QString Current() const { return IsPlaying() ? current_ : QString(); }

    // The seconds of sound in a PCM WAV file; none when the file is not one.
    static std::optional<double> WavLength(const QString& path);

signals:
    // A clip was handed to the sound system.
    void started(const QString& name);

protected:
    virtual bool Load(const QString& name, const QString& path) = 0;
    virtual void Start(const QString& name) = 0;
    virtual void Halt() = 0;

private:
    QHash<QString, double> lengths_;
    QString current_;
    double endsAt_ = 0.0;
};
