#pragma once

// Steps that the compete journeys share: the Compete tab reached as a shooter reaches it, match
// templates stored as the match editor stores them, a run started the way the player selection
// starts one, and reading what the compete history stored.

#include "FormSteps.h"
#include "Journey.h"
#include "RunSteps.h"
#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"

#include <gtest/gtest.h>

namespace competeSteps {

inline void OpenCompete(Journey& j)
{
    if (j.IsShown("safetyWarning")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
        EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("safetyWarning"); }, "the warning to close"));
    }
    j.Tap("tabCompete");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
}

inline std::shared_ptr<UserSession> MatchTemplate(const QString& id, const QString& name,
                                                  Constants::TargetType target = Constants::TargetType::Single)
{
    auto t = UserSession::New(DataManager::Instance()->UserID());
    t->id = id;
    t->name = name;
    t->drill = QStringLiteral("Bill Drill");
    t->target = target;
    t->sessionType = Constants::SessionType::Shot;
    t->sessionShotCount = 5;
    return t;
}

inline void StoreMatchTemplates(const std::vector<std::shared_ptr<UserSession>>& templates)
{
    auto* hub = DataManager::Instance();
    auto folder = hub->Templates->Value()->GetMatchTemplates();
    for (const auto& t : templates)
        folder->templates.push_back(t);
    hub->Templates->WriteChanges();
}

// The match screen a start opened, and the way back from it before a shot: stopping asks first
// once the match has begun, and stores nothing.
inline bool LeaveMatchScreen(Journey& j, const QString& screen = QStringLiteral("Compete-Standard"))
{
    if (!j.WaitForScreen(screen) || !PlaceTarget(j))
        return false;
    j.Tap("stopRun");
    j.Wait(0.5);
    if (j.IsShown("popupYes"))
        j.Tap("popupYes");
    return j.WaitForScreen("MenuInterface_Compete");
}

} // namespace competeSteps

// A match template on the single target or a board, filed with the user's match templates.
inline std::shared_ptr<UserSession> AddMatchTemplate(const QString& name, Constants::TargetType target,
                                                     const std::function<void(UserSession&)>& configure)
{
    auto* hub = DataManager::Instance();
    auto made = UserSession::New(hub->UserID());
    made->name = name;
    made->drill = name + QStringLiteral(" drill");
    made->target = target;
    made->sessionType = Constants::SessionType::Shot;
    configure(*made);
    auto library = hub->Templates->Value();
    library->GetMatchTemplates()->templates.push_back(made);
    hub->Templates->WriteChanges();
    return made;
}

inline Json::List<Compete::PlayerData> LocalPlayers(const QStringList& names)
{
    Json::List<Compete::PlayerData> players;
    for (const QString& name : names)
        players.push_back(Compete::PlayerData::Local(name));
    return players;
}

// The run as the player selection makes it, then its screen. The start through the Compete tab
// takes the place of this step once the selection is there.
inline bool StartMatchRun(Journey& j, const std::shared_ptr<UserSession>& matchTemplate,
                          const Json::List<Compete::PlayerData>& players, const QString& screen)
{
    DataManager::Instance()->NewMatch(matchTemplate)->SetPlayers(players)->SetFirearms({});
    UIManager::Instance()->LoadUIScreen(screen, std::function<void()>{}, false);
    return j.WaitForScreen(screen);
}

// A term's text in the app's language, its {0} filled.
inline QString Term(const char* term, const QString& value)
{
    return Localisation::Text(term).replace(QStringLiteral("{0}"), value);
}

inline std::shared_ptr<Compete::History> StoredHistory()
{
    auto* hub = DataManager::Instance();
    return hub && hub->CompeteHistory ? hub->CompeteHistory->Value() : nullptr;
}

// The bonus of a shot timed from FIRE, worked out apart from the app: 10 s and 5 points at most.
inline int ExpectedPoints(int score, float seconds)
{
    if (score < 1)
        return 0;
    const double bonus = (10.0 - seconds) / 10.0 * 5.0;
    const double floor = std::floor(bonus);
    const int rounded = bonus - floor == 0.5 ? int(floor) + (int(floor) % 2) : int(std::lround(bonus));
    return score + rounded;
}
