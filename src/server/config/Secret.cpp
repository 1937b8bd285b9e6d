/*
 * Looks in the environment first, then in the file; a problem comes back as text, and the caller
 * reports it.
 */
#include "server/config/Secret.h"

#include <QFile>

namespace Server {

SecretRead ReadSecret(const QString& name)
{
    const QByteArray variable = name.toUtf8();
    // A variable set to nothing still counts as set, so the file is not tried.
    if (qEnvironmentVariableIsSet(variable.constData()))
        return {qgetenv(variable.constData()), {}};
    const QString file = qEnvironmentVariable((variable + "_FILE").constData());
    if (file.isEmpty())
        return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("%1_FILE: cannot read %2: %3").arg(name, file, in.errorString())};
    QByteArray value = in.readAll();
    if (value.endsWith('\n'))
        value.chop(1);
    // After the newline, so "abc\r\n" gives "abc".
    if (value.endsWith('\r'))
        value.chop(1);
    return {value, {}};
}

} // namespace Server
