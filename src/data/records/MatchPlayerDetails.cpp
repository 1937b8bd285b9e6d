/*
 * Creates sub-session results, checks them when they are read and tallies their hits by score. The
 * tally uses the score itself as index, which is why the count list needs at least eleven entries.
 */
#include "data/records/MatchPlayerDetails.h"

#include "data/records/UserSession.h"

#include <QDebug>

void MatchPlayerDetails::Check(MatchPlayerDetails& details, Json::ReadContext& c)
{
    // Short lists are padded so that every score has its count; longer ones are kept as stored.
    if (details.scoreCounts.size() != size_t(totalPossibleScores)) {
        // Reported before the resize so that the message gives the stored size.
        c.Error("scoreCounts", QStringLiteral("holds %1 counts instead of 11").arg(details.scoreCounts.size()));
        if (details.scoreCounts.size() < size_t(totalPossibleScores))
            details.scoreCounts.resize(totalPossibleScores, 0);
    }
}

std::shared_ptr<MatchPlayerDetails> MatchPlayerDetails::New(const std::optional<QString>& userID)
{
    auto made = std::make_shared<MatchPlayerDetails>();
    made->userID = userID;
    made->id = Json::NewGuid();
    made->createdAt = Json::NowMs();
    return made;
}

std::shared_ptr<MatchPlayerDetails> MatchPlayerDetails::New(const UserSession& session)
{
    auto made = New(session.userID);
    // These are copies, so later edits to the session do not reach the result.
    made->userSessionID = session.id;
    made->distance = session.Distance();
    made->distanceType = session.distanceUnit;
    made->sessionType = session.sessionType;
    return made;
}

// Hits of 10, 10 and 7 add 2 to entry 10 and 1 to entry 7; a second call would double that.
void MatchPlayerDetails::ComputeScoreCountsFromSessionHits()
{
    if (scoreCounts.size() < size_t(totalPossibleScores))
        scoreCounts.resize(totalPossibleScores, 0);
    for (const auto& hit : sessionHits) {
        if (!hit)
            continue;
        // Keeps the index below within 0 to 10; a negative score would turn into a huge size_t.
        if (hit->score < HitInfo::MinScore || hit->score > HitInfo::MaxScore) {
            qCritical().noquote()
                << QStringLiteral("Result %1: a hit scored %2, which has no count").arg(ID()).arg(hit->score);
            continue;
        }
        ++scoreCounts[size_t(hit->score)];
    }
}
