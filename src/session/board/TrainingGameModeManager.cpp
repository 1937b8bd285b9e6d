#include "session/board/TrainingGameModeManager.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"
#include "session/audio/SessionSounds.h"
#include "session/board/TrainingMultiTargetTimerDisplay.h"

#include <algorithm>

using Mode = Constants::GameModeType;

TrainingGameModeManager::TrainingGameModeManager(QObject* parent) : GameModeCycle(parent) {}

void TrainingGameModeManager::SetupGameMode(const TemplatePointer& value, SessionSounds* soundSet, TargetInfo info)
{
    session = value;
    sounds = soundSet;
    targets = std::move(info);
    if (timerUI)
        timerUI->Setup(session);
}

void TrainingGameModeManager::ShowCalls()
{
    const int count = int(targets.names.size());
    const Mode mode = session->gameMode;
    currentTargets.clear();
    if (count > 0 && mode == Mode::TargetCallOut) {
        const QString& name = targets.names[Draw(count)];
        currentTargets << name;
        if (timerUI)
            timerUI->ShowReady(name.left(1));
    } else if (count > 0 && mode == Mode::CriticalThinking) {
        const int a = Draw(count), b = Draw(count), c = Draw(count);
        const QString text = targets.names[a].left(1) + targets.names[b].mid(1);
        const QColor colour = targets.colors[size_t(c)];
        const int kind = Draw(3);
        QString type;
        if (kind == 1) {
            type = Localisation::Text("BOARD.TYPE_LETTER");
            currentTargets << targets.names[a];
        } else if (kind == 2) {
            type = Localisation::Text("BOARD.TYPE_NUMBER");
            currentTargets << targets.names[b];
        } else {
            type = Localisation::Text("BOARD.TYPE_COLOR");
            for (int i = 0; i < count; ++i)
                if (targets.colors[size_t(i)] == colour)
                    currentTargets << targets.names[i];
        }
        if (timerUI)
            timerUI->ShowReady(type, text, colour,
                               size_t(c) < targets.colourTerms.size()
                                   ? QString::fromLatin1(targets.colourTerms[size_t(c)])
                                   : QString());
    } else if (mode == Mode::FreeForAll && timerUI) {
        timerUI->ShowReady();
    }
}

void TrainingGameModeManager::ShowFire()
{
    if (!timerUI)
        return;
    const Mode mode = session->gameMode;
    if (mode == Mode::TargetCallOut)
        timerUI->ShowTCOUI();
    else if (mode == Mode::CriticalThinking)
        timerUI->ShowCTUI();
    else if (mode == Mode::FreeForAll)
        timerUI->ShowFFAUI();
}

float TrainingGameModeManager::OnShot(HitInfo& hit)
{
    if (!session || session->gameMode == Mode::RapidFire)
        return -1;
    const Mode mode = session->gameMode;
    if ((mode == Mode::TargetCallOut || mode == Mode::CriticalThinking) &&
        !currentTargets.contains(hit.name.value_or(QString())))
        hit.score = 0;
    // A template without a game mode but with the shot timer is timed as free for all.
    const float seconds = TimeSinceFire();
    if (timerUI)
        timerUI->ShowPointsUI(hit.score, seconds);
    return seconds;
}
