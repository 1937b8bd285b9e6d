/*
 * Hands a template to the data hub as the new training, then opens the board screen for Multi1 and
 * Multi2 targets and the single-target screen for the rest; a null template just logs a warning.
 */
#include "session/engine/CalibrationStarter.h"

#include "data/hub/DataManager.h"
#include "ui/navigation/UIManager.h"

#include <QDebug>

void CalibrationStarter::StartFromTemplate(const TemplatePointer& userSession)
{
    if (!userSession) {
        qWarning().noquote() << QStringLiteral("No template to start");
        return;
    }
    DataManager::Instance()->NewTraining(userSession);
    LoadScreen(userSession->target);
}

void CalibrationStarter::LoadScreen(Constants::TargetType target)
{
    const bool board = target == Constants::TargetType::Multi1 || target == Constants::TargetType::Multi2;
    UIManager::Instance()->LoadUIScreen(board ? multiTargetScene : singleTargetScene, std::function<void()>{}, false);
}
