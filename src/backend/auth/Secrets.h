#pragma once

#include <QByteArray>
#include <QString>

namespace Backend::Secrets {

// Initialises the library once; false when it cannot run on this machine.
bool Ready();

// `bytes` random bytes as URL-safe base64 without padding: tokens, link codes, request ids.
QString RandomText(int bytes);
// Six random digits, "000000" to "999999".
QString SixDigits();

// A hash for high-entropy secrets (tokens, link codes), hex: a fast hash suffices, since they
// cannot be guessed; the store keeps only this.
QString Digest(const QString& secret);
// A keyed hash of a low-entropy code with the id of its request, hex.
QString CodeDigest(const QString& requestId, const QString& code);
// Constant-time comparison of two digests.
bool SameDigest(const QString& a, const QString& b);

// Argon2id with the library's interactive limits: slow on purpose, so call it off the main thread.
// Empty on failure (out of memory).
QByteArray HashPassword(const QString& password);
bool VerifyPassword(const QByteArray& hash, const QString& password);

// The SHA-256 of a text, lower-case hex (the nonce claim of an identity token).
QString Sha256Hex(const QString& text);

// Writes a secret where only the owner may read it: a new file made 0600, flushed, then renamed
// over the old one.
bool WriteOwnerOnlyFile(const QString& path, const QByteArray& bytes);

} // namespace Backend::Secrets
