#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Server {

// A secret of the server's set-up (the SMTP password, the SMS gateway's token): the environment
// variable `name`, or the file that `name`_FILE names, as a service manager hands secrets over.
// One trailing line break of a file is dropped. The value is never logged.
struct SecretRead {
    std::optional<QByteArray> value; // absent when neither is set
    QString error;                   // a named file that cannot be read
};

SecretRead ReadSecret(const QString& name);

} // namespace Server
