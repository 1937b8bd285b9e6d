/*
 * Passes the device recogniser's results on as this component's own signals while it is enabled.
 * Awake tries the language, the recogniser and the microphone permission in that order; OnEnable
 * connects the handlers only if init and permissionGranted both hold by then. OnDisable and the
 * destructor disconnect them and end a recording that is still running.
 */
#include "session/summary/TrainingRepeat.h"

#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "ui/glue/AndroidPermissionManager.h"

#include <QLocale>
#include <QPointer>

namespace {

const QString kRecordAudio = QStringLiteral("android.permission.RECORD_AUDIO");

SpeechRecognizer& Recognizer()
{
    return Runtime::Current().GetDevice().GetSpeechRecognizer();
}

} // namespace

TrainingRepeat::TrainingRepeat(QObject* parent) : Component(parent) {}

TrainingRepeat::~TrainingRepeat()
{
    Detach();
    Release();
}

void TrainingRepeat::Awake()
{
    // Only the language is compared, not the region, so "en-GB" passes as well as "en-US"; the
    // recogniser is set up with LANG_CODE in either case.
    if (QLocale(Runtime::Current().Text().Language()).language() != QLocale::English) {
        SetPermissionGranted(false);
        emit speechUnavailable();
        return;
    }
    // A recogniser that cannot hear the language is as unusable as a refused microphone.
    if (!Recognizer().Initialize(LANG_CODE)) {
        emit speechUnavailable();
        return;
    }
    // The answer may come after this component is destroyed, and the QPointer is null by then.
    QPointer<TrainingRepeat> self(this);
    AndroidPermissionManager::Instance().GetPermission(kRecordAudio, [self](bool granted) {
        if (!self)
            return;
        self->SetPermissionGranted(granted);
        if (!granted)
            emit self->speechUnavailable();
    });
    // Set whether or not the permission is granted, so init alone does not mean that recording is
    // allowed. That is why OnEnable, StartListening and StopListening test both flags.
    init = true;
    emit initChanged();
}

void TrainingRepeat::SetPermissionGranted(bool granted)
{
    if (permissionGranted == granted)
        return;
    permissionGranted = granted;
    emit permissionGrantedChanged();
}

void TrainingRepeat::OnEnable()
{
    if (init && permissionGranted)
        Attach();
}

void TrainingRepeat::OnDisable()
{
    Detach();
    Release();
}

void TrainingRepeat::Attach()
{
    SpeechRecognizer& recognizer = Recognizer();
    handlers = {
        connect(&recognizer, &SpeechRecognizer::finalResult, this, &TrainingRepeat::speechResult),
        connect(&recognizer, &SpeechRecognizer::partialResult, this, &TrainingRepeat::partialSpeechResult),
        // The error's text says nothing the screen shows.
        connect(&recognizer, &SpeechRecognizer::error, this,
                [this] {
                    // With the flag down, a later Release does not stop the recogniser again.
                    recording = false;
                    emit speechUnavailable();
                }),
    };
}

void TrainingRepeat::Detach()
{
    // Disconnecting by handle cuts only the connections made in Attach and needs no access to the
    // recogniser, so it also works once the runtime is gone.
    for (const QMetaObject::Connection& handler : handlers)
        disconnect(handler);
    handlers.clear();
}

void TrainingRepeat::StartListening()
{
    if (!init || !permissionGranted)
        return;
    qInfo().noquote() << "Vosk: Start Listening";
    recording = true;
    Recognizer().StartListening(QString());
}

void TrainingRepeat::StopListening()
{
    if (!init || !permissionGranted)
        return;
    qInfo().noquote() << "Vosk: Stop Listening";
    recording = false;
    Recognizer().StopListening();
}

void TrainingRepeat::Release()
{
    // The destructor can run after the runtime has ended, and Recognizer() goes through
    // Runtime::Current(), so existence is tested first.
    if (!recording || !Runtime::Exists())
        return;
    recording = false;
    Recognizer().StopListening();
}
