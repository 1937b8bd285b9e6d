#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The upper panel of a board match: the time left of a timed sub-session, each player's shots
// left, or the FIRE calls left with the shot timer. Every setter is ignored in the other states.
class MultiTargetCompeteUpperPanelController : public Component {
    Q_OBJECT
    Q_PROPERTY(PanelState state READ State NOTIFY changed)
    Q_PROPERTY(QString minutes READ Minutes NOTIFY changed)
    Q_PROPERTY(QString seconds READ Seconds NOTIFY changed)
    Q_PROPERTY(QStringList shots READ Shots NOTIFY changed)
    Q_PROPERTY(QString rounds READ Rounds NOTIFY changed)
    QML_ELEMENT

public:
    enum class PanelState { Time = 0, Shots = 1, Rounds = 2 };
    Q_ENUM(PanelState)

    using Component::Component;

    static PanelState DeduceState(const UserSession& matchTemplate);
    void ConfigForSession(const TemplatePointer& matchTemplate);
    void SetTimeRemaining(double totalSeconds);
    void SetAllShotsRemaining(int shots);
    void SetShotsRemaining(int shots, int player);
    void SetRoundsRemaining(int rounds);

    PanelState State() const { return state; }
    QString Minutes() const { return minutes; }
    QString Seconds() const { return seconds; }
    QStringList Shots() const { return shots; }
    QString Rounds() const { return rounds; }

signals:
    void changed();

private:
    PanelState state = PanelState::Shots;
    QString minutes, seconds, rounds;
    QStringList shots{QStringLiteral("0"), QStringLiteral("0")};
};
