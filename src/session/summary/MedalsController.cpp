/*
 * Turns the record places of a run into four medal lines. The pointer overload checks its input
 * first and hands on to the reference overload, which fills whichever lines the screen has set.
 */
#include "session/summary/MedalsController.h"

#include "data/records/Constants.h"
#include "platform/text/Localisation.h"

void MedalsController::SetMedals(const UserSession& session, const RecordUpdates& records)
{
    const QString sec = Localisation::Text("MEDALS.SEC");
    if (medal1) {
        medal1->SetDrillHeader(session.drill.value_or(Constants::Drills::NoDrill));
        // The last argument goes before the dash and `sec` after the value: a time of 0.216 reads
        // as place, fastest-time term, " - 0.22", then `sec`.
        medal1->SetMedal(records.lowestShotTime, records.lowestShotTimePlace, sec,
                         Localisation::Text("MEDALS.FASTEST_TIME"));
    }
    if (medal2)
        medal2->SetMedal(QString::number(records.consecBulls) + Localisation::Text("MEDALS.SCORES_OF") +
                             QString::number(session.sessionShotCount),
                         records.consecBullsPlace, QString(), QString());
    if (medal3)
        medal3->SetMedal(records.avgShotScores, records.avgShotScoresPlace, QString());
    if (medal4)
        medal4->SetMedal(records.avgShotTimes, records.avgShotTimesPlace, sec);
}

void MedalsController::SetMedals(const std::shared_ptr<UserSession>& session,
                                 const std::optional<RecordUpdates>& records)
{
    if (!session) {
        qWarning().noquote() << QStringLiteral("MedalsController: no run to show the medals of");
        // INT_MAX lies outside the places 0 to 2, so SetMedal clears the icon and description and
        // the line hides.
        for (MedalElement* medal : {medal1.data(), medal2.data(), medal3.data(), medal4.data()})
            if (medal)
                medal->SetMedal(0, INT_MAX, QString());
        return;
    }
    SetMedals(*session, records.value_or(RecordUpdates{}));
}
