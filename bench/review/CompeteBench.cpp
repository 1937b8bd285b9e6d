// Figures of the Compete tab: opening the statistics over a long compete history.
#include "Bench.h"
#include "BenchApp.h"

#include "app/shell/Application.h"
#include "data/hub/DataManager.h"
#include "ui/navigation/UIManager.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two players' match as an engine stores it: three rounds of five shots each.
std::shared_ptr<Compete::Match> StoredMatch(const QString& templateID, const Json::List<Compete::PlayerData>& players,
                                            int seed)
{
    auto match = std::make_shared<Compete::Match>();
    match->_id = Json::NewGuid();
    // Each seed lies a minute further back than the one before: seed 0 is the newest match, seed
    // 999 is 999 minutes old.
    match->createdAt = Json::NowMs() - qint64(seed) * 60000;
    match->templateID = templateID;
    for (size_t p = 0; p < players.size(); ++p) {
        auto player = Compete::MatchPlayer::New(*players[p]);
        for (int round = 0; round < 3; ++round) {
            auto result = Compete::MatchPlayerDetails::New();
            result->timeElapsed = 20.0f + float((seed + round) % 7);
            for (int shot = 0; shot < 5; ++shot) {
                auto hit = std::make_shared<HitInfo>();
                // Scores run from 5 to 10. Seed 4, player 1, round 2 and shot 3 add up to 10,
                // which leaves 4 after division by 6, so the score is 9.
                hit->score = 5 + (seed + int(p) + round + shot) % 6;
                hit->time = 0.5f + 0.1f * float((seed + shot) % 9);
                // Times run from 0.5 to 1.3, and one below 1.0 earns two extra points: a score of
                // 5 at 0.5 gives 7, the same score at 1.0 stays 5.
                hit->competePoints = hit->score + (hit->time < 1.0f ? 2 : 0);
                result->sessionHits.push_back(hit);
                result->score += hit->score;
                result->competePoints += hit->competePoints;
                ++result->noOfShots;
            }
            player->details.push_back(result);
        }
        match->players.push_back(player);
    }
    return match;
}

// A returning guest with `matches` stand-alone matches over ten match templates and against five
// opponents, and twenty tournaments of three matches.
void SeedCompeteHistory(const QString& dir, int matches)
{
    Bench::SeedReturningGuest(dir, [&] {
        auto* hub = DataManager::Instance();
        auto profile = hub->UserData->Value();
        // The order matters: both kinds of match below pick players by index, 0 for the guest and
        // 1 to 5 for the opponents.
        profile->players = {Compete::PlayerData::Registered(*profile)};
        for (int o = 0; o < 5; ++o)
            profile->players.push_back(Compete::PlayerData::Local(QStringLiteral("Opponent %1").arg(o + 1)));
        hub->UserData->WriteChanges();
        auto library = UserTemplates::New();
        for (int t = 0; t < 10; ++t) {
            auto match = UserSession::New(std::nullopt);
            match->name = QStringLiteral("Match %1").arg(t + 1);
            library->GetMatchTemplates()->templates.push_back(match);
        }
        auto cup = Compete::TournamentTemplate::New(QStringLiteral("Cup"));
        for (int t = 0; t < 3; ++t)
            cup->matchTemplateIDs.push_back(library->GetMatchTemplates()->templates[size_t(t)]->ID());
        library->tournaments.push_back(cup);
        // The library is a new object and so is set as the value; the profile and the history are
        // changed in place and then written.
        hub->Templates->SetValue(library);
        auto history = hub->CompeteHistory->Value();
        const auto& templates = library->GetMatchTemplates()->templates;
        for (int m = 0; m < matches; ++m) {
            // Match 7 takes template index 7 and player index 3. As 5 divides 10, a template meets
            // the same opponent each time.
            const Json::List<Compete::PlayerData> pair{profile->players[0], profile->players[size_t(1 + m % 5)]};
            history->matches.push_back(StoredMatch(templates[size_t(m % 10)]->ID(), pair, m));
        }
        for (int c = 0; c < 20; ++c) {
            // The seeds c * 3 + t run from 0 to 59 without a repeat, so these matches are a minute
            // apart too.
            auto tournament = Compete::Tournament::New(cup.get());
            for (int t = 0; t < 3; ++t)
                tournament->matches.push_back(StoredMatch(cup->matchTemplateIDs[size_t(t)],
                                                          {profile->players[0], profile->players[1]}, c * 3 + t));
            history->tournaments.push_back(tournament);
        }
        hub->CompeteHistory->WriteChanges();
    });
}

// Waits for the named item to show, then clicks its centre. The wait's own condition stores the
// item. True means that the click was sent, not that the page has changed; that is for the caller
// to wait for.
bool Tap(Application& app, const QString& name)
{
    QQuickItem* item = nullptr;
    if (!Bench::Pump([&] { return (item = Bench::FindShown(app.Window()->contentItem(), name)) != nullptr; }))
        return false;
    QTest::mouseClick(app.Window(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
}

// From the tap on the statistics page to the first drawn frame with its cards; the page draws
// everything anew each time it is shown.
void StatsOpen()
{
    QTemporaryDir data;
    // The history must be in the folder before the app starts on it. `data` is declared before the
    // app, so the folder outlives it.
    SeedCompeteHistory(data.path(), 1000);
    auto started = Bench::StartApp(data.path());
    if (!started)
        return;
    Application& app = *started;
    app.Window()->resize(390, 844);
    UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_Compete"), std::function<void()>(), false);
    if (!Bench::Pump([&] { return Bench::FindShown(app.Window()->contentItem(), QStringLiteral("statsPage")); })) {
        qCritical().noquote() << "The Compete tab did not open; the app is on"
                              << UIManager::Instance()->ActiveScreenName();
        return;
    }
    bool swapped = false;
    QObject::connect(app.Window(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    auto card = [&] { return Bench::FindShown(app.Window()->contentItem(), QStringLiteral("matchCard_9")); };
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        Tap(app, QStringLiteral("matchesPage"));
        // The card must be gone before the clock starts, or the timed wait for it would be met at
        // once by the old one.
        Bench::Pump([&] { return !card(); });
        swapped = false;
        Bench::Pump([&] { return swapped; });
        QElapsedTimer timer;
        timer.start();
        if (!Tap(app, QStringLiteral("statsPage")) || !Bench::Pump([&] { return card() != nullptr; })) {
            qCritical() << "The statistics never showed";
            return;
        }
        // The card can be found before it is drawn. The flag may still be set from an earlier
        // swap, so it is cleared to wait for a later one.
        swapped = false;
        Bench::Pump([&] { return swapped; });
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Bench::Report(QStringLiteral("compete.stats_open"), Bench::Median(times), QStringLiteral("ms"));
}
QUORVALEN_MEASUREMENT("compete.stats_open", StatsOpen);

} // namespace
