#pragma once

#include <QString>

namespace Backend {

// Who makes a request: a signed-in user's id, or nobody (a guest, or before sign-in). Every
// request carries one through the core, where the access rules will judge it; the
// embedded form has no rules yet and allows everything. The remote form takes it from the
// connection's verified token, never from the request itself.
struct Identity {
    QString uid; // empty: nobody

    static Identity None() { return {}; }
    static Identity User(const QString& id) { return {id}; }
    bool IsNone() const { return uid.trimmed().isEmpty(); }
    bool operator==(const Identity& o) const { return uid == o.uid; }
};

} // namespace Backend
