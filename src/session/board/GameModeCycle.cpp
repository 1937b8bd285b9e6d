/*
 * Runs the cycle from READY to FIRE as a coroutine: it waits for quiet and for a delay where
 * asked, shows the calls with READY, waits again and then shows FIRE. showingReady stays true from
 * the request until FIRE or a cancel. The two call-out helpers draw at random which targets count
 * and put the matching call on the panel.
 */
#include "session/board/GameModeCycle.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"
#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"
#include "session/board/TrainingMultiTargetTimerDisplay.h"

#include <algorithm>

GameModeCycle::GameModeCycle(QObject* parent) : Component(parent) {}

double GameModeCycle::Now() const
{
    return Frames().Now();
}

void GameModeCycle::SetShowingReady(bool value)
{
    if (showingReady == value)
        return;
    showingReady = value;
    emit showingReadyChanged();
}

void GameModeCycle::ShowReady(bool useReadyDelay)
{
    if (!session || session->gameMode == Constants::GameModeType::RapidFire)
        return;
    // Hits are dropped from the very start of the cycle.
    SetShowingReady(true);
    StartRoutine(Cycle(useReadyDelay));
}

void GameModeCycle::CancelReady()
{
    // A stopped routine never reaches its own last line, so the flag has to be lowered here.
    StopAllRoutines();
    SetShowingReady(false);
}

int GameModeCycle::Draw(int count)
{
    // The distribution includes both ends: a count of 3 gives 0 to 2. A count of 0 also gives 0,
    // so callers must rule out an empty list before indexing.
    return std::uniform_int_distribution<int>(0, std::max(count - 1, 0))(random);
}

float GameModeCycle::TimeSinceFire() const
{
    return float(Now() - displayFireTime);
}

Routine GameModeCycle::Cycle(bool useReadyDelay)
{
    AudioManager* audio = sounds ? sounds->manager : nullptr;
    // Without sounds there is no queue to wait for, and the condition holds at once.
    if (WaitsForQuiet())
        co_await WaitUntil{[audio] { return !audio || audio->IsQueueEmpty(); }};
    if (useReadyDelay)
        co_await WaitForSeconds{readyDelay};

    ShowCalls();
    if (sounds)
        sounds->PlayReady();
    OnBeforeWait();

    const QPoint bounds = session->shotTimer.timerBounds();
    const auto [low, high] = std::minmax(bounds.x(), bounds.y());
    co_await WaitForSeconds{double(std::uniform_int_distribution<int>(low, high)(random))};

    // Taken before FIRE is shown and queued, so whatever ShowFire calls already measures
    // TimeSinceFire from this cycle.
    displayFireTime = Now();
    ShowFire();
    if (sounds)
        sounds->PlayFire();
    SetShowingReady(false);
}

void GameModeCycle::CallOut(const TargetInfo& targets, QStringList& counted, TrainingMultiTargetTimerDisplay* panel)
{
    if (targets.names.isEmpty())
        return;
    const QString name = targets.names[Draw(int(targets.names.size()))];
    counted = {name};
    if (panel)
        panel->ShowReady(name.left(1));
}

void GameModeCycle::CallCriticalThinking(const TargetInfo& targets, int letter, int number, int colour,
                                         QStringList& counted, TrainingMultiTargetTimerDisplay* panel)
{
    // Joins the first character of one name to the rest of another: A1 and B2 give A2. The three
    // indices are used unchecked, so the caller must keep them in range.
    const QString text = targets.names[letter].left(1) + targets.names[number].mid(1);
    const QColor shade = targets.colors[size_t(colour)];
    counted.clear();
    const char* type = "BOARD.TYPE_COLOR";
    // The draw decides which part of the call matters. For A2 made from A1 and B2, a letter call
    // counts A1 and a number call counts B2.
    switch (Draw(3)) {
    case 1:
        type = "BOARD.TYPE_LETTER";
        counted << targets.names[letter];
        break;
    case 2:
        type = "BOARD.TYPE_NUMBER";
        counted << targets.names[number];
        break;
    default:
        // Several targets may share the shade, and each of them counts; colors needs an entry for
        // every name.
        for (qsizetype i = 0; i < targets.names.size(); ++i)
            if (targets.colors[size_t(i)] == shade)
                counted << targets.names[i];
    }
    if (panel)
        panel->ShowReady(Localisation::Text(type), text, shade,
                         size_t(colour) < targets.colourTerms.size()
                             ? QString::fromLatin1(targets.colourTerms[size_t(colour)])
                             : QString());
}
