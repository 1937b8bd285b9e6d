/*
 * Describes a shot timer as text, creates and duplicates sessions, and enters a finished run into
 * the record lists. UpdateRecords reduces the hits of a sub-session to four figures, lets
 * PlaceRecord insert them into the top-three lists, and keeps the best place reached per list. The
 * comparers decide which direction counts as better.
 */
#include "data/records/UserSession.h"

#include "data/records/MatchPlayerDetails.h"
#include "platform/text/Localisation.h"

#include <algorithm>

QString UserSession::ShotTimer::ToString(bool twoLine) const
{
    if (!_enabled)
        return Localisation::Text("CONSTANTS.SHOT_TIMER.NONE");
    // The singular has its own text because only a count of exactly 1 uses it; 0 takes the plural.
    const QString shots = Localisation::Format(
        Localisation::Text(_shots == 1 ? "CONSTANTS.SHOT_TIMER.ONE_SHOT" : "CONSTANTS.SHOT_TIMER.SHOTS"),
        {QString::number(_shots)});
    const QString delay = Localisation::Format(Localisation::Text("CONSTANTS.SHOT_TIMER.DELAY"),
                                               {QString::number(_timerLowerBound), QString::number(_timerUpperBound)});
    return shots + (twoLine ? QStringLiteral("\n") : QStringLiteral("/")) + delay;
}

std::shared_ptr<UserSession> UserSession::New(const std::optional<QString>& userID)
{
    auto made = std::make_shared<UserSession>();
    made->userID = userID;
    made->createdAt = Json::NowMs();
    made->id = Json::NewGuid();
    return made;
}

std::shared_ptr<UserSession> UserSession::Copy() const
{
    // New supplies the fresh id and creation time; the settings follow by hand. A setting added to
    // the struct must be added here too, or copies fall back to its default.
    auto copy = New(userID);
    copy->copiedFrom = id;
    copy->drill = drill;
    copy->multiSessionCount = multiSessionCount;
    copy->sessionType = sessionType;
    copy->multiSessionBreak = multiSessionBreak;
    copy->sessionShotCount = sessionShotCount;
    copy->sessionDuration = sessionDuration;
    copy->distanceLowerBound = distanceLowerBound;
    copy->distanceUpperBound = distanceUpperBound;
    copy->deleteSession = deleteSession;
    copy->multiSession = multiSession;
    copy->name = name;
    copy->lastRun = lastRun;
    copy->lighting = lighting;
    copy->target = target;
    copy->gameMode = gameMode;
    copy->shotTimer = shotTimer;
    copy->firearmID = firearmID;
    copy->distanceUnit = distanceUnit;
    copy->timeElapsed = timeElapsed;
    return copy;
}

namespace {

int Lower(float a, float b)
{
    return a < b ? 1 : (a > b ? -1 : 0);
}
int Higher(float a, float b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}
int HigherInt(qint32 a, qint32 b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

template <typename T>
void Keep(qint32 place, T value, qint32& bestPlace, T& bestValue)
{
    // Places start at INT_MAX, so the first sub-session with hits is taken even when its place is
    // 3 and it entered no list.
    if (place < bestPlace) {
        bestPlace = place;
        bestValue = value;
    }
}

} // namespace

RecordUpdates UserSession::UpdateRecords(const Json::List<MatchPlayerDetails>& details)
{
    RecordUpdates updates;
    for (const auto& result : details) {
        if (!result)
            continue;
        std::vector<const HitInfo*> hits;
        for (const auto& hit : result->sessionHits)
            if (hit)
                hits.push_back(hit.get());
        // Without hits there is no first element to read and the means would divide by zero.
        if (hits.empty())
            continue;

        float fastest = hits.front()->time;
        qint32 run = 0, longestRun = 0;
        double scoreSum = 0, timeSum = 0;
        for (const HitInfo* hit : hits) {
            fastest = std::min(fastest, hit->time);
            // A score other than 10 resets the run: 10, 10, 9, 10 gives 1, 2, 0, 1, so the longest
            // is 2.
            run = hit->score == 10 ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
            scoreSum += hit->score;
            timeSum += hit->time;
        }
        const float meanScore = float(scoreSum / double(hits.size()));
        const float meanTime = float(timeSum / double(hits.size()));

        // PlaceRecord changes the list, so later sub-sessions compete with earlier ones of the
        // same run. With 1.2 and 1.5 listed, a fastest time of 1.3 takes place 1 and the list
        // becomes 1.2, 1.3, 1.5.
        Keep(PlaceRecord<float>(top3ShotTimes, fastest, Lower), fastest, updates.lowestShotTimePlace,
             updates.lowestShotTime);
        Keep(PlaceRecord<qint32>(top3cBulleyes, longestRun, HigherInt), longestRun, updates.consecBullsPlace,
             updates.consecBulls);
        Keep(PlaceRecord<float>(top3AvgShotScores, meanScore, Higher), meanScore, updates.avgShotScoresPlace,
             updates.avgShotScores);
        Keep(PlaceRecord<float>(top3AvgShotTimes, meanTime, Lower), meanTime, updates.avgShotTimesPlace,
             updates.avgShotTimes);
    }
    return updates;
}
