#pragma once

#include "backend/db/Path.h"
#include "backend/db/Status.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace Backend {

// What the remote client keeps on disk besides its copy of the tree, in one SQLite file
// (synchronous commits): the writes and pictures not yet acknowledged, each with the id the
// server knows it by and the user it was made as; the account last signed in; and which parts of
// the tree the copy holds whole. Main thread only.
class Outbox {
public:
    struct Entry {
        qint64 seq = 0;      // the order of sending
        QString writeId;     // the server applies each id once
        QString uid;         // sent only while this user is signed in
        QJsonObject request; // the frame's members but its number; for a picture, its path
        QByteArray bytes;    // a picture's JPEG
    };

    Outbox();
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    bool Open(const QString& filePath, QString* message);

    // A fresh id for a write or a picture.
    static QString NewWriteId();

    // On disk once it answers Ok.
    Status Add(Entry& entry);
    void Remove(const QString& writeId);
    void Replace(const QString& writeId, const QJsonObject& request);
    // In the order they were added.
    QList<Entry> Pending() const;
    bool HasPending(const QString& uid) const;

    // Small kept values: the account, the copy's owner.
    QByteArray Kept(const QString& key) const;
    void Keep(const QString& key, const QByteArray& value);

    // Whether the copy holds the node whole: it or one above it was read from the server.
    bool Holds(const Path& path) const;
    void Hold(const Path& path);
    void ForgetHeld();

private:
    QString connection_;
};

} // namespace Backend
