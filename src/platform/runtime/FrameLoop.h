#pragma once

#include "platform/runtime/Routine.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class Clock;

// Anything that wants a step every frame while it is subscribed.
class FrameListener {
public:
    virtual ~FrameListener() = default;
    virtual void FrameStep(double deltaTime) = 0;
};

struct RoutineState {
    FrameLoop* loop = nullptr;
    Routine::Handle handle;
    QPointer<QObject> owner;
    bool owned = false;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
    quint64 resumedInFrame = 0;
    std::shared_ptr<RoutineState> child;
    QMetaObject::Connection ownerWatch;
};

// The app's frame loop. One frame: posted calls, the listeners' steps, the waiting routines, then
// the objects doomed in this frame are destroyed. The loop runs on a timer only while something
// needs frames, so a resting screen costs no processor time; a test drives it with Tick().
class FrameLoop final : public QObject {
    Q_OBJECT

public:
    explicit FrameLoop(Clock& clock, QObject* parent = nullptr);
    ~FrameLoop() override;

    double Now() const;
    double DeltaTime() const { return deltaTime_; }
    quint64 FrameCount() const { return frame_; }

    // Run a routine up to its first wait now. With an owner, it ends when the owner is destroyed.
    RoutineHandle StartRoutine(QObject* owner, Routine routine);
    void StopRoutines(QObject* owner);
    void StopAll();
    int RoutineCount() const { return int(routines_.size()); }

    void Subscribe(FrameListener* listener);
    void Unsubscribe(FrameListener* listener);

    // Call `fn` at the start of the next frame, unless `owner` is gone by then.
    void Post(QObject* owner, std::function<void()> fn);

    // Destroy the object at the end of the current frame (or of the next one, outside a frame).
    void DestroyAtEndOfFrame(QObject* object);

    // Frames on a timer at the display's rate (true, the app) or only through Tick() (tests).
    void SetAutomatic(bool automatic);
    void Tick();
    // How many frames a second the timer aims at.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return targetFrameRate_; }

    // Internal to routines.
    std::shared_ptr<RoutineState> StartChild(RoutineState* parent, Routine child);
    void Stop(const std::shared_ptr<RoutineState>& state);

signals:
    void frameEnded();

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    std::shared_ptr<RoutineState> Launch(QObject* owner, Routine routine);
    void WakeUp();
    bool HasWork() const;

    Clock& clock_;
    QTimer timer_;
    bool automatic_ = false;
    int targetFrameRate_ = 60;
    bool inFrame_ = false;
    double lastNow_ = 0.0;
    double deltaTime_ = 0.0;
    quint64 frame_ = 0;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<FrameListener*> listeners_;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> posted_;
    std::vector<QPointer<QObject>> doomed_;
};
