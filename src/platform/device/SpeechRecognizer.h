#pragma once

#include <QObject>
#include <QString>

// Speech to text from the device's microphone. Results and errors arrive on the main thread, never
// inside the call that caused them. After StopListening nothing more is reported of that listening.
class SpeechRecognizer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Prepares recognition of a language ("en-US"); false when it cannot be heard here.
    virtual bool Initialize(const QString& languageCode) = 0;
    // Records and recognises until stopped. A prompt is what a phone shows while it listens.
    virtual void StartListening(const QString& prompt) = 0;
    virtual void StopListening() = 0;
    virtual bool IsListening() const = 0;

signals:
    void finalResult(const QString& text);
    void partialResult(const QString& text);
    // Listening has ended: no microphone, the input went away, or recognition failed.
    void error(const QString& text);
};
