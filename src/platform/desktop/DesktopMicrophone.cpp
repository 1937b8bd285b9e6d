/*
 * Records 16-bit mono sound and passes it on as whole samples. Start opens the default input and
 * connects its stream to Read, which emits the data as it arrives. An error during recording goes
 * through Fail, which stops before it reports.
 */
#include "platform/desktop/DesktopMicrophone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDebug>
#include <QMediaDevices>

DesktopMicrophone::DesktopMicrophone(QObject* parent) : Microphone(parent) {}

DesktopMicrophone::~DesktopMicrophone()
{
    Stop();
}

bool DesktopMicrophone::IsAvailable() const
{
    return !QMediaDevices::defaultAudioInput().isNull();
}

bool DesktopMicrophone::Start()
{
    // Starting while already recording succeeds and keeps the running source.
    if (source_)
        return true;
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!input.isFormatSupported(format)) {
        qWarning().noquote() << "Microphone:" << input.description() << "cannot record 16 kHz mono";
        return false;
    }
    source_ = std::make_unique<QAudioSource>(input, format);
    stream_ = source_->start();
    if (!stream_ || source_->error() != QAudio::NoError) {
        qWarning().noquote() << "Microphone:" << input.description() << "did not start";
        source_.reset();
        stream_ = nullptr;
        return false;
    }
    connect(stream_, &QIODevice::readyRead, this, &DesktopMicrophone::Read);
    connect(source_.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        // Stopping without an error is not reported as a failure.
        if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError)
            Fail(QStringLiteral("the audio input stopped"));
    });
    return true;
}

void DesktopMicrophone::Stop()
{
    if (!source_)
        return;
    // Taken out first: stopping reports a state change, which must not count as a failure.
    std::unique_ptr<QAudioSource> source = std::move(source_);
    // The stream belongs to the source, so the pointer must not outlive it.
    stream_ = nullptr;
    carry_.clear();
    source->disconnect(this);
    source->stop();
}

void DesktopMicrophone::Read()
{
    if (!stream_)
        return;
    // A read may end inside a sample; its first byte waits for the next read.
    QByteArray pcm = carry_ + stream_->readAll();
    carry_.clear();
    // Of 641 bytes, 640 are emitted as 320 samples and the last is put before the next read;
    // without this all later samples would be shifted by a byte.
    if (pcm.size() % 2) {
        carry_ = pcm.right(1);
        pcm.chop(1);
    }
    if (!pcm.isEmpty())
        emit samples(pcm);
}

void DesktopMicrophone::Fail(const QString& error)
{
    // Stopped first, so that a listener to the signal finds IsRecording false and may call Start
    // again.
    Stop();
    emit failed(error);
}
