#pragma once

#include "AudioFixture.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "data/runs/TrainingSession.h"
#include "session/audio/SessionSounds.h"
#include "session/engine/CountdownTransition.h"
#include "session/engine/SessionManager.h"
#include "session/engine/ShotTimerCircleControl.h"
#include "session/engine/SubSessionPicture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>

// A camera view of 100 by 50 pixels where a world unit is ten pixels, the bottom-left corner at
// the world's origin; it remembers what it was asked to store.
class FakePictures final : public QObject, public SubSessionPictureSource {
    Q_OBJECT
    Q_INTERFACES(SubSessionPictureSource)

public:
    QFuture<QImage> CaptureCameraArea() override
    {
        ++captures;
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        return QtFuture::makeReadyFuture(image);
    }
    QPointF PicturePoint(const QVector3D& world) const override { return {world.x() * 10.0, world.y() * 10.0}; }
    QFuture<std::optional<QString>> StorePicture(const QImage& picture, const QString& resultID) override
    {
        stored.emplace_back(resultID, picture);
        return QtFuture::makeReadyFuture(failUploads ? std::optional<QString>()
                                                     : std::optional(QStringLiteral("pictures/") + resultID));
    }

    int captures = 0;
    bool failUploads = false;
    std::vector<std::pair<QString, QImage>> stored;
};

// The training engine of a shown screen over the real audio queue and a guest data hub: a stored
// template is started, and hits are fed as the camera driver would.
class EngineFixture : public AudioFixture {
protected:
    EngineFixture()
    {
        const QString dir = t.dataDir();
        RegisterDataServices(t.runtime(), [dir] { return Backend::MakeEmbeddedClient({dir}); });
        EXPECT_TRUE(Until([] { return FirebaseManager::Instance()->IsReady(); }));
        profile->trainingSettings.countdownTimer = 3;
        DataManager::Instance()->UserData->SetValueWithoutNotify(profile);
    }

    // Frames until the condition holds; the backend answers from its own thread, so the main
    // thread waits for its events between frames. The wall time only caps a hang.
    bool Until(const std::function<bool()>& condition)
    {
        QElapsedTimer cap;
        cap.start();
        while (!condition()) {
            if (cap.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            t.Step(kFrame);
        }
        return true;
    }

    std::shared_ptr<UserSession> StoredTemplate()
    {
        auto tmpl = UserSession::New(DataManager::Instance()->UserID());
        DataManager::Instance()->Templates->Value()->GetTrainingTemplates()->templates.push_back(tmpl);
        return tmpl;
    }

    // Opens the screen on a run of `tmpl` and ends locating; the countdown runs.
    void Open(const std::shared_ptr<UserSession>& tmpl, quint32 seed = 7)
    {
        run = DataManager::Instance()->NewTraining(tmpl);
        countdown = new CountdownTransition(&screen);
        timer = new ShotTimerCircleControl(&screen);
        engine = new SessionManager(&screen);
        timer->SetSeed(seed);
        engine->countdown = countdown;
        engine->shotTimer = timer;
        engine->SetPictureSource(&pictures);
        QImage marker(3, 3, QImage::Format_ARGB32);
        marker.fill(qRgba(255, 0, 0, 255));
        engine->SetShotTexture(marker);
        // Rings 10, 9 and 8 of radius 1, 2 and 3 around (5, 2.5).
        engine->SetZones({{"10", {5, 2.5}, 1}, {"9", {5, 2.5}, 2}, {"8", {5, 2.5}, 3}});
        for (Component* c : std::initializer_list<Component*>{countdown, timer, engine})
            c->AttachTo(&screen);
        QObject::connect(engine, &SessionManager::trainingStored, [this](bool ok) { stored = ok ? 1 : 0; });
        t.Step(kFrame);
        engine->EndCalibration();
    }

    void UntilShooting()
    {
        ASSERT_TRUE(Until([this] { return engine->InSession() && !timer->IsWaiting(); }));
    }
    void UntilStored()
    {
        ASSERT_TRUE(Until([this] { return stored >= 0; }));
    }
    void Shoot(float x, float y)
    {
        engine->OnShotDetected(QVector3D(x, y, 0));
        t.Step(kFrame);
    }

    std::shared_ptr<UserProfile> profile = std::make_shared<UserProfile>();
    QQuickItem screen;
    FakePictures pictures;
    std::shared_ptr<TrainingSession> run;
    CountdownTransition* countdown = nullptr;
    ShotTimerCircleControl* timer = nullptr;
    SessionManager* engine = nullptr;
    int stored = -1;
};
