#pragma once

#include "app/shell/Application.h"
#include "platform/runtime/Clock.h"

#include <QElapsedTimer>
#include <QMap>

#include <QPointF>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QQuickItem;

// A user's story against the real app: its real screens and backend, a stepped clock, taps and
// typing by object name, and a picture of every state worth seeing. A QML warning, a missing term
// or an error in the log fails the journey.
class Journey {
public:
    struct Options {
        QSize size{390, 844};
        QString language = QStringLiteral("en");
        QString dataDir; // empty: a fresh one
        QStringList sceneFolders;
        QString camera;                  // empty: the app's own choice (the simulated range here)
        QMap<QString, QString> settings; // the installation's settings, as a --settings file gives them
        QString screensFolder;           // the pictures' folder below screens/; empty: screens/ itself
        // The backend, in place of the phone's own (a remote one on a server of the journey's).
        std::function<std::unique_ptr<Backend::Client>()> backend = {};
    };

    explicit Journey(Options options);
    Journey() : Journey(Options{}) {}
    ~Journey();

    // Opens the app; false (with the test marked failed) when it could not start.
    bool Start();
    // Closes the app, as a user would, keeping the data folder.
    void Quit();
    // The user closes the app's window, as with its close button.
    void CloseWindow();

    QString ActiveScreen() const;
    // The first shown item of that name, or none.
    QQuickItem* Find(const QString& objectName) const;
    bool IsShown(const QString& objectName) const { return Find(objectName) != nullptr; }
    // The text that the shown item of that name shows; empty when none is shown.
    QString Text(const QString& objectName) const;
    // Whether an item of that name is shown and takes input.
    bool IsEnabled(const QString& objectName) const;
    // Whether some shown text reads exactly so.
    bool ShowsText(const QString& text) const;

    void Tap(const QString& objectName);
    // A tap at a point of the item, in its own coordinates.
    void TapAt(const QString& objectName, QPointF point);
    void Type(const QString& objectName, const QString& text);
    // A finger pressed on one item's centre and slid, a step at a time, to another's centre, or
    // to a point of the window (which may lie outside it); `beforeRelease` sees the drag at its end.
    void Drag(const QString& from, const QString& to, const std::function<void()>& beforeRelease = {});
    void Drag(const QString& from, QPointF windowPoint, const std::function<void()>& beforeRelease = {});
    // The same, moved by `by` from the item's centre.
    void DragBy(const QString& objectName, QPointF by);
    void PressBack();
    // The user will say what `path` holds (a 16 kHz mono WAV): at once when the microphone
    // records, else each time it starts to record, until something else is said.
    void SpeakIntoMicrophone(const QString& path);

    // Frames on the stepped clock until the condition holds; fails after ten seconds of real time.
    bool WaitUntil(const std::function<bool()>& condition, const QString& what);
    bool WaitForScreen(const QString& screen);
    // Lets `seconds` pass on the app's clock.
    void Wait(double seconds);

    // A warning or error that this story causes on purpose; it does not fail the journey.
    void ExpectLog(const QString& fragment) { expected_ << fragment; }
    // What the app has reported so far that no ExpectLog excuses; each fails the journey at its end.
    QStringList Faults() const;

    // Saves screens/[<screensFolder>/]<Screen>[.<state>].png beside the build.
    void Snapshot(const QString& state = {});

    // On the landing screen: past the language and the introduction, in as a guest.
    void ContinueAsGuest();
    // The first launch on a new phone, the quick way: language, introduction, guest, first login.
    bool PassFirstLaunch();

    // A person speaking, and a recogniser listening on a thread of its own, take real time: while
    // this is on, frames come at most 60 a second of real time and advance the clock by the time they took.
    void PaceWithRealTime(bool on);

    Application& App() const { return *app_; }
    ManualClock& Clock() { return clock_; }
    QString DataDir() const { return options_.dataDir; }

private:
    void Frame();
    // The shown item of that name once it is there and `ready` (when given) holds for it; none,
    // with the test failed, when it never is or the frames after it went away with it.
    QQuickItem* WaitForItem(const QString& objectName, const std::function<bool(QQuickItem*)>& ready,
                            const QString& what);
    void ScrollIntoView(QQuickItem* item);

    Options options_;
    QTemporaryDir ownDir_;
    ManualClock clock_;
    bool realTime_ = false;
    QElapsedTimer sinceFrame_;
    std::unique_ptr<Application> app_;
    int logObserver_ = 0;
    QStringList faults_;
    QStringList expected_;
};
