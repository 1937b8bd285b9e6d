/*
 * Passes microphone chunks from the main thread to a keyword spotter on a worker thread and turns
 * its answers into results and errors. Each listening gets its own number, which goes out with
 * Begin, Feed and End and comes back with each answer, so a late answer to an ended listening is
 * dropped. Until Initialize has succeeded there is no spotter, and StartListening only reports an
 * error.
 */
#include "platform/desktop/PocketSphinxRecognizer.h"

#include "platform/desktop/KeywordSpotter.h"
#include "platform/device/Device.h"
#include "platform/device/Microphone.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

const QString kLanguage = QStringLiteral("en-US");
const QString kCommand = QStringLiteral("repeat");

} // namespace

std::optional<KeywordSpotter::Model> PocketSphinxRecognizer::EnglishModel()
{
    const QDir models(QStringLiteral(POCKETSPHINX_MODEL_DIR "/en-us"));
    KeywordSpotter::Model model{models.filePath(QStringLiteral("en-us")),
                                models.filePath(QStringLiteral("cmudict-en-us.dict")), kCommand, Threshold};
    // Checked here so that a missing model makes Initialize return false before a spotter or a
    // running thread exists.
    if (!QFileInfo(model.acousticModel).isDir() || !QFileInfo(model.dictionary).isFile()) {
        qWarning().noquote() << "Speech: the US English model is not installed in" << models.path();
        return std::nullopt;
    }
    return model;
}

PocketSphinxRecognizer::PocketSphinxRecognizer(Device& device, QObject* parent)
    : SpeechRecognizer(parent),
      device_(device)
{
    thread_.setObjectName(QStringLiteral("Speech"));
}

PocketSphinxRecognizer::~PocketSphinxRecognizer()
{
    // The order matters: the microphone is let go first, then the thread must have finished before
    // the spotter living on it can be deleted from this one.
    StopListening();
    thread_.quit();
    thread_.wait();
    delete spotter_;
}

bool PocketSphinxRecognizer::Initialize(const QString& languageCode)
{
    // compare() gives 0 for equal texts, so the branch is taken on a mismatch: "en_us" becomes
    // "en-us" and passes, "en" is refused.
    if (QString(languageCode).replace(QLatin1Char('_'), QLatin1Char('-')).compare(kLanguage, Qt::CaseInsensitive)) {
        qWarning().noquote() << "Speech: no model for the language" << languageCode;
        return false;
    }
    // A second call must not make another spotter or start the thread again.
    if (spotter_)
        return true;
    std::optional<KeywordSpotter::Model> model = EnglishModel();
    if (!model)
        return false;
    spotter_ = new KeywordSpotter(std::move(*model));
    spotter_->moveToThread(&thread_);
    // Queued by their crossing of threads; a listening that has ended is no longer heard.
    connect(spotter_, &KeywordSpotter::spotted, this, [this](quint64 listening, const QString& phrase) {
        // The test for 0 matters while idle, when listening_ is 0 too and an answer numbered 0
        // would match.
        if (listening != 0 && listening == listening_)
            emit finalResult(phrase);
    });
    connect(spotter_, &KeywordSpotter::failed, this, [this](quint64 listening, const QString& error) {
        if (listening != 0 && listening == listening_)
            Fail(error);
    });
    thread_.start();
    // Prepare runs on the worker, so true does not yet mean that it succeeded; a failure can only
    // come through the failed signal.
    QMetaObject::invokeMethod(spotter_, [spotter = spotter_] { spotter->Prepare(); });
    return true;
}

void PocketSphinxRecognizer::StartListening(const QString& prompt)
{
    Q_UNUSED(prompt) // nothing is shown on the desktop while it listens
    if (listening_ != 0)
        return;
    if (!spotter_) {
        Report(QStringLiteral("speech recognition was not initialised"));
        return;
    }
    Microphone* microphone = device_.microphone;
    // Started before a number is taken, so a failed start leaves IsListening() false.
    if (!microphone || !microphone->Start()) {
        Report(QStringLiteral("no microphone"));
        return;
    }
    // Numbers begin at 1 and are not reset by stopping, so 0 stays free to mean idle.
    const quint64 listening = listening_ = ++lastListening_;
    microphone_ = microphone;
    microphoneWatch_ = {
        connect(microphone, &Microphone::samples, this,
                [spotter = spotter_, listening](const QByteArray& pcm) {
                    // The chunk and its listening's number are captured by value, since the call
                    // runs later on the other thread.
                    QMetaObject::invokeMethod(spotter, [spotter, listening, pcm] { spotter->Feed(listening, pcm); });
                }),
        connect(microphone, &Microphone::failed, this, [this](const QString& error) { Fail(error); }),
        connect(microphone, &QObject::destroyed, this, [this] { Fail(QStringLiteral("the microphone went away")); }),
    };
    QMetaObject::invokeMethod(spotter_, [spotter = spotter_, listening] { spotter->Begin(listening); });
}

void PocketSphinxRecognizer::StopListening()
{
    if (listening_ == 0)
        return;
    const quint64 listening = listening_;
    listening_ = 0;
    for (const QMetaObject::Connection& c : microphoneWatch_)
        disconnect(c);
    microphoneWatch_.clear();
    // Null when the microphone is being destroyed: QPointer is cleared before destroyed() is
    // emitted.
    if (microphone_)
        microphone_->Stop();
    microphone_.clear();
    QMetaObject::invokeMethod(spotter_, [spotter = spotter_, listening] { spotter->End(listening); });
}

void PocketSphinxRecognizer::Fail(const QString& error)
{
    if (listening_ == 0)
        return;
    // Stopped before reporting, so a slot on the error finds the recogniser idle and can start it
    // again.
    StopListening();
    Report(error);
}

void PocketSphinxRecognizer::Report(const QString& error)
{
    qWarning().noquote() << "Speech:" << error;
    QTimer::singleShot(0, this, [this, error] { emit this->error(error); });
}
