/*
 * Keeps the first two players' names as given and, on a swap, flips a flag instead of moving them,
 * so a second swap brings back the first order.
 */
#include "session/compete/PlayerOrder.h"

void PlayerOrder::SetPlayers(const Json::List<Compete::PlayerData>& players)
{
    for (size_t i = 0; i < players.size() && i < 2; ++i)
        if (players[i] && players[i]->name.value_or(QString()).isEmpty())
            players[i]->name = QStringLiteral("Guest");
    one = players.size() > 0 && players[0] ? players[0]->name.value_or(QString()) : QString();
    two = players.size() > 1 && players[1] ? players[1]->name.value_or(QString()) : QString();
    swapped = false;
    emit changed();
}

void PlayerOrder::Swap()
{
    swapped = !swapped;
    emit changed();
}
