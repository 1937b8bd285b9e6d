#pragma once

#include "data/records/Compete.h"
#include "platform/runtime/Component.h"
#include "session/compete/CompeteTexts.h"

#include <QtQml/qqmlregistration.h>

// The two names on the locating panel, in the order the players will shoot; the user swaps them.
// An empty name becomes "Guest" in the player record itself, so the stored match says so too.
class PlayerOrder : public Component {
    Q_OBJECT
    Q_PROPERTY(QString playerOneName READ PlayerOneName NOTIFY changed)
    Q_PROPERTY(QString playerTwoName READ PlayerTwoName NOTIFY changed)
    Q_PROPERTY(bool swapped READ areSwapped NOTIFY changed)
    QML_ELEMENT

public:
    using Component::Component;

    void SetPlayers(const Json::List<Compete::PlayerData>& players);
    Q_INVOKABLE void Swap();
    // Whether the second player now shoots first.
    bool areSwapped() const { return swapped; }

    // The names as the tiles show them, the first tile first; a guest's name reads in the app's language.
    QString PlayerOneName() const { return CompeteTexts::PlayerName(swapped ? two : one); }
    QString PlayerTwoName() const { return CompeteTexts::PlayerName(swapped ? one : two); }

signals:
    void changed();

private:
    QString one;
    QString two;
    bool swapped = false;
};
