/*
 * Keeps the state and texts of the panel as plain values and emits one signal for the screen to
 * read them again. READY stores the call's texts, and the FIRE methods switch panels without
 * touching them.
 */
#include "session/board/TrainingMultiTargetTimerDisplay.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"

#include <QLocale>

void TrainingMultiTargetTimerDisplay::Setup(const TemplatePointer& value)
{
    session = value;
    if (!session)
        return;
    // Rapid fire is tested first, so it wins whether or not the template's shot timer is enabled.
    if (session->gameMode == Constants::GameModeType::RapidFire)
        SetState(State::RapidFire);
    else if (!session->shotTimer.enabled())
        SetState(State::None);
    else
        SetState(State::Common);
}

void TrainingMultiTargetTimerDisplay::SetState(State value)
{
    state = value;
    // Changing the state also resets the panel: Common starts on READY, the other two start with
    // nothing shown.
    panel = state == State::Common ? Panel::Ready : Panel::Nothing;
    emit changed();
}

void TrainingMultiTargetTimerDisplay::Show(Panel value)
{
    panel = value;
    emit changed();
}

void TrainingMultiTargetTimerDisplay::ClearUI()
{
    Show(Panel::Nothing);
}

void TrainingMultiTargetTimerDisplay::ShowReady()
{
    Show(Panel::Ready);
}

void TrainingMultiTargetTimerDisplay::ShowReady(const QString& targetText)
{
    tco = targetText;
    Show(Panel::CallOut);
}

void TrainingMultiTargetTimerDisplay::ShowReady(const QString& type, const QString& targetText,
                                                const QColor& targetColor, const QString& colourTerm)
{
    typeText = type;
    ct = targetText;
    ctColour = targetColor;
    ctColourName = colourTerm.isEmpty() ? QString() : Localisation::Text(colourTerm);
    Show(Panel::CriticalThinking);
}

// Takes no text: it shows again what the last ShowReady with a target text stored.
void TrainingMultiTargetTimerDisplay::ShowTCOUI()
{
    Show(Panel::CallOut);
}

void TrainingMultiTargetTimerDisplay::ShowCTUI()
{
    Show(Panel::CriticalThinking);
}

void TrainingMultiTargetTimerDisplay::ShowFFAUI()
{
    Show(Panel::FreeForAll);
}

void TrainingMultiTargetTimerDisplay::ShowPointsUI(int score, float shotTime)
{
    scoreText = QString::number(score);
    // Two decimals with the default locale's separator, so 1.234 reads 1.23 or 1,23.
    timeText = QLocale().toString(double(shotTime), 'f', 2);
    Show(Panel::Points);
}
