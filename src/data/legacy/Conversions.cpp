/*
 * Converts templates and results of the older app generation into current records. Each FromLegacy
 * starts from New(newUserID) and overwrites it field by field; the old user id is not carried
 * over, but the record ids are, so a result's userSessionID still names its converted template. A
 * template that cannot be read is refused with null and a logged reason, whereas a result with an
 * unreadable time is still converted.
 */
#include "data/legacy/OldRecords.h"
#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserSession.h"

#include <QDebug>

namespace {

// Empty text gives none as well, so callers need no separate test for it.
std::optional<qint32> ToInt(const QString& text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

// Returns null after logging, so a failed step in UserSession::FromLegacy can log and leave in one
// statement.
std::shared_ptr<UserSession> Refuse(const Old::UserSession& old, const QString& why)
{
    qCritical().noquote() << QStringLiteral("Cannot convert the legacy template %1: %2").arg(old.ID(), why);
    return nullptr;
}

} // namespace

// Only a bare number counts: "40" gives 40, while "21 to 40 Yards" gives none.
std::optional<qint32> Old::UserSession::Distance() const
{
    return distance ? ToInt(*distance) : std::nullopt;
}

std::shared_ptr<UserSession> UserSession::FromLegacy(const Old::UserSession& old,
                                                     const std::optional<QString>& newUserID)
{
    auto made = New(newUserID);
    made->id = old.id;
    // Zero is the default of a record stored without a time, so the value set by New stays in that
    // case.
    if (old.createdAt != 0)
        made->createdAt = old.createdAt;
    made->drill = Constants::Drills::NoDrill;
    made->sessionType = ConstantExtensions::ToNew(old.sessionType);
    made->sessionShotCount = old.noOfShots;
    // This stays false when no length is stored, so a missing length is refused like an unreadable
    // one.
    bool ok = false;
    made->sessionDuration = old.timeElapsed ? old.timeElapsed->toFloat(&ok) : 0.0f;
    if (!ok)
        return Refuse(old, QStringLiteral("its length is not a number"));
    made->deleteSession = old.deleteSession;
    made->multiSession = old.multiSession;
    if (old.name)
        made->name = *old.name;
    made->lastRun = old.lastRun;
    made->multiSessionCount = old.noOfSession;
    made->multiSessionBreak = float(old.breakBetweenSession);

    // A missing distance becomes empty text, which takes the second branch, matches no range and
    // is refused there.
    const QString text = old.distance.value_or(QString());
    if (text.contains(QStringLiteral("Yards"))) {
        // "21 to 40 Yards" splits into 21, to, 40 and Yards, so pieces 0 and 2 are the two ends.
        const QStringList pieces = text.split(QLatin1Char(' '));
        const auto lower = pieces.size() >= 3 ? ToInt(pieces[0]) : std::nullopt;
        const auto upper = pieces.size() >= 3 ? ToInt(pieces[2]) : std::nullopt;
        if (!lower || !upper)
            return Refuse(old, QStringLiteral("its distance \"%1\" cannot be read").arg(text));
        made->SetDistanceRange(QPoint(*lower, *upper));
    } else {
        // A bare number is the upper end only: "40" selects the first standard range whose y is
        // 40, and x supplies the lower end.
        const auto upper = ToInt(text);
        const QPoint* range = nullptr;
        for (const QPoint& candidate : Constants::UserSessionRanges)
            if (upper && candidate.y() == *upper) {
                range = &candidate;
                break;
            }
        if (!range)
            return Refuse(old, QStringLiteral("its distance \"%1\" names no standard range").arg(text));
        made->SetDistanceRange(*range);
    }
    made->lighting = ConstantExtensions::StrToEnvironment(old.shootingEnvironment);
    made->distanceUnit = Constants::DistanceType::Yards;
    return made;
}

std::shared_ptr<MatchPlayerDetails> MatchPlayerDetails::FromLegacy(const Old::UserSessionDetail& old,
                                                                   const std::optional<QString>& newUserID)
{
    auto made = New(newUserID);
    made->id = old.id;
    made->userSessionID = old.userSessionID;
    made->secondsElapsed = 0;
    // "1:30" becomes 1 * 60 + 30 = 90 seconds. Text that does not fit is logged and leaves 0,
    // because the rest of the result is still worth keeping.
    if (old.timeElapsed && !old.timeElapsed->isEmpty()) {
        const QStringList pieces = old.timeElapsed->split(QLatin1Char(':'));
        const auto minutes = ToInt(pieces[0]);
        const auto seconds = pieces.size() >= 2 ? ToInt(pieces[1]) : std::nullopt;
        if (minutes && seconds) {
            made->secondsElapsed = *minutes * 60 + *seconds;
        } else {
            const QString why = pieces.size() < 2
                                    ? QStringLiteral("no seconds in \"%1\"").arg(*old.timeElapsed)
                                    : QStringLiteral("\"%1\" is not minutes and seconds").arg(*old.timeElapsed);
            qWarning().noquote() << QStringLiteral("Exception while parsing time: %1").arg(why);
        }
    }
    made->imageURL = old.imageURL;
    made->averageRating = old.averageRating;
    made->score = old.score;
    made->noOfShots = old.noOfShots;
    made->createdAt = old.createdAt;
    made->sessionType = old.sessionType;
    made->distance = old.distance;
    made->distanceType = old.distanceType;
    // The position in the list is the score: element 0 counts the zeros and element 10 the tens.
    const auto counts = old.shotPercentage.ToArray();
    made->scoreCounts.assign(counts.begin(), counts.end());
    return made;
}
