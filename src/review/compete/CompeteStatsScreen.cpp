/*
 * Turns the stored compete history into what two screens show. StatsScreenController listens to
 * the history and the profile, keeps the latest of both and rebuilds its cards from the two
 * together; runs that fail Playable are dropped before a card is made. RecordsDisplayController
 * asks for the history once per enable, parses the matches into PlayerStats, reduces them to one
 * best value per name and formats the rows. Both get their figures from CompeteStatParser and only
 * read the history.
 */
#include "review/compete/CompeteStatsScreen.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "review/compete/StandingsFigures.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// The statistics screen.

void StatsScreenController::OnEnable()
{
    // The two listeners may report in either order, as UpdateDisplay waits for both records. A
    // handle of 0 means no listener.
    auto* hub = DataManager::Instance();
    historyListener_ = hub->CompeteHistory->AddListener(
        this, [this](const std::shared_ptr<Compete::History>& history) { HandleHistory(history); });
    profileListener_ = hub->UserData->AddListener(
        this, [this](const std::shared_ptr<UserProfile>& profile) { HandleProfile(profile); });
}

void StatsScreenController::OnDisable()
{
    auto* hub = DataManager::Instance();
    if (historyListener_)
        hub->CompeteHistory->RemoveListener(historyListener_);
    if (profileListener_)
        hub->UserData->RemoveListener(profileListener_);
    historyListener_ = profileListener_ = 0;
    history_ = nullptr;
    profile_ = nullptr;
}

void StatsScreenController::HandleHistory(const std::shared_ptr<Compete::History>& history)
{
    history_ = history;
    UpdateDisplay();
}

void StatsScreenController::HandleProfile(const std::shared_ptr<UserProfile>& profile)
{
    profile_ = profile;
    UpdateDisplay();
}

StatsScreenController::PlayerMap StatsScreenController::GetPlayerNames(const Json::List<Compete::PlayerData>& players)
{
    // A profile that lists an id twice keeps its first entry.
    PlayerMap names;
    for (const auto& player : players)
        if (player)
            names.emplace(player->ID(), player);
    return names;
}

void StatsScreenController::ClearDisplay()
{
    mostRecentMatch_.clear();
    mostRecentTournament_.clear();
    matchCards_.clear();
    tournamentCards_.clear();
}

void StatsScreenController::UpdateDisplay()
{
    if (!history_ || !profile_)
        return;
    // The Update methods append to the card lists and return early when there is nothing to show,
    // so without this the previous cards would stay or double.
    ClearDisplay();
    playerDictionary_ = GetPlayerNames(profile_->players);
    UpdateMatchDisplays();
    UpdateTournamentDisplays();
    emit displayChanged();
}

QVariantMap StatsScreenController::ShowMatch(const Compete::Match& match, const QString& title) const
{
    // Card looks names up by the player index in the figures, so it needs the player list of the
    // very match that was parsed.
    return StandingsFigures::Card(title, CompeteStatParser().Parse(match), match.players, playerDictionary_);
}

QVariantMap StatsScreenController::ShowTournament(const Compete::Tournament& tournament, const QString& title) const
{
    // Needs a tournament that passed Playable, since the first match is read unchecked. Its
    // players give the parser's count and the names for the whole card.
    const auto& first = tournament.matches.front();
    const int players = int(first->players.size());
    return StandingsFigures::Card(title, CompeteStatParser().Parse(tournament, players), first->players,
                                  playerDictionary_);
}

namespace {

// Has no general body, only the two specialisations below. The match version has to come before
// the tournament one, which uses it.
template <typename Record>
bool Playable(const std::shared_ptr<Record>& run);

template <>
bool Playable(const std::shared_ptr<Compete::Match>& match)
{
    return match && match->players.size() >= 2;
}

// A tournament without a match, or whose first match lacks its players, has nothing to show.
template <>
bool Playable(const std::shared_ptr<Compete::Tournament>& tournament)
{
    return tournament && !tournament->matches.empty() && Playable(tournament->matches.front());
}

template <typename Record>
Json::List<Record> PlayableOnly(const Json::List<Record>& runs)
{
    // The stored order is kept, so back() is the last playable run. Example: of runs A, B and C,
    // where C has one player, A and B remain and B becomes the most recent.
    Json::List<Record> kept;
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(kept), [](const auto& r) { return Playable(r); });
    return kept;
}

} // namespace

void StatsScreenController::UpdateMatchDisplays()
{
    const auto matches = PlayableOnly(history_->matches);
    if (matches.empty())
        return;
    mostRecentMatch_ = ShowMatch(*matches.back(), Localisation::Text("COMPETE.STATS.LAST_MATCH"));
    const auto templates = DataManager::Instance()->Templates->Value();
    const auto folder = templates ? templates->GetMatchTemplates() : nullptr;
    // Each template gives one card, made from the last run in its group: matches of templates T1,
    // T2, T1 give two cards, with T1 showing the third match.
    for (const auto& [templateID, runs] : CompeteStatParser::DivideByTemplate(matches)) {
        std::shared_ptr<UserSession> found;
        if (folder)
            for (const auto& t : folder->templates)
                if (t && t->ID() == templateID) {
                    found = t;
                    break;
                }
        // If the templates are not loaded, the search finds nothing either; the most recent match
        // is then shown, but each group is skipped here.
        if (!found) {
            qWarning().noquote() << QStringLiteral("Could not find match template with ID ") + templateID;
            continue;
        }
        matchCards_ << ShowMatch(*runs.back(), found->name);
    }
}

void StatsScreenController::UpdateTournamentDisplays()
{
    const auto tournaments = PlayableOnly(history_->tournaments);
    if (tournaments.empty())
        return;
    mostRecentTournament_ = ShowTournament(*tournaments.back(), Localisation::Text("COMPETE.STATS.LAST_TOURNAMENT"));
    const auto templates = DataManager::Instance()->Templates->Value();
    for (const auto& [templateID, runs] : CompeteStatParser::DivideByTemplate(tournaments)) {
        std::shared_ptr<Compete::TournamentTemplate> found;
        if (templates)
            for (const auto& t : templates->tournaments)
                if (t && t->ID() == templateID) {
                    found = t;
                    break;
                }
        if (!found) {
            qWarning().noquote() << QStringLiteral("Could not find tournament template with ID ") + templateID;
            continue;
        }
        tournamentCards_ << ShowTournament(*runs.back(), found->name.value_or(QString()));
    }
}

// The records tables.

void RecordsDisplayController::OnEnable()
{
    loaded_ = false;
    // The handle is zeroed when the history arrives, so that OnDisable does not try to remove a
    // listener that is already used up.
    request_ = DataManager::Instance()->CompeteHistory->AddOneTimeListener(
        this, [this](const std::shared_ptr<Compete::History>& history) {
            request_ = 0;
            HandleHistory(history);
        });
}

void RecordsDisplayController::OnDisable()
{
    if (request_)
        DataManager::Instance()->CompeteHistory->RemoveOneTimeListener(request_);
    request_ = 0;
}

void RecordsDisplayController::HandleHistory(const std::shared_ptr<Compete::History>& history)
{
    std::vector<Data> rows;
    if (history && type == MostConsecutiveBulls)
        rows = FindMostConsecBulls(*history);
    else if (history && type == LowestShotTime)
        rows = FindLowestShotTimes(*history);
    // With maxRecords 4, seven rows are cut to the first four, which are the best as the rows come
    // sorted. A negative limit counts as 0, so the cast to size_t cannot wrap to a huge size.
    if (int(rows.size()) > maxRecords)
        rows.resize(size_t(std::max(0, maxRecords)));
    rows_.clear();
    for (const Data& row : rows)
        rows_ << QVariantMap{{QStringLiteral("player"), row.playerText}, {QStringLiteral("value"), row.valueText}};
    loaded_ = true;
    emit rowsChanged();
}

// Joins the figures of the matches without merging them, so a name can occur many times.
// Tournament matches come first, which later decides the order of equal values.
std::vector<PlayerStats> RecordsDisplayController::GetStats(const Compete::History& history) const
{
    const CompeteStatParser parser;
    std::vector<PlayerStats> all;
    auto add = [&](const std::shared_ptr<Compete::Match>& match) {
        if (!match)
            return;
        const auto stats = parser.Parse(*match);
        all.insert(all.end(), stats.begin(), stats.end());
    };
    for (const auto& tournament : history.tournaments)
        if (tournament)
            for (const auto& match : tournament->matches)
                add(match);
    for (const auto& match : history.matches)
        add(match);
    return all;
}

namespace {

// "0.##" in the language's numbers: 0.456 reads 0.46, 2 reads 2.
QString UpToTwoDecimals(double value)
{
    // The value is rounded first, then 'g' leaves out trailing zeros: 2.5 reads 2.5, where 'f'
    // with two decimals would give 2.50.
    return QLocale().toString(std::round(value * 100.0) / 100.0, 'g', 15);
}

// The best value per name, best first.
template <typename Better>
std::vector<std::pair<QString, float>> BestPerName(const std::vector<PlayerStats>& stats,
                                                   float (*value)(const PlayerStats&), Better better)
{
    // A list keeps the names in the order they were first met, and the stable sort preserves that
    // order among equals. Example with greater: Ann 3, Bob 5, Ann 5 gives Ann 5, then Bob 5,
    // because Ann was met first.
    std::vector<std::pair<QString, float>> best;
    for (const PlayerStats& s : stats) {
        auto at = std::find_if(best.begin(), best.end(), [&](const auto& b) { return b.first == s.name; });
        if (at == best.end())
            best.emplace_back(s.name, value(s));
        else if (better(value(s), at->second))
            at->second = value(s);
    }
    std::stable_sort(best.begin(), best.end(),
                     [&](const auto& a, const auto& b) { return better(a.second, b.second); });
    return best;
}

} // namespace

std::vector<RecordsDisplayController::Data>
RecordsDisplayController::FindMostConsecBulls(const Compete::History& history) const
{
    std::vector<Data> rows;
    const QString format = Localisation::Text(valueFormat);
    // The run length is a float only to share BestPerName. Nothing is filtered here, so a player
    // whose best is 0 can still get a row.
    for (const auto& [name, run] : BestPerName(
             GetStats(history), [](const PlayerStats& s) { return s.GetHighestBulls(); }, std::greater<float>()))
        rows.push_back({name, Localisation::Format(format, {QLocale().toString(int(run))})});
    return rows;
}

std::vector<RecordsDisplayController::Data>
RecordsDisplayController::FindLowestShotTimes(const Compete::History& history) const
{
    // The filter works per entry, not per player: someone without a hit in one match stays in the
    // table through a shot time from another.
    std::vector<PlayerStats> shot = GetStats(history);
    // A player who never hit has no fastest shot to list.
    shot.erase(std::remove_if(shot.begin(), shot.end(), [](const PlayerStats& s) { return !s.HasShotTime(); }),
               shot.end());
    std::vector<Data> rows;
    const QString format = Localisation::Text(valueFormat);
    for (const auto& [name, time] : BestPerName(
             shot, [](const PlayerStats& s) { return s.lowestShotTime; }, std::less<float>()))
        rows.push_back({name, Localisation::Format(format, {UpToTwoDecimals(time)})});
    return rows;
}
