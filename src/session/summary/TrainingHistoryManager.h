/*
 * Declares the component behind the summary screen: QML reads its properties, calls its invokables
 * and reacts to its signals. The component does not open pages or publish by itself; it emits a
 * signal with the data and leaves the action to the screen. Start fills most of the private fields
 * in one pass, and a few grouped change signals cover them, so a new field needs to be set before
 * its group's signal goes out. The flags at the end record how far the summary has got.
 */
#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QImage>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// Names are enough for the pointers in this header. The moc includes below give the generated
// property code the complete types.
class CalibrationStarter;
class MedalsController;
struct TrainingSession;
Q_MOC_INCLUDE("session/engine/CalibrationStarter.h")
Q_MOC_INCLUDE("session/summary/MedalsController.h")

// The summary after a training, once the run is stored: its settings, the first round's picture,
// the medals it earned, five seconds of listening for "REPEAT" after the end clip, a replacement
// picture from the gallery, and the way on to the result pages with or without a post.
class TrainingHistoryManager : public Component {
    Q_OBJECT
    Q_PROPERTY(int speechWaitTime MEMBER speechWaitTime NOTIFY settingsChanged)
    Q_PROPERTY(bool listeningEnabled READ ListeningEnabled NOTIFY listeningChanged)
    Q_PROPERTY(CalibrationStarter* calibrationStarter MEMBER calibrationStarter NOTIFY settingsChanged)
    Q_PROPERTY(MedalsController* medalsController MEMBER medalsController NOTIFY settingsChanged)
    Q_PROPERTY(int overrideImageSize MEMBER overrideImageSize NOTIFY settingsChanged)
    Q_PROPERTY(QString noFirearmText MEMBER noFirearmText NOTIFY settingsChanged)
    Q_PROPERTY(QStringList visibilityDropdownOptions MEMBER visibilityDropdownOptions NOTIFY settingsChanged)
    Q_PROPERTY(QString firearm READ Firearm NOTIFY fieldsChanged)
    Q_PROPERTY(QString drill READ Drill NOTIFY fieldsChanged)
    Q_PROPERTY(QString target READ Target NOTIFY fieldsChanged)
    Q_PROPERTY(QString gameMode READ GameMode NOTIFY fieldsChanged)
    Q_PROPERTY(QString shotTimer READ ShotTimer NOTIFY fieldsChanged)
    Q_PROPERTY(QString range READ Range NOTIFY fieldsChanged)
    Q_PROPERTY(QString lighting READ Lighting NOTIFY fieldsChanged)
    Q_PROPERTY(QString sessionType READ SessionType NOTIFY fieldsChanged)
    Q_PROPERTY(QString session READ Session NOTIFY fieldsChanged)
    Q_PROPERTY(QString templateLabel READ TemplateLabel NOTIFY fieldsChanged)
    Q_PROPERTY(QString postName READ PostName NOTIFY fieldsChanged)
    Q_PROPERTY(bool submitEnabled READ SubmitEnabled NOTIFY fieldsChanged)
    Q_PROPERTY(int visibility READ Visibility WRITE SetVisibility NOTIFY fieldsChanged)
    Q_PROPERTY(bool guest READ IsGuest NOTIFY fieldsChanged)
    Q_PROPERTY(QVariant sessionImage READ SessionImageVariant NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ HasImage NOTIFY imageChanged)
    // Height over width of the picture, for its layout; 0 without one.
    Q_PROPERTY(double imageAspect READ ImageAspect NOTIFY imageChanged)
    Q_PROPERTY(bool listening READ Listening NOTIFY listeningChanged)
    Q_PROPERTY(bool playing READ Playing NOTIFY listeningChanged)
    Q_PROPERTY(bool isUploading READ IsUploading NOTIFY uploadChanged)
    Q_PROPERTY(bool leaving READ Leaving NOTIFY leavingChanged)
    Q_PROPERTY(QVariant shownResult READ ShownResult NOTIFY fieldsChanged)
    QML_ELEMENT

public:
    explicit TrainingHistoryManager(QObject* parent = nullptr);
    // Defined in the source file, where the types behind the pointers are complete.
    ~TrainingHistoryManager() override;

    // Seconds, read when a window opens, so a change affects the next window and not the current
    // one.
    int speechWaitTime = 5;
    // Turns null by itself if the object is destroyed. Without it a repeat request does nothing.
    QPointer<CalibrationStarter> calibrationStarter;
    QPointer<MedalsController> medalsController;
    int overrideImageSize = 1000000;
    // A localisation term, not the text itself; Start translates it.
    QString noFirearmText = QStringLiteral("SUMMARY.NO_FIREARM");
    // The position is the value: `visibility` and the profile's default are indexes into this
    // list, so reordering it changes what those numbers mean. Its length also sets the upper limit
    // in SetVisibility.
    QStringList visibilityDropdownOptions{QStringLiteral("SUMMARY.PUBLIC"), QStringLiteral("SUMMARY.FRIENDS"),
                                          QStringLiteral("SUMMARY.PRIVATE")};

    // Both ways out share one path and differ just in whether a post is requested. A guest who
    // saves gets the result pages without a post.
    Q_INVOKABLE void SaveActivity() { DoTransitionToNextScreen(true); }
    Q_INVOKABLE void DiscardActivity() { DoTransitionToNextScreen(false); }
    Q_INVOKABLE void EndEditName(const QString& newName);
    Q_INVOKABLE void ValidateName(const QString& value);
    Q_INVOKABLE void OnSpeechResult(const QString& speech);
    Q_INVOKABLE void OnPartialSpeechResult(const QString& speech);
    Q_INVOKABLE void RepeatTheTraining();
    Q_INVOKABLE void DisableListening();
    Q_INVOKABLE void UploadReplacementImage();
    Q_INVOKABLE void ActivateShotBreakdownScreen();
    // Opens another window of `speechWaitTime` seconds, unless one is open or listening was
    // disabled.
    Q_INVOKABLE void StartListening();
    Q_INVOKABLE void StopListening();

    QString Firearm() const { return firearm_; }
    QString Drill() const { return drill_; }
    QString Target() const { return target_; }
    QString GameMode() const { return gameMode_; }
    QString ShotTimer() const { return shotTimer_; }
    QString Range() const { return range_; }
    QString Lighting() const { return lighting_; }
    QString SessionType() const { return sessionType_; }
    QString Session() const { return session_; }
    QString TemplateLabel() const { return templateLabel_; }
    QString PostName() const { return postName_; }
    bool SubmitEnabled() const { return submitEnabled_; }
    int Visibility() const { return visibility_; }
    void SetVisibility(int value);
    bool IsGuest() const { return guest_; }
    QImage SessionImage() const { return sessionImage_; }
    // Without a picture this still holds a null image, so test `hasImage` rather than the variant.
    QVariant SessionImageVariant() const { return QVariant::fromValue(sessionImage_); }
    bool HasImage() const { return !sessionImage_.isNull(); }
    double ImageAspect() const
    {
        // The cast comes before the division: 600 high and 800 wide give 0.75, where integers
        // would give 0. A null image has width 0 and skips the division.
        return sessionImage_.width() > 0 ? double(sessionImage_.height()) / sessionImage_.width() : 0.0;
    }
    bool Listening() const { return listening; }
    bool Playing() const { return playing; }
    bool ListeningEnabled() const { return listeningEnabled; }
    bool IsUploading() const { return isUploading; }
    bool Leaving() const { return leaving; }
    QVariant ShownResult() const;
    QString OverrideUrl() const { return overrideUrl; }

signals:
    void settingsChanged();
    // Shared by the texts, the post name, visibility, guest state and shown result; one emission
    // refreshes all of them.
    void fieldsChanged();
    void imageChanged();
    // Covers `listening`, `playing` and `listeningEnabled` together.
    void listeningChanged();
    void uploadChanged();
    void leavingChanged();
    // Listening opens and closes (the recogniser follows them), a replacement picture's upload.
    void startListening();
    // Sent when the window runs out or StopListening closes an open one.
    void stopListening();
    void uploadStart();
    void uploadEnd();
    // A picked file that is no usable picture; `message` is shown as it is.
    void uploadRefused(const QString& message);
    // The result pages of the run, for the pager the screen holds.
    void showResults(const QVariant& session, const QVariantList& results, bool chartsButtonVisible);
    // The shot breakdown of the shown result, for the breakdown the screen holds.
    void showShotBreakdown(const QVariant& result, int index);
    // A post of the run is to be published with this picture address (empty: none).
    void publishPost(const QVariant& session, const QString& postName, const QString& pictureUrl, int visibility);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(double deltaTime) override;

private:
    // The first call wins; later ones return without a signal, as they do once a repeat has begun.
    void DoTransitionToNextScreen(bool publish);
    void ShowPicture(const QImage& picture);
    void SetListening(bool value);
    Routine ListenWindow();
    ResultPointer Shown() const;

    // Null until Start finds a training, so the methods that can run earlier check it.
    std::shared_ptr<TrainingSession> trainingSession;
    // The run whose fields are shown and which receives the edited post name. Null until Start has
    // loaded it.
    TemplatePointer userSession;
    // Stays 0 in this class, which makes the first result the one shown.
    int sessionDetailsIndex = 0;
    // Empty until an upload succeeds; a failed one leaves it as it was.
    QString overrideUrl;
    bool isUploading = false;
    bool listening = false;
    // True while the end clip is awaited. Start sets it and clears `listening`; Update swaps the
    // two when the queue is empty.
    bool playing = true;
    // Goes from true to false in DisableListening and is not set back.
    bool listeningEnabled = true;
    // This and `repeating` are set once and not cleared, so one summary leads either onwards or to
    // a new run.
    bool leaving = false;
    bool repeating = false;

    QString firearm_, drill_, target_, gameMode_, shotTimer_, range_, lighting_, sessionType_, session_, templateLabel_,
        postName_;
    bool submitEnabled_ = false;
    int visibility_ = 0;
    // True until Start has asked the hub, so nothing is published before the user is known.
    bool guest_ = true;
    QImage sessionImage_;
};
