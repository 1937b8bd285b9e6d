#pragma once

#include "backend/core/DatabaseCore.h"

#include <QByteArray>
#include <QString>

namespace Server {

// What the operator changes from the command line, written as the backend itself, past the access
// rules that keep callers from writing these nodes.
struct OperatorOutcome {
    Backend::Status status;
    QString summary; // for the operator: what was written
};

// Sets members of the configuration that every app reads (v2/System/Config) from a JSON object;
// members it does not name stay as they are, and a member set to null is removed.
OperatorOutcome SetConfiguration(Backend::DatabaseCore& core, const QByteArray& json);

// Imports the older app's tables from a JSON object that holds some of "Users", "UserTemplates",
// "UserSession" and "UserSessionDetail", each an object of records by the older user id. Each
// record replaces the stored one of its id; the others stay, so importing twice changes nothing.
// A file with anything else in it is refused whole; the import is one commit.
OperatorOutcome ImportLegacy(Backend::DatabaseCore& core, const QByteArray& json);

} // namespace Server
