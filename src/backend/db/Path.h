#pragma once

#include <QString>
#include <QStringList>

namespace Backend {

// A location in the JSON tree: the keys from the root down, such as "v2/UserSessions/<uid>/<runId>".
// Keys are never empty and never contain '/', '.', '$', '#', '[', ']', '"', '\\' or control
// characters, and are at most 768 bytes of UTF-8; a path has at most 32 keys. The root is the
// empty path. A Path that was built from bad input is invalid (IsValid() false, Error() says why)
// and every operation given one answers with Error::InvalidPath, never touching the tree.
class Path {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxKeyBytes = 768;

    Path() = default; // the root
    // Parses "a/b/c"; one leading and one trailing '/' are allowed ("/v2/Posts/" is "v2/Posts").
    explicit Path(const QString& text);
    static Path FromKeys(const QStringList& keys);

    static bool IsValidKey(const QString& key);

    bool IsValid() const { return error_.isEmpty(); }
    QString Error() const { return error_; }
    bool IsRoot() const { return keys_.isEmpty(); }
    int Depth() const { return int(keys_.size()); }
    const QStringList& Keys() const { return keys_; }
    // The last key; empty for the root.
    QString Key() const { return keys_.isEmpty() ? QString() : keys_.last(); }
    Path Parent() const; // the root's parent is the root
    // A child path; `relative` may hold several keys ("postId/meta"). Invalid input gives an
    // invalid path.
    Path Child(const QString& relative) const;
    Path Child(const Path& relative) const;

    // True when this path is `other` or lies below it.
    bool IsWithin(const Path& other) const;
    // The keys below `ancestor` (which must contain this path).
    Path RelativeTo(const Path& ancestor) const;

    QString ToString() const { return keys_.join(QLatin1Char('/')); }

    bool operator==(const Path& other) const { return keys_ == other.keys_ && error_ == other.error_; }
    bool operator!=(const Path& other) const { return !(*this == other); }

private:
    QStringList keys_;
    QString error_;
};

} // namespace Backend
