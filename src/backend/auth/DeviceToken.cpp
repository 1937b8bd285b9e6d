/*
 * Keeps a device's sign-in token in an owner-only file, going to the disk on each call and holding
 * only the path in memory.
 */
#include "backend/auth/DeviceToken.h"

#include "backend/auth/Secrets.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace Backend {

DeviceToken::DeviceToken(const QString& dataDir) : path_(QDir(dataDir).absoluteFilePath(QStringLiteral("signin.token")))
{
}

QString DeviceToken::Read() const
{
    QFile file(path_);
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // A file copied in by hand may have come with a looser mode.
    ::fchmod(file.handle(), 0600);
    return QString::fromLatin1(file.readAll().trimmed());
}

bool DeviceToken::Keep(const QString& token) const
{
    if (path_.isEmpty())
        return false;
    // Forgetting a token that was never kept succeeds, so clearing twice is harmless.
    if (token.isEmpty())
        return !QFile::exists(path_) || QFile::remove(path_);
    return Secrets::WriteOwnerOnlyFile(path_, token.toLatin1());
}

} // namespace Backend
