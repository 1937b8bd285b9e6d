#pragma once

#include <QString>

namespace Backend {

// This device's sign-in token between runs: "signin.token" of the data folder, which only its
// owner may read. Both forms of the client keep it so.
class DeviceToken {
public:
    DeviceToken() = default; // keeps nothing
    explicit DeviceToken(const QString& dataDir);

    // The kept token, or the empty text.
    QString Read() const;
    // Keeps `token` in place of the earlier one; the empty text forgets it. False when it could not
    // be written.
    bool Keep(const QString& token) const;

private:
    QString path_;
};

} // namespace Backend
