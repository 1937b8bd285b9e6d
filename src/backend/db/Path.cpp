/*
 * Parses, checks and combines the key lists that locate nodes in the tree. Bad input raises no
 * exception: the path records an error text, which copies made by Parent() and Child() carry
 * along. The keys stay in place beside the error, so callers ask IsValid() before relying on them.
 */
#include "backend/db/Path.h"

namespace Backend {

bool Path::IsValidKey(const QString& key)
{
    // The limit counts UTF-8 bytes, not characters: 400 two-byte letters make 800 bytes and fail
    // the limit of 768.
    if (key.isEmpty() || key.toUtf8().size() > kMaxKeyBytes)
        return false;
    for (QChar c : key) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            return false;
        switch (u) {
        case '/':
        case '.':
        case '$':
        case '#':
        case '[':
        case ']':
        case '"':
        case '\\': return false;
        default: break;
        }
    }
    return true;
}

Path::Path(const QString& text)
{
    QString body = text;
    if (body.startsWith(QLatin1Char('/')))
        body.remove(0, 1);
    if (body.endsWith(QLatin1Char('/')))
        body.chop(1);
    // "" and "/" both end here as the valid root; splitting an empty text would instead give one
    // empty key, which is invalid.
    if (body.isEmpty())
        return;
    keys_ = body.split(QLatin1Char('/'));
    if (keys_.size() > kMaxDepth) {
        error_ = QStringLiteral("path deeper than %1 keys").arg(kMaxDepth);
        return;
    }
    // An inner double slash is caught here: "a//b" splits into "a", "" and "b", and the empty key
    // fails.
    for (const QString& key : keys_) {
        if (!IsValidKey(key)) {
            error_ = QStringLiteral("bad key \"%1\" in path \"%2\"").arg(key.left(80), text.left(200));
            return;
        }
    }
}

// Keys are taken as they are, never split, so a key holding '/' is an error here. Only the first
// error found is kept, depth before keys.
Path Path::FromKeys(const QStringList& keys)
{
    Path p;
    p.keys_ = keys;
    if (keys.size() > kMaxDepth)
        p.error_ = QStringLiteral("path deeper than %1 keys").arg(kMaxDepth);
    for (const QString& key : keys)
        if (p.error_.isEmpty() && !IsValidKey(key))
            p.error_ = QStringLiteral("bad key \"%1\"").arg(key.left(80));
    return p;
}

Path Path::Parent() const
{
    Path p = *this;
    if (!p.keys_.isEmpty())
        p.keys_.removeLast();
    return p;
}

Path Path::Child(const QString& relative) const
{
    return Child(Path(relative));
}

Path Path::Child(const Path& relative) const
{
    Path p = *this;
    if (!relative.IsValid()) {
        p.error_ = relative.error_;
        return p;
    }
    p.keys_ += relative.keys_;
    // Two valid paths can still be too deep together: 30 keys plus 3 make 33, over the limit of
    // 32. An error this path already had is kept.
    if (p.keys_.size() > kMaxDepth && p.error_.isEmpty())
        p.error_ = QStringLiteral("path deeper than %1 keys").arg(kMaxDepth);
    return p;
}

bool Path::IsWithin(const Path& other) const
{
    if (other.keys_.size() > keys_.size())
        return false;
    // Comparing whole keys rather than text keeps "a/bc" from counting as within "a/b".
    for (qsizetype i = 0; i < other.keys_.size(); ++i)
        if (keys_[i] != other.keys_[i])
            return false;
    return true;
}

Path Path::RelativeTo(const Path& ancestor) const
{
    Path p;
    // Cuts by count without comparing keys, so the caller must know that the ancestor contains
    // this path: "a/b/c" relative to "a" is "b/c".
    p.keys_ = keys_.mid(ancestor.keys_.size());
    return p;
}

} // namespace Backend
