/*
 * Turns a session into the label texts that a tile or popup binds. Show fills the fields at hand
 * and emits shown, then requests the firearm if the view wants it; HandleFirearm fills in that
 * last text and emits shown again.
 */
#include "setup/library/DisplayTemplateDetails.h"

#include "data/hub/DataManager.h"
#include "data/text/StringConversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Localisation.h"

#include <QLocale>

void DisplayTemplateDetails::Show(const UserSession& session)
{
    name_ = session.name;
    const QString prefix = createdFormatText.isEmpty() ? QString() : Localisation::Text(createdFormatText);
    created_ = prefix + Dates::Long(session.CreatedAt().date(), QLocale());
    // Clears the previous session's firearm, so its name isn't shown beside the new texts while
    // the request runs.
    fireArm_.clear();
    drill_ = session.drill.value_or(QString());
    target_ = StringConversions::ToString(session.target);
    game_ = StringConversions::ToString(session.gameMode);
    board_ = session.target != Constants::TargetType::Single;
    timer_ = session.shotTimer.ToString();
    auto* hub = DataManager::Instance();
    const auto profile = hub->UserData->PeekValue();
    // The user's own unit wins; the unit stored in the session serves only when no profile is at
    // hand.
    const auto unit = profile ? profile->distanceMetric : session.distanceUnit;
    range_ = StringConversions::GetDistanceString(session, unit);
    lighting_ = StringConversions::GetLightingString(session);
    emit shown();
    if (showFirearm)
        hub->Firearms->Get(session.firearmID.value_or(QString()), this,
                           [this](const std::shared_ptr<Firearm>& f) { HandleFirearm(f); });
}

void DisplayTemplateDetails::HandleFirearm(const std::shared_ptr<Firearm>& firearm)
{
    // A firearm that isn't found and one without a name both end in the same localised text.
    fireArm_ = firearm && !firearm->name.isEmpty() ? firearm->name : Localisation::Text("NO.FIREARM.SELECTED");
    emit shown();
}
