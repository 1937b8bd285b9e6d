/*
 * Turns the operator's JSON into database writes made as the backend. Both entry points go the
 * same way: they parse the text to an object, check its names while gathering one list of updates,
 * and only then apply that list as a single write. A refusal on the way therefore leaves the
 * database untouched. The summary is filled in only when the write succeeded.
 */
#include "server/ops/Operator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace Server {

using Backend::DatabaseCore;
using Backend::Error;
using Backend::Path;
using Backend::Status;

namespace {

constexpr const char* kConfigPath = "v2/System/Config";
// Names are matched with their case, so "users" is refused.
const QStringList& LegacyTables()
{
    static const QStringList tables{QStringLiteral("Users"), QStringLiteral("UserTemplates"),
                                    QStringLiteral("UserSession"), QStringLiteral("UserSessionDetail")};
    return tables;
}

OperatorOutcome Refused(const QString& why)
{
    return {Status::Fail(Error::InvalidData, why), {}};
}

std::optional<QJsonObject> ParseObject(const QByteArray& json, QString& why)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        why = QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        why = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return document.object();
}

// The write carries no caller's identity; asBackend is what marks it as the backend's own. The
// keys of `updates` are paths below `base`.
DatabaseCore::Write BackendWrite(const Path& base, Backend::Updates updates)
{
    DatabaseCore::Write write{Backend::Identity::None(), base, std::move(updates), std::nullopt, std::nullopt};
    write.asBackend = true;
    return write;
}

// Gives the first failure, or Ok when there is none. Both callers pass one write, so the result is
// that write's own status.
Status ApplyAll(DatabaseCore& core, QList<DatabaseCore::Write> writes)
{
    for (const DatabaseCore::WriteOutcome& outcome : core.Apply(std::move(writes)))
        if (!outcome.status.IsOk())
            return outcome.status;
    return Status::Ok();
}

} // namespace

OperatorOutcome SetConfiguration(DatabaseCore& core, const QByteArray& json)
{
    QString why;
    const std::optional<QJsonObject> values = ParseObject(json, why);
    if (!values)
        return Refused(why);
    // `{}` parses well but names nothing to write, so it is refused rather than reported as a
    // success.
    if (values->isEmpty())
        return Refused(QStringLiteral("no member to set"));
    Backend::Updates updates;
    for (auto it = values->begin(); it != values->end(); ++it) {
        if (!Path::IsValidKey(it.key()))
            return Refused(QStringLiteral("not a member name: %1").arg(it.key()));
        updates.append({it.key(), it.value()});
    }
    // `updates` is copied into the write, not moved, because the summary still needs its size.
    const Status status = ApplyAll(core, {BackendWrite(Path(QString::fromLatin1(kConfigPath)), updates)});
    return {status, status.IsOk() ? QStringLiteral("%1 configuration members set").arg(updates.size()) : QString()};
}

OperatorOutcome ImportLegacy(DatabaseCore& core, const QByteArray& json)
{
    QString why;
    const std::optional<QJsonObject> tables = ParseObject(json, why);
    if (!tables)
        return Refused(why);
    // One write of every record, so that the import is one commit and a bad record refuses it whole.
    Backend::Updates updates;
    QStringList counts;
    for (auto table = tables->begin(); table != tables->end(); ++table) {
        if (!LegacyTables().contains(table.key()))
            return Refused(QStringLiteral("not a table of the older app: %1").arg(table.key()));
        if (!table.value().isObject())
            return Refused(QStringLiteral("%1 is not an object of records").arg(table.key()));
        const QJsonObject records = table.value().toObject();
        for (auto record = records.begin(); record != records.end(); ++record) {
            if (!Path::IsValidKey(record.key()))
                return Refused(QStringLiteral("not a record id in %1: %2").arg(table.key(), record.key()));
            // The write below starts at the root, so record "7" of "Users" gets the key "Users/7".
            updates.append({table.key() + '/' + record.key(), record.value()});
        }
        // Two records under "Users" read "2 Users" in the summary; an empty table is listed with
        // 0.
        counts << QStringLiteral("%1 %2").arg(records.size()).arg(table.key());
    }
    // Counts records, not tables: {"Users": {}} passes the loop and is stopped here.
    if (updates.isEmpty())
        return Refused(QStringLiteral("no records"));
    const Status status = ApplyAll(core, {BackendWrite(Path(), std::move(updates))});
    return {status, status.IsOk() ? QStringLiteral("imported ") + counts.join(QStringLiteral(", ")) : QString()};
}

} // namespace Server
