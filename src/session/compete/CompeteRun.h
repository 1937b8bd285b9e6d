#pragma once

#include "data/records/Compete.h"
#include "data/records/RecordPointers.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>

struct CompeteSession;
class PlayerOrder;
class SessionSounds;

// What both match engines read of the current competition and do with it: its two players, the
// match templates that this screen can shoot (a template changed to another target since it was
// chosen is left out), one match record per template, the order of play, the winner of a match,
// and the end, stored or not.
class CompeteRun {
public:
    // False, logged, when there is no competition of two players with a match for this target.
    // The order widget is given the players before the match records are made, so that a name it
    // fills in ("Guest" for an empty one) is the name stored.
    bool Load(const std::function<bool(const UserSession&)>& playable, PlayerOrder* order);

    std::shared_ptr<Compete::Tournament> tournament() const;
    std::shared_ptr<Compete::Match> Match(int index) const;
    bool IsTourney() const;
    // The tournament's name, empty for a single match or one whose template is gone.
    QString TournamentName() const;
    // The second player shoots first: in the run and in every stored match.
    void SwapOrder();
    // The first player wins only with more points: equal totals name the second.
    int Winner(const Compete::Match& match) const;
    bool IsLastMatch(int index) const { return index + 1 >= int(templates.size()); }
    // The victory's sound: a match's while another follows, else the tournament's (a single
    // match's too).
    void PlayVictory(SessionSounds* sounds, int matchIndex) const;
    QString Name(int player) const;
    QStringList Names() const;
    // Stores the competition; ready at once when there is nothing to store.
    QFuture<bool> Store() const;
    // Opens the compete tab.
    static void Leave(const QString& scene);

    std::shared_ptr<CompeteSession> session;
    Json::List<UserSession> templates;
    Json::List<Compete::PlayerData> players;
    std::shared_ptr<Compete::TournamentTemplate> tournamentTemplate;
};
