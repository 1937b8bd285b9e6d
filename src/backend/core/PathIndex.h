#pragma once

#include "backend/db/Path.h"

#include <QString>

#include <map>

namespace Backend {

// Entries of a map keyed by path texts ("a/b/c", the root's ""): calls `found` with each entry whose
// path is `path`, above it (the root's first) or below it. The texts below a path go on from its
// own and a '/', so they sort together and are found without looking at the rest.
template <class Value, class Found>
void ForEachTouching(const std::map<QString, Value>& map, const Path& path, Found found)
{
    QString at;
    for (qsizetype i = 0; i <= path.Keys().size(); ++i) {
        if (i > 0)
            at += (i > 1 ? QStringLiteral("/") : QString()) + path.Keys()[i - 1];
        if (const auto it = map.find(at); it != map.end())
            found(it->second);
    }
    const QString below = path.Keys().isEmpty() ? QString() : at + QLatin1Char('/');
    for (auto it = map.lower_bound(below); it != map.end() && it->first.startsWith(below); ++it)
        if (!path.Keys().isEmpty() || !it->first.isEmpty())
            found(it->second);
}

} // namespace Backend
