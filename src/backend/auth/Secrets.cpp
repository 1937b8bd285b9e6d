/*
 * Makes random tokens and codes, hashes secrets and passwords with libsodium, and writes secret
 * files. The functions that generate or hash call Ready() first, so callers need no set-up step.
 * Digests leave as hex through one helper, while password hashes stay in libsodium's own string
 * form, which VerifyPassword takes back.
 */
#include "backend/auth/Secrets.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backend::Secrets {

namespace {
QString Hex(const unsigned char* data, size_t size)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).toHex());
}
} // namespace

bool Ready()
{
    // The static is initialised once, even with several threads calling. sodium_init() returns 1
    // when the library was already initialised, hence >= 0.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QString RandomText(int bytes)
{
    Ready();
    QByteArray raw(bytes, Qt::Uninitialized);
    randombytes_buf(raw.data(), size_t(raw.size()));
    // Unpadded base64 takes four characters per three bytes, rounded up: 32 bytes give 43
    // characters.
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString SixDigits()
{
    Ready();
    // The draw is uniform over 0 to 999999 and zero-padded to six places, so 42 becomes "000042".
    return QStringLiteral("%1").arg(randombytes_uniform(1000000), 6, 10, QLatin1Char('0'));
}

QString Digest(const QString& secret)
{
    Ready();
    const QByteArray in = secret.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(in.constData()), size_t(in.size()),
                       nullptr, 0);
    return Hex(out, sizeof out);
}

QString CodeDigest(const QString& requestId, const QString& code)
{
    Ready();
    unsigned char key[crypto_generichash_KEYBYTES];
    const QByteArray id = requestId.toUtf8();
    // The request id is hashed to get a key of fixed length from an id of any length. The same
    // code under two requests thus gives different digests.
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(id.constData()), size_t(id.size()),
                       nullptr, 0);
    const QByteArray in = code.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(in.constData()), size_t(in.size()), key,
                       sizeof key);
    sodium_memzero(key, sizeof key);
    return Hex(out, sizeof out);
}

bool SameDigest(const QString& a, const QString& b)
{
    const QByteArray x = a.toLatin1(), y = b.toLatin1();
    // The sizes must match first, since sodium_memcmp reads the same count from both buffers.
    return x.size() == y.size() && sodium_memcmp(x.constData(), y.constData(), size_t(x.size())) == 0;
}

QByteArray HashPassword(const QString& password)
{
    Ready();
    QByteArray in = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(out, in.constData(), quint64(in.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(in.data(), size_t(in.size()));
    // The output is a zero-terminated string that carries its own salt and limits, so no salt is
    // stored separately.
    return failed ? QByteArray() : QByteArray(out);
}

bool VerifyPassword(const QByteArray& hash, const QString& password)
{
    Ready();
    // An empty hash is what HashPassword returns on failure, so it matches no password.
    if (hash.isEmpty())
        return false;
    QByteArray in = password.toUtf8();
    const bool ok = crypto_pwhash_str_verify(hash.constData(), in.constData(), quint64(in.size())) == 0;
    sodium_memzero(in.data(), size_t(in.size()));
    return ok;
}

QString Sha256Hex(const QString& text)
{
    Ready();
    const QByteArray in = text.toUtf8();
    unsigned char out[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(out, reinterpret_cast<const unsigned char*>(in.constData()), quint64(in.size()));
    return Hex(out, sizeof out);
}

bool WriteOwnerOnlyFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // open() applies its mode only when it creates the file; fchmod also covers a leftover ".new"
    // file. A short write counts as failure.
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
              ::fsync(fd) == 0;
    // close() stands first so that the descriptor is closed even after an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    // Syncing the folder makes the rename itself durable. Its failure doesn't change the result,
    // as the new file is already in place.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace Backend::Secrets
