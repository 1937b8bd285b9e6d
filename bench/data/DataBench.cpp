// Figures of the data layer: saving a run against many stored results, loading them, and a
// guest's save against many stored runs.
#include "Bench.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// A data layer with no window or app around it: a Runtime over a temporary folder, moved on by a
// manual clock. Members are destroyed in reverse order, so the runtime goes first, while its clock
// and folder still exist.
struct World {
    QTemporaryDir dir;
    ManualClock clock;
    std::unique_ptr<Runtime> runtime;

    World()
    {
        runtime = std::make_unique<Runtime>(RuntimeOptions{dir.path(), &clock, false});
        const QString path = dir.path();
        // The hub's own cost against what it holds: the user is named, not signed in, so the
        // backend is opened without its rules.
        RegisterDataServices(*runtime, [path] {
            Backend::EmbeddedOptions options{path};
            options.openAccess = true;
            return Backend::MakeEmbeddedClient(options);
        });
        // Construction ends only when the backend is ready, so callers can use its database at
        // once.
        Until([] { return FirebaseManager::Instance()->IsReady(); });
    }
    // Plays the part of the app's main loop: each pass handles events, moves the clock on by a
    // sixtieth of a second and ticks one frame. Blocking on a future instead would stop the frames
    // and events that its completion may need. The clock moves by passes, not by real time, so
    // waits on it cost no more than the passes they take. There is no time limit.
    void Until(const std::function<bool()>& condition)
    {
        while (!condition()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
            clock.Advance(1.0 / 60.0);
            runtime->Frames().Tick();
        }
    }
    void Load()
    {
        bool ready = false;
        // The flag is a parameter, not a capture: the lambda object is gone after this statement,
        // while the coroutine lives on and would read captures from a dead object. The reference
        // itself stays good because Until below does not return before the flag is set.
        runtime->Frames().StartRoutine(DataManager::Instance(), [](bool& done) -> Routine {
            co_await DataManager::Instance()->UntilPersistentDataReady();
            done = true;
        }(ready));
        Until([&] { return ready; });
    }
};

// A result with six hits, scoring 10 down to 5 at 0.8 to 1.3 seconds. The score counts are
// computed last, since they come from the hits.
std::shared_ptr<MatchPlayerDetails> Result(const UserSession& run)
{
    auto result = MatchPlayerDetails::New(run);
    for (int i = 0; i < 6; ++i) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = 10 - i;
        hit->time = 0.8f + 0.1f * float(i);
        hit->location = QVector3D(0.1f * float(i), 0.2f, 0);
        hit->textureLocation = QVector2D(100.0f + float(i), 200.0f);
        result->sessionHits.push_back(hit);
    }
    result->noOfShots = 6;
    result->ComputeScoreCountsFromSessionHits();
    return result;
}

// Stores `count` results of one run below the user, in one write.
void Seed(World& world, const QString& user, int count)
{
    auto run = UserSession::New(user);
    Backend::Updates updates;
    for (int i = 0; i < count; ++i) {
        auto result = Result(*run);
        updates.append(
            {QStringLiteral("v2/UserSessionDetails/%1/%2").arg(user, result->ID()), ToQJson(Json::Dump(*result))});
    }
    auto write = FirebaseManager::Instance()->Db().Update(Backend::Path(), updates);
    world.Until([&] { return write.isFinished(); });
}

// Mean milliseconds to record and save one run of three results for a user who already has
// `stored` of them. The results are seeded before the user is set, so that loading the user's data
// finds them, and Load has finished before the timer starts. Each round is timed until its save is
// done, so saves do not overlap.
double SignedInSave(int stored)
{
    World world;
    Seed(world, QStringLiteral("u1"), stored);
    DataManager& hub = *DataManager::Instance();
    hub.SetUserID(QStringLiteral("u1"));
    world.Load();
    auto tmpl = UserSession::New(hub.UserID());
    hub.Templates->Value()->GetTrainingTemplates()->templates.push_back(tmpl);
    const int rounds = 30;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        auto run = hub.NewTraining(tmpl);
        for (int k = 0; k < 3; ++k)
            run->AddSessionDetail(Result(*run->session));
        auto saved = hub.EndTraining();
        world.Until([&] { return saved.isFinished(); });
    }
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

// The ratio shows how a save grows with what is stored: near 1 when the stored results do not
// matter, near 100 if the cost were proportional to them, as 10,000 is 100 times 100.
QUORVALEN_MEASUREMENT("data.save_ratio", [] {
    const double few = SignedInSave(100);
    const double many = SignedInSave(10000);
    Bench::Report(QStringLiteral("data.save_ms_100"), few, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("data.save_ms_10000"), many, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("data.save_ratio"), many / few, QStringLiteral("x"));
});

// Loading 10,000 results through the hub, set against merely parsing the same JSON. A ratio of 3
// would mean that two thirds of the load went on something other than that parse.
QUORVALEN_MEASUREMENT("data.load_ratio", [] {
    World world;
    Seed(world, QStringLiteral("u1"), 10000);
    // The bare parse of the same stored JSON.
    auto read = FirebaseManager::Instance()->Db().Read(Backend::Path(QStringLiteral("v2/UserSessionDetails/u1")));
    // The read is finished before the timer starts, so the base is parsing alone, with no database
    // access in it.
    world.Until([&] { return read.isFinished(); });
    const QByteArray raw = read.result().snapshot.RawJson();
    QElapsedTimer timer;
    timer.start();
    const auto parsed = Json::Value::parse(raw.constData(), raw.constData() + raw.size());
    const double parseMs = double(timer.nsecsElapsed()) / 1e6;

    DataManager& hub = *DataManager::Instance();
    // Restarted before the user is set, so that all the work this sets off is in the figure.
    timer.restart();
    hub.SetUserID(QStringLiteral("u1"));
    world.Until([&] { return hub.SessionDetails->FetchFinished(); });
    const double loadMs = double(timer.nsecsElapsed()) / 1e6;
    // A short load would look fast, so a count that differs from the parsed one is logged. The
    // figures are still reported.
    if (hub.SessionDetails->PeekValue()->size() != parsed.size())
        qCritical() << "loaded" << hub.SessionDetails->PeekValue()->size() << "of" << parsed.size();
    Bench::Report(QStringLiteral("data.load_ms_10000"), loadMs, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("data.parse_ms_10000"), parseMs, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("data.load_ratio"), loadMs / parseMs, QStringLiteral("x"));
});

// The same save as in SignedInSave, but no user ID is set and the template has no owner. The 1,000
// runs are in place before the timer starts.
QUORVALEN_MEASUREMENT("data.guest_save", [] {
    World world;
    DataManager& hub = *DataManager::Instance();
    world.Load();
    auto tmpl = UserSession::New(std::nullopt);
    hub.Templates->Value()->GetTrainingTemplates()->templates.push_back(tmpl);
    // 1,000 stored runs of three results each.
    for (int i = 0; i < 1000; ++i) {
        auto run = hub.NewTraining(tmpl);
        for (int k = 0; k < 3; ++k)
            run->AddSessionDetail(Result(*run->session));
        run->SetActive(false);
        // The runs and their 3,000 results are only staged here and written by one call for each
        // collection after the loop. Ending each training instead would make a save of every run.
        hub.Sessions->AppendStaged(run->session);
        for (const auto& r : run->sessionDetails)
            hub.SessionDetails->AppendStaged(r);
    }
    hub.Sessions->WriteChanges();
    hub.SessionDetails->WriteChanges();
    const int rounds = 10;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        auto run = hub.NewTraining(tmpl);
        for (int k = 0; k < 3; ++k)
            run->AddSessionDetail(Result(*run->session));
        auto saved = hub.EndTraining();
        world.Until([&] { return saved.isFinished(); });
    }
    Bench::Report(QStringLiteral("data.guest_save"), double(timer.nsecsElapsed()) / 1e6 / rounds, QStringLiteral("ms"));
});

} // namespace
