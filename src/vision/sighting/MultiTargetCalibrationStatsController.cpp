/*
 * Turns a session template into the texts of the summary. Everything held by the template is
 * formatted at once and announced with loaded; the firearm's name is looked up by its ID and
 * announced with a second loaded when found. Until then a "no firearm" text stands in.
 */
#include "vision/sighting/MultiTargetCalibrationStatsController.h"

#include "data/hub/DataManager.h"
#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"

void MultiTargetCalibrationStatsController::OnSessionLoad(const TemplatePointer& session)
{
    // A null session leaves the earlier texts in place and emits nothing.
    if (!session)
        return;
    templateName = session->name;
    drill = session->drill.value_or(QString());
    gameMode = StringConversions::ToString(session->gameMode, true);
    lighting = Localisation::Text(session->lighting == Constants::Environment::Night ? "BOARD.SUMMARY.NIGHT"
                                                                                     : "BOARD.SUMMARY.DAY");
    range = StringConversions::GetDistanceString(*session);
    // Sessions limited by shots show the shot count; any other type shows the duration through the
    // minutes format.
    type = session->sessionType == Constants::SessionType::Shot
               ? Localisation::Format(Localisation::Text("BOARD.SUMMARY.SHOTS"),
                                      {QString::number(session->sessionShotCount)})
               : Localisation::Format(Localisation::Text("BOARD.SUMMARY.MINUTES"),
                                      {QString::number(double(session->sessionDuration))});
    timer = session->shotTimer.ToString(true);
    if (session->multiSession) {
        const QString count = Localisation::Format(Localisation::Text(multiSessionCountFormat),
                                                   {QString::number(session->multiSessionCount)});
        // A break of zero or less uses the wording without a number. Three sessions without a
        // break therefore join the formatted count of 3 with the no-break text.
        const QString pause = session->multiSessionBreak > 0
                                  ? Localisation::Format(Localisation::Text(multiSessionBreakFormat),
                                                         {QString::number(double(session->multiSessionBreak))})
                                  : Localisation::Text(multiSessionNoBreakFormat);
        multiSession = Localisation::Format(Localisation::Text(multiSessionFormat), {count, pause});
    } else {
        multiSession = Localisation::Text(singleSessionFormat);
    }
    target = StringConversions::ToString(session->target, true);
    // Set before the lookup so that a found name replaces it, and so that it remains if the ID,
    // the name or the store is absent.
    firearm = Localisation::Text("BOARD.SUMMARY.NO_FIREARM");
    emit loaded();
    auto* hub = DataManager::Instance();
    if (hub && session->firearmID && hub->Firearms)
        hub->Firearms->Get(*session->firearmID, this, [this](const std::shared_ptr<::Firearm>& found) {
            if (found && !found->name.isEmpty()) {
                firearm = found->name;
                emit loaded();
            }
        });
}
