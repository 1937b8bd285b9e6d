/*
 * Checks the shape of storage paths, and makes and recognises the random ids that stand in for
 * paths in addresses.
 */
#include "backend/files/FileStorage.h"
#include "backend/files/FileStore.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace Backend {

QString FileStorage::CheckPath(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("empty path");
    if (path.size() > 512)
        return QStringLiteral("path too long");
    const QStringList names = path.split(QLatin1Char('/'));
    if (names.size() > 8)
        return QStringLiteral("path deeper than 8 names");
    for (const QString& name : names) {
        // Splitting "/a", "a//b" or "a/" leaves an empty name, so all three stop here.
        if (name.isEmpty())
            return QStringLiteral("empty name in path (absolute, or doubled '/')");
        // Refuses "." and ".." as well as hidden names.
        if (name.startsWith(QLatin1Char('.')))
            return QStringLiteral("a name may not start with '.'");
        if (name.size() > 128)
            return QStringLiteral("name longer than 128 characters");
        for (QChar c : name) {
            const ushort u = c.unicode();
            const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                            u == '_' || u == '.';
            if (!ok)
                return QStringLiteral("character not allowed in a file path");
        }
    }
    return {};
}

QString FileStore::NewId()
{
    QString id;
    // Four 32-bit numbers give 32 digits. The padding turns 0x1f into "0000001f"; without it the
    // id could come out too short for IsId.
    for (int i = 0; i < 4; ++i)
        id += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, QLatin1Char('0'));
    return id;
}

bool FileStore::IsId(const QString& id)
{
    // Lower case only, as NewId writes it.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(id).hasMatch();
}

} // namespace Backend
