#pragma once

#include <QString>

namespace Backend {

// Who makes a request: a signed-in user's id, or nobody (a guest, or before sign-in). Every
// request carries one through the core, where the access rules judge it. The client takes it from
// its sign-in, never from the request itself.
struct Identity {
    QString uid; // empty: nobody
    // A phone number that this sign-in has just proved with an SMS code ("+" and digits), and when
    // (ms since the epoch): the legacy records of that number may be read for a while.
    QString confirmedPhone;
    qint64 confirmedAtMs = 0;

    static Identity None() { return {}; }
    static Identity User(const QString& id) { return {id, {}, 0}; }
    bool IsNone() const { return uid.trimmed().isEmpty(); }
    bool operator==(const Identity& o) const
    {
        return uid == o.uid && confirmedPhone == o.confirmedPhone && confirmedAtMs == o.confirmedAtMs;
    }
};

} // namespace Backend
