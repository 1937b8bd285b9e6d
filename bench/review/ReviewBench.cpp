// Figures of the Progress tab over a long history: opening the template cards and the history
// list, and the cost of a frame while the history scrolls.
#include "Bench.h"
#include "BenchApp.h"

#include "app/shell/Application.h"
#include "data/hub/DataManager.h"
#include "data/metrics/MetricsTables.h"
#include "data/records/RecordPointers.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "ui/navigation/UIManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The real app on a fresh data folder, past its first launch, holding `runs` runs with
// `results` results over `templates` templates, spread over the last year.
class ProgressWorld {
public:
    // Starts the app and brings it to a seeded state. On a failed start `app_` is null, so callers
    // must check Ok() before they use anything else here.
    ProgressWorld(int templates, int runs, int results)
    {
        AppOptions options;
        options.dataDir = dir_.path();
        app_ = std::make_unique<Application>(options);
        QString failure;
        if (!app_->Start(failure)) {
            qCritical().noquote() << failure;
            app_.reset();
            return;
        }
        app_->Window()->resize(390, 844);
        QObject::connect(app_->Window(), &QQuickWindow::frameSwapped, [this] { ++swaps_; });
        // The steps run in this order and stop at the first that fails: the window has to be
        // exposed before it can be tapped through the first launch, and the seeding goes through
        // the running app's own data hub.
        ok_ =
            Pump([this] { return app_->Window()->isExposed(); }) && PassFirstLaunch() && Seed(templates, runs, results);
    }

    bool Ok() const { return ok_; }
    QQuickWindow* Window() const { return app_->Window(); }

    bool Pump(const std::function<bool()>& done, int limitMs = 20000) { return Bench::Pump(done, limitMs); }
    // Until the frame after the present state has been drawn.
    bool NextSwap()
    {
        // The count is taken before the update is asked for, so a swap that follows at once is not
        // missed. Without update() a scene in which nothing changes might draw no frame, and the
        // wait would run to its limit.
        const int from = swaps_;
        app_->Window()->update();
        return Pump([&] { return swaps_ > from; });
    }

    QQuickItem* Find(const QString& name) const { return Bench::FindShown(app_->Window()->contentItem(), name); }

    bool Tap(const QString& name)
    {
        QQuickItem* item = nullptr;
        // Being shown is not enough, the item must also be enabled, as a click on a disabled one
        // would do nothing. The condition stores the item it found for the click below.
        if (!Pump([&] { return (item = Find(name)) && item->isEnabled(); }))
            return false;
        // The click needs window coordinates: an item of 100 by 40 whose corner is at (20, 300) in
        // the scene is clicked at (70, 320).
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(app_->Window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        return true;
    }

    bool OnScreen(const QString& screen)
    {
        return Pump([&] { return UIManager::Instance()->ActiveScreenName() == screen; });
    }

    bool OpenTab(const QString& tab)
    {
        // Loads the screen directly, with no tap on a tab button, then waits until it is the
        // active one.
        UIManager::Instance()->LoadUIScreen(tab, std::function<void()>(), false);
        return OnScreen(tab);
    }

private:
    bool PassFirstLaunch()
    {
        if (!OnScreen(QStringLiteral("MenuInterface_LandingScreen")) || !Tap(QStringLiteral("languageContinue")))
            return false;
        // The number of intro pages need not be known. The wait ends when either button shows, and
        // the second look decides: "introNext" means one more page, otherwise the loop is over. If
        // neither came, the tap on "continueAsGuest" below fails and reports it.
        while (Pump([&] { return Find(QStringLiteral("introNext")) || Find(QStringLiteral("continueAsGuest")); }) &&
               Find(QStringLiteral("introNext"))) {
            Tap(QStringLiteral("introNext"));
            NextSwap();
        }
        if (!Tap(QStringLiteral("continueAsGuest")) || !OnScreen(QStringLiteral("MenuInterface_FirstLogin")) ||
            !Tap(QStringLiteral("firstLoginStart")) || !OnScreen(QStringLiteral("MenuInterface_TrainingTemplates")))
            return false;
        // The warning may not come at all, so the wait is cut to two seconds and its absence is no
        // failure. When it does come, it has to be gone before the seeding starts.
        if (Pump([&] { return Find(QStringLiteral("safetyWarning")) != nullptr; }, 2000)) {
            Tap(QStringLiteral("warningConfirm"));
            Tap(QStringLiteral("warningAgree"));
            Pump([&] { return !Find(QStringLiteral("safetyWarning")); });
        }
        return true;
    }

    bool Seed(int templateCount, int runCount, int resultCount)
    {
        DataManager* hub = DataManager::Instance();
        bool ready = false;
        // The flag is passed as a parameter and not captured: a coroutine keeps its parameters in
        // its own frame, while a lambda's captures live in the lambda object, here a temporary
        // that is gone when the routine resumes.
        app_->GetRuntime().Frames().StartRoutine(hub, [](bool& done) -> Routine {
            co_await DataManager::Instance()->UntilPersistentDataReady();
            done = true;
        }(ready));
        if (!Pump([&] { return ready; }))
            return false;
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime first = now.addDays(-365);
        std::vector<TemplatePointer> templates;
        const auto stored = hub->Templates->Value();
        for (int t = 0; t < templateCount; ++t) {
            auto made = UserSession::New(std::nullopt);
            made->id = QStringLiteral("bench-template-%1").arg(t);
            made->name = QStringLiteral("Drill %1").arg(t + 1);
            made->sessionType = Constants::SessionType::Shot;
            // Indexes 0, 3, 6 and so on get the Multi2 target, 10 of 30 templates; their runs
            // carry the secondary hits set below.
            made->target = t % 3 == 0 ? Constants::TargetType::Multi2 : Constants::TargetType::Single;
            made->sessionShotCount = 5;
            // Template 0 is made one hour before the first run and template 29 thirty hours before
            // it, so no run is older than its template.
            made->SetCreatedAt(first.addSecs(-3600 * (t + 1)));
            // front() needs a folder to be there already. The list and the vector get the same
            // template, so the runs below are copied from what is stored.
            stored->folders.front()->templates.push_back(made);
            templates.push_back(made);
        }
        const auto runs = hub->Sessions->Value();
        const auto results = hub->SessionDetails->Value();
        // The hour taken off keeps the last run and its results, which follow it a minute apart,
        // from lying in the future.
        const qint64 span = first.secsTo(now) - 3600;
        int made = 0;
        for (int r = 0; r < runCount; ++r) {
            // Multiplied before it is divided, to keep the spacing even; `span` is 64 bits wide,
            // as a year of seconds times 3,000 runs would overflow 32. The runs come about 2.9
            // hours apart.
            const QDateTime at = first.addSecs(span * r / runCount);
            const TemplatePointer& from = templates[size_t(r % templateCount)];
            // A copy, so that the run's own ID, date and distance leave the template as it was;
            // `copiedFrom` keeps the link back to it.
            auto run = from->Copy();
            run->id = QStringLiteral("bench-run-%1").arg(r);
            run->copiedFrom = from->id;
            run->SetCreatedAt(at);
            run->distanceUpperBound = 5 + (r % 6) * 5;
            // The results are shared out evenly; a run of one round stores no count.
            const int rounds = (resultCount * (r + 1)) / runCount - made;
            // With 10,000 results over 3,000 runs, the running totals are 3, 6 and 10, so the runs
            // get 3, 3 and 4 rounds, and so on. Taking the difference of totals loses nothing to
            // rounding: the last run brings the sum to exactly 10,000.
            run->multiSession = rounds > 1;
            run->multiSessionCount = rounds > 1 ? rounds : 0;
            runs->push_back(run);
            for (int k = 0; k < rounds; ++k) {
                auto result = MatchPlayerDetails::New(std::optional<QString>());
                result->userSessionID = run->id;
                result->SetCreatedAt(at.addSecs(60 * k));
                result->distance = run->distanceUpperBound;
                result->secondsElapsed = 40 + (r + k) % 30;
                result->sessionType = Constants::SessionType::Shot;
                for (int h = 0; h < 5; ++h) {
                    auto hit = std::make_shared<HitInfo>();
                    hit->score = 5 + (r + k + h) % 6;
                    hit->time = 0.6f + 0.1f * float((r + h) % 7);
                    // Only the last of the five shots is secondary, and only on a Multi2 target.
                    hit->secondary = from->target == Constants::TargetType::Multi2 && h == 4;
                    hit->textureLocation = QVector2D(300.0f + 15.0f * float(h), 400.0f);
                    result->sessionHits.push_back(hit);
                    result->score += hit->score;
                    ++result->noOfShots;
                    // Indexed by the score itself, which runs from 5 to 10, so `scoreCounts` needs
                    // a slot 10.
                    ++result->scoreCounts[size_t(hit->score)];
                }
                // The cast keeps the fraction: 39 points over five shots are 7.8, not 7.
                result->averageRating = double(result->score) / result->noOfShots;
                results->push_back(result);
            }
            made += rounds;
        }
        hub->Templates->WriteChanges();
        hub->Sessions->WriteChanges();
        hub->SessionDetails->WriteChanges();
        return true;
    }

    // Declared before `app_` and so destroyed after it: the app shuts down while its data folder
    // still exists.
    QTemporaryDir dir_;
    std::unique_ptr<Application> app_;
    int swaps_ = 0;
    bool ok_ = false;
};

int ListCount(QQuickItem* list)
{
    // A list that is not shown counts as empty, so a wait for more than 0 covers both its
    // appearance and its filling.
    return list ? list->property("count").toInt() : 0;
}

// From the tab's activation to the first drawn frame that shows its cards. Each open follows a
// stored change, so the tables are rebuilt each time, as after a run.
void MetricsOpen()
{
    ProgressWorld world(30, 3000, 10000);
    if (!world.Ok()) {
        qCritical() << "The app did not reach its tabs";
        return;
    }
    const QString tab = QStringLiteral("MenuInterface_Metrics");
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        // Leaving for another tab first makes each open a real change of screen. The tables are
        // marked before the clock starts, so the marking is not timed.
        world.OpenTab(QStringLiteral("MenuInterface_TrainingTemplates"));
        world.NextSwap();
        MetricsTables* tables = DataManager::Instance()->tables();
        tables->MakeTemplateTableDirty();
        tables->MakeSessionTableDirty();
        tables->MakeDetailsTableDirty();
        QElapsedTimer timer;
        timer.start();
        if (!world.OpenTab(tab) ||
            !world.Pump([&] { return ListCount(world.Find(QStringLiteral("templateCards"))) > 0; }) ||
            !world.NextSwap()) {
            qCritical() << "The template cards never showed";
            return;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Bench::Report(QStringLiteral("review.metrics_open"), Bench::Median(times), QStringLiteral("ms"));
}
QUORVALEN_MEASUREMENT("review.metrics_open", MetricsOpen);

// Onto the Progress tab's history page: from the tap on its switch to the drawn list.
bool OpenHistory(ProgressWorld& world)
{
    return world.Tap(QStringLiteral("historyPage")) &&
           world.Pump([&] { return ListCount(world.Find(QStringLiteral("historyList"))) > 0; }) && world.NextSwap();
}

void HistoryOpen()
{
    ProgressWorld world(30, 3000, 10000);
    if (!world.Ok() || !world.OpenTab(QStringLiteral("MenuInterface_Metrics"))) {
        qCritical() << "The app did not reach its tabs";
        return;
    }
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        world.Tap(QStringLiteral("templatesPage"));
        // The old list has to be gone, or the wait in OpenHistory would be met by it at once.
        world.Pump([&] { return world.Find(QStringLiteral("historyList")) == nullptr; });
        world.NextSwap();
        QElapsedTimer timer;
        timer.start();
        if (!OpenHistory(world)) {
            qCritical() << "The history never showed";
            return;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Bench::Report(QStringLiteral("review.history_open"), Bench::Median(times), QStringLiteral("ms"));
}
QUORVALEN_MEASUREMENT("review.history_open", HistoryOpen);

// The median time of a frame while the whole history (after "show all") scrolls by a finger's
// pace, back and forth over what it holds.
double ScrollFrame(int runs, int results)
{
    // Gives -1 when the app, the list or any single frame fails to come, which ScrollRatio checks
    // before it divides.
    ProgressWorld world(30, runs, results);
    if (!world.Ok() || !world.OpenTab(QStringLiteral("MenuInterface_Metrics")) || !OpenHistory(world))
        return -1;
    QQuickItem* list = world.Find(QStringLiteral("historyList"));
    // The button may be missing, and then the list is taken as it is. Tap clicks at a point in the
    // window, so the list is first moved to its end and drawn there.
    if (world.Find(QStringLiteral("showAll"))) {
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        world.NextSwap();
        world.Tap(QStringLiteral("showAll"));
        world.NextSwap();
    }
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    world.NextSwap();
    const double step = 24;
    double direction = 1;
    std::vector<double> frames;
    for (int frame = 0; frame < 400; ++frame) {
        // Read anew for each frame, because a ListView estimates its content height and origin
        // from the rows it has made, and both can shift while it scrolls.
        const double most = list->property("contentHeight").toDouble() - list->height();
        const double top = list->property("originY").toDouble();
        double y = list->property("contentY").toDouble() + direction * step;
        if (y > top + most || y < top) {
            // At either end the step is cut short and the direction turns: with a range of 0 to
            // 1000, a step from 990 stops at 1000 and the next one goes to 976.
            direction = -direction;
            y = std::clamp(y, top, top + most);
        }
        QElapsedTimer timer;
        timer.start();
        list->setProperty("contentY", y);
        if (!world.NextSwap())
            return -1;
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Bench::Median(frames);
}

void ScrollRatio()
{
    // Both worlds have 30 templates and the same share of results to a run, so the length of the
    // history is what differs. A ratio near 1 means that a frame costs the same however long the
    // history is.
    const double many = ScrollFrame(3000, 10000);
    const double few = ScrollFrame(30, 100);
    Bench::Report(QStringLiteral("review.scroll_frame_3000"), many, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("review.scroll_frame_30"), few, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("review.scroll_ratio"), many > 0 && few > 0 ? many / few : -1,
                  QStringLiteral("ratio"));
}
QUORVALEN_MEASUREMENT("review.scroll_ratio", ScrollRatio);

} // namespace
