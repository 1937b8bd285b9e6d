/*
 * Start loads the current training from the data hub, fills the display fields and asks for the
 * firearm's name and the picture, which are handed back through callbacks. Meanwhile Update waits
 * for the end clip to finish and then opens a timed listening window, in which a recognised word
 * can start the run again. Two flags, `leaving` and `repeating`, decide the way out: whichever is
 * set first blocks the other. Leaving stops sound and listening, then hands the run, its results
 * and the post to the screen through signals.
 */
#include "session/summary/TrainingHistoryManager.h"

#include "data/hub/DataManager.h"
#include "data/runs/TrainingSession.h"
#include "data/storage/StorageManager.h"
#include "data/text/StringConversions.h"
#include "platform/async/Then.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"
#include "session/engine/CalibrationStarter.h"
#include "session/summary/MedalsController.h"

#include <QDebug>

namespace {

void StopAllSound()
{
    if (auto* audio = AudioManager::Instance())
        audio->StopAll();
}

} // namespace

TrainingHistoryManager::TrainingHistoryManager(QObject* parent) : Component(parent)
{
    // Update has to run on each frame, since it is what notices the end of the clip and opens the
    // listening window.
    SetReceivesUpdates(true);
}

TrainingHistoryManager::~TrainingHistoryManager() = default;

// The result on display, or null before a training is loaded and when it has no result at the
// index. With no details the test is 0 < 0, so nothing is read.
ResultPointer TrainingHistoryManager::Shown() const
{
    if (!trainingSession)
        return nullptr;
    const auto& details = trainingSession->GetSessionDetails();
    return sessionDetailsIndex < int(details.size()) ? details[size_t(sessionDetailsIndex)] : nullptr;
}

// Without a result the variant is invalid rather than one that wraps a null pointer.
QVariant TrainingHistoryManager::ShownResult() const
{
    const ResultPointer result = Shown();
    return result ? QVariant::fromValue(result) : QVariant();
}

void TrainingHistoryManager::Start()
{
    // Left before its first frame, by a quick tap on "repeat": the training current now is the next
    // run, which this summary must neither read nor sound over.
    if (repeating || leaving)
        return;
    if (listeningEnabled) {
        // Sounds left over from the run are stopped first, so the queue Update watches holds the
        // end clip and not older ones.
        StopAllSound();
        if (auto* audio = AudioManager::Instance())
            audio->GetTrainingSounds()->PlayEndOfSessionClip();
        // From here Update takes over: it opens the listening window once the queue is empty.
        playing = true;
        listening = false;
        emit listeningChanged();
    }
    auto* hub = DataManager::Instance();
    trainingSession = hub->GetCurrentTraining();
    if (!trainingSession) {
        qCritical().noquote() << QStringLiteral("Did not load history training");
        return;
    }
    userSession = trainingSession->GetUserSession();
    if (!userSession) {
        qCritical().noquote() << QStringLiteral("Did not load history");
        return;
    }
    guest_ = hub->IsGuest();
    drill_ = userSession->drill.value_or(QString());
    target_ = StringConversions::ToString(userSession->target);
    gameMode_ = StringConversions::ToString(userSession->gameMode);
    lighting_ = StringConversions::GetLightingString(*userSession);
    sessionType_ = Localisation::Text(userSession->sessionType == Constants::SessionType::Shot ? "SUMMARY.TYPE_SHOT"
                                                                                               : "SUMMARY.TYPE_TIME");
    shotTimer_ = userSession->shotTimer.ToString();
    range_ = QString::number(userSession->distanceUpperBound);
    templateLabel_ = userSession->name;
    // The count matters only for a multi-session run. One with a count of 1 is still labelled as a
    // single session.
    const int count = userSession->multiSession ? userSession->multiSessionCount : 1;
    session_ = count > 1
                   ? Localisation::Format(Localisation::Text("SUMMARY.SESSIONS_FORMAT"),
                                          {QString::number(count), QString::number(userSession->multiSessionBreak)})
                   : Localisation::Text("SUMMARY.SINGLE_SESSION");
    // This text stands until the lookup below finds a firearm with a name, and stays if it finds
    // none.
    firearm_ = Localisation::Text(noFirearmText);
    postName_ = userSession->postName;
    submitEnabled_ = !postName_.trimmed().isEmpty();
    emit fieldsChanged();
    if (userSession->firearmID && hub->Firearms)
        hub->Firearms->Get(*userSession->firearmID, this, [this](const std::shared_ptr<::Firearm>& found) {
            // The answer may come after the summary was disabled; it is then dropped.
            if (!IsActive())
                return;
            if (found && !found->name.isEmpty())
                firearm_ = found->name;
            emit fieldsChanged();
        });

    const ResultPointer shown = Shown();
    // An address of nothing but spaces counts as no picture.
    if (shown && shown->imageURL && !shown->imageURL->trimmed().isEmpty())
        StorageManager::Instance()->GetPicture(*shown->imageURL, this, [this](const QImage& picture) {
            if (picture.isNull())
                qCritical().noquote() << QStringLiteral("Loaded a null image!");
            ShowPicture(picture);
        });
    else
        qCritical().noquote() << QStringLiteral("No image to load!");

    if (medalsController)
        medalsController->SetMedals(userSession, trainingSession->GetRecords());
}

void TrainingHistoryManager::OnEnable()
{
    if (auto* hub = DataManager::Instance())
        if (const auto profile = hub->UserData_Value())
            SetVisibility(int(profile->defaultPostVisibility));
}

void TrainingHistoryManager::OnDisable()
{
    StopAllSound();
    StopListening();
}

void TrainingHistoryManager::ShowPicture(const QImage& picture)
{
    sessionImage_ = picture;
    emit imageChanged();
}

// With three options, 7 becomes 2 and -1 becomes 0. An unchanged value returns before the signal,
// so a control bound to the property isn't notified for nothing.
void TrainingHistoryManager::SetVisibility(int value)
{
    const int clamped = std::clamp(value, 0, int(visibilityDropdownOptions.size()) - 1);
    if (clamped == visibility_)
        return;
    visibility_ = clamped;
    emit fieldsChanged();
}

// Unlike ValidateName, this also writes the name into the run.
void TrainingHistoryManager::EndEditName(const QString& newName)
{
    postName_ = newName;
    if (userSession)
        userSession->postName = newName;
    ValidateName(newName);
}

// Keeps the name here and allows submitting once it has a character other than white space. The
// run gets the name later, from EndEditName or on leaving.
void TrainingHistoryManager::ValidateName(const QString& value)
{
    postName_ = value;
    submitEnabled_ = !value.trimmed().isEmpty();
    emit fieldsChanged();
}

void TrainingHistoryManager::Update(double)
{
    if (!playing)
        return;
    auto* audio = AudioManager::Instance();
    // Without an audio manager there is nothing to wait for, and listening opens at once.
    if (audio && !audio->IsQueueEmpty())
        return;
    // Cleared before SetListening, so its one signal reports both flags, and the next frame does
    // not open a second window.
    playing = false;
    SetListening(true);
    emit startListening();
    StartRoutine(ListenWindow());
}

// Closes the window when its time is up. StopListening ends this routine early and then sends the
// stop signal itself.
Routine TrainingHistoryManager::ListenWindow()
{
    co_await WaitForSeconds{double(speechWaitTime)};
    SetListening(false);
    emit stopListening();
}

void TrainingHistoryManager::SetListening(bool value)
{
    listening = value;
    emit listeningChanged();
}

void TrainingHistoryManager::StartListening()
{
    // A window already open keeps its own end time; a second call neither extends it nor starts
    // another routine.
    if (!listeningEnabled || listening)
        return;
    SetListening(true);
    emit startListening();
    StartRoutine(ListenWindow());
}

void TrainingHistoryManager::StopListening()
{
    // The pending ListenWindow goes first, or it would later announce a second stop, or cut short
    // a newer window. Other routines of this component end here too.
    StopAllRoutines();
    if (listening) {
        SetListening(false);
        emit stopListening();
    }
}

void TrainingHistoryManager::OnSpeechResult(const QString& speech)
{
    qInfo().noquote() << QStringLiteral("Vosk: Speech Result: ") + speech;
    if (speech.isEmpty())
        return;
    // Whole words are compared: "please repeat" matches on its second word, "repeated" does not.
    const QStringList words = speech.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words)
        if (word == QStringLiteral("REPEAT"))
            RepeatTheTraining();
}

void TrainingHistoryManager::OnPartialSpeechResult(const QString& speech)
{
    qInfo().noquote() << QStringLiteral("Vosk: Partial Speech Result: ") + speech;
    // A partial result must be the single word: "repeat please" does nothing here and has to wait
    // for the final result.
    if (!speech.isEmpty() && speech.toUpper() == QStringLiteral("REPEAT"))
        RepeatTheTraining();
}

void TrainingHistoryManager::RepeatTheTraining()
{
    // The recogniser may report the word several times, finally and partly: one new run.
    if (repeating || leaving)
        return;
    auto* hub = DataManager::Instance();
    const auto current = hub ? hub->GetCurrentTraining() : nullptr;
    // Leaving here keeps `repeating` false, so a later attempt can still succeed.
    if (!calibrationStarter || !current || !current->GetTemplate())
        return;
    // Set before the starter runs, so further reports of the word, a press on leave, or a Start
    // still to come return at once.
    repeating = true;
    StopListening();
    calibrationStarter->StartFromTemplate(current->GetTemplate());
}

void TrainingHistoryManager::DisableListening()
{
    StopAllSound();
    // With this cleared, the silence just made does not lead Update to open the window.
    playing = false;
    listening = false;
    listeningEnabled = false;
    emit listeningChanged();
}

void TrainingHistoryManager::DoTransitionToNextScreen(bool publish)
{
    // Leaving acts once, however often it is pressed.
    if (leaving || repeating)
        return;
    leaving = true;
    emit leavingChanged();
    // Stopping the sound could empty the queue, which Update would otherwise take as the end of
    // the clip and start listening.
    playing = false;
    StopAllSound();
    StopListening();
    // ValidateName may have changed the name without writing it to the run.
    if (userSession)
        userSession->postName = postName_;
    const ResultPointer shown = Shown();
    // The stored picture is the default; a replacement that was uploaded takes precedence.
    QString address = shown && shown->imageURL ? *shown->imageURL : QString();
    if (!overrideUrl.isEmpty())
        address = overrideUrl;
    // A guest has no feed to post to.
    if (publish && !guest_ && userSession)
        emit publishPost(QVariant::fromValue(userSession), postName_, address, visibility_);
    QVariantList results;
    if (trainingSession)
        for (const auto& result : trainingSession->GetSessionDetails())
            results << QVariant::fromValue(result);
    // Sent with or without a post, and after it. If no run was loaded, the session is an invalid
    // variant and the list is empty.
    emit showResults(userSession ? QVariant::fromValue(userSession) : QVariant(), results, true);
}

void TrainingHistoryManager::UploadReplacementImage()
{
    Gallery* gallery = Runtime::Current().GetDevice().GetGallery();
    if (!gallery || isUploading)
        return;
    Then(gallery->PickImage(QStringLiteral("image/*"), QString()), this, [this](const std::optional<QString>& path) {
        // No path means nothing was picked, which is not reported as an error.
        if (!path || path->isEmpty())
            return;
        qInfo().noquote() << QStringLiteral("Picked ") + *path;
        const ImageExtensions::LoadedPicture loaded = ImageExtensions::LoadSquarePicture(*path, overrideImageSize);
        if (loaded.picture.isNull()) {
            emit uploadRefused(Localisation::Text(loaded.error));
            return;
        }
        const ResultPointer shown = Shown();
        if (!shown)
            return;
        // The returns above come before this flag and `uploadStart`, so they owe no `uploadEnd`.
        isUploading = true;
        emit uploadChanged();
        emit uploadStart();
        // What the post carries should the upload fail.
        const QImage before = sessionImage_;
        ShowPicture(loaded.picture);
        // The suffix keeps the replacement apart from the result's own ID: "r1" is stored as
        // "r1_override".
        StorageManager::Instance()->StorePicture(
            loaded.picture, shown->ID() + QStringLiteral("_override"), StorageManager::PictureType::Session, this,
            [this, before](const std::optional<QString>& address) {
                if (!IsActive())
                    return;
                if (address) {
                    // The new picture is already on display; just the address for the post is
                    // still needed.
                    overrideUrl = *address;
                } else {
                    ShowPicture(before);
                    emit uploadRefused(Localisation::Text("SUMMARY.PICTURE_UPLOAD_FAILED"));
                }
                isUploading = false;
                emit uploadChanged();
                emit uploadEnd();
            });
    });
}

void TrainingHistoryManager::ActivateShotBreakdownScreen()
{
    const ResultPointer shown = Shown();
    if (!shown)
        return;
    qInfo().noquote() << QStringLiteral("Showing ") + shown->ID();
    emit showShotBreakdown(QVariant::fromValue(shown), sessionDetailsIndex);
}
