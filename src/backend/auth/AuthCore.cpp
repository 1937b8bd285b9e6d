/*
 * Keeps accounts, sign-ins, phone codes, mailed links and back-offs in one SQL store, either an
 * SQLite file or a PostgreSQL database. Open must succeed before other calls. Operations on a
 * signed-in account go through WithSignIn, which turns the device's token into an account and its
 * sign-in row, and Signed builds the answer. Statements come from the cache in Sql and run through
 * Exec, which records in lost_ whether the database was out of reach, so that Broken and
 * StoreFailed can word the failure. Outgoing texts gather in messages_ until TakeMessages collects
 * them.
 */
#include "backend/auth/AuthCore.h"

#include "backend/auth/Secrets.h"
#include "backend/core/PostgresConnection.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <sys/stat.h>

namespace Backend {

namespace {

// These numbers are stored in links.kind and matched by SpendLink, so renumbering them would make
// links already sent unusable.
enum LinkKind { kResetLink = 1, kVerifyLink = 2 };

constexpr qint64 kAccountsLock = 0x51564E03; // PostgreSQL: held by the one server changing the accounts

QString EmailKey(const QString& email)
{
    return email.trimmed().toLower();
}

AuthResult Fail(AuthError error, QString message)
{
    AuthResult r;
    r.error = error;
    r.message = std::move(message);
    return r;
}

// Leaves the token and identity at their defaults, so a refusal carries no sign-in with it.
AuthCore::Outcome FailOutcome(AuthError error, QString message)
{
    AuthCore::Outcome o;
    o.result = Fail(error, std::move(message));
    return o;
}

// The unique columns hold NULL, not an empty text, when there is no value: SQL lets many rows have
// NULL in a UNIQUE column, while a second empty string would be refused as a duplicate.
QVariant NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// One row of accounts in memory. LoadAccount turns NULL columns into empty values, so an empty
// email, phone or passwordHash means that the account has none.
struct AuthCore::Account {
    QString uid, email, phone, displayName, photoUrl;
    QByteArray passwordHash;
    bool emailVerified = false;
};

// One row of signins. `hash` is the token's digest and the row's key; provedMs is when the user
// last proved who they are, and phone with phoneMs is the number this sign-in confirmed and when.
// FindSignIn fills the struct by position, so the order of the fields matters.
struct AuthCore::SignInRow {
    QString hash, uid, phone;
    qint64 provedMs = 0, phoneMs = 0;
};

// Qt keeps connections in a registry shared by the whole process, so the random suffix stops two
// AuthCore objects from replacing each other's connection. An empty clock falls back to the
// system's.
AuthCore::AuthCore(WallClock clock, std::unique_ptr<ProviderVerifier> providers)
    : clock_(clock ? std::move(clock) : SystemClock()),
      providers_(std::move(providers)),
      connection_(QStringLiteral("backend-accounts-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

// The cached queries have to go before the connection: Qt requires that no query on a connection
// is left when removeDatabase is called. The handle used for close() is a temporary for the same
// reason.
AuthCore::~AuthCore()
{
    statements_.clear();
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Returns an empty text on success and the problem otherwise. A PostgreSQL server that is merely
// out of reach also counts as success; the link then makes the tables later, and until that time
// calls answer Unavailable.
QString AuthCore::Open(const QString& location)
{
    if (!Secrets::Ready())
        return QStringLiteral("the cryptography library cannot start");
    // Set before anything else touches the store, because MakeTables, Begin, Commit and Rollback
    // all choose their dialect by it.
    postgres_ = Postgres::IsUrl(location);
    QString problem;
    if (postgres_) {
        // A database that is down is waited for: its tables are made once it can be reached.
        link_ = std::make_unique<Postgres::Link>(
            connection_, [this] { statements_.clear(); }, [this] { return MakeTables(); });
        switch (link_->Open(location, &problem)) {
        case Postgres::Link::Opened::Ready: return {};
        case Postgres::Link::Opened::Waiting:
            qWarning().noquote() << "Backend accounts: waiting for the database:" << problem;
            return {};
        case Postgres::Link::Opened::Failed: return problem;
        }
    }
    // Qt ties a connection to the thread that creates it, so the calls that follow have to come
    // from the thread that ran Open.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(location);
    if (!db.open())
        return db.lastError().text();
    // This comes before the file modes are set because the -wal and -shm files exist only once the
    // switch to WAL has been made and the database used.
    if (problem = MakeTables(); !problem.isEmpty())
        return problem;
    // Hashes and the outbox are for this user of the machine only.
    for (const char* suffix : {"", "-wal", "-shm"})
        ::chmod(QFile::encodeName(location + QLatin1String(suffix)).constData(), 0600);
    return {};
}

// Makes what is missing and clears out old codes and links; an empty answer means success. It can
// run again on a full database, as each table is made only if absent. For that reason a column
// added to a statement below does not reach a table that exists already.
QString AuthCore::MakeTables()
{
    QString problem;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // The two databases differ only in the names of three types.
    const QString blob = postgres_ ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    // SQLite's INTEGER holds 64 bits but PostgreSQL's only 32, up to 2,147,483,647. A time in
    // milliseconds since 1970, such as 1,700,000,000,000, needs BIGINT there.
    const QString ms = postgres_ ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    const QString serial =
        postgres_ ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    // These settings come first, each outside a transaction, since SQLite cannot change to WAL
    // inside one. FULL syncs the log at every commit, so a finished change survives a power cut,
    // and busy_timeout waits up to five seconds for another holder of the file's lock.
    QStringList steps;
    if (!postgres_)
        steps << QStringLiteral("PRAGMA journal_mode=WAL") << QStringLiteral("PRAGMA synchronous=FULL")
              << QStringLiteral("PRAGMA busy_timeout=5000");
    // accounts keeps the address twice: `email` as typed for showing and mailing, `email_key` from
    // EmailKey for lookup and uniqueness. The primary key of provider_links lets one provider
    // account lead to one uid only. signins and links are keyed by a digest, so the raw token or
    // link code is not needed to find a row.
    steps << QStringLiteral(
                 "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, email TEXT, email_key TEXT UNIQUE, "
                 "password_hash %1, phone TEXT UNIQUE, display_name TEXT NOT NULL DEFAULT '', "
                 "photo_url TEXT NOT NULL DEFAULT '', email_verified INTEGER NOT NULL DEFAULT 0, "
                 "created_ms %2 NOT NULL)")
                 .arg(blob, ms)
          << QStringLiteral("CREATE TABLE IF NOT EXISTS provider_links (provider TEXT NOT NULL, subject TEXT NOT NULL, "
                            "uid TEXT NOT NULL, PRIMARY KEY (provider, subject))")
          << QStringLiteral("CREATE TABLE IF NOT EXISTS signins (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL, "
                            "proved_ms %1 NOT NULL, phone TEXT, phone_ms %1 NOT NULL DEFAULT 0)")
                 .arg(ms)
          << QStringLiteral("CREATE TABLE IF NOT EXISTS phone_codes (id TEXT PRIMARY KEY, phone TEXT NOT NULL, "
                            "code_hash TEXT NOT NULL, expires_ms %1 NOT NULL, tries_left INTEGER NOT NULL, "
                            "used INTEGER NOT NULL DEFAULT 0)")
                 .arg(ms)
          << QStringLiteral("CREATE TABLE IF NOT EXISTS links (code_hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                            "uid TEXT NOT NULL, email TEXT NOT NULL, expires_ms %1 NOT NULL, "
                            "used INTEGER NOT NULL DEFAULT 0)")
                 .arg(ms)
          << QStringLiteral("CREATE TABLE IF NOT EXISTS backoffs (key TEXT PRIMARY KEY, count INTEGER NOT NULL, "
                            "until_ms %1 NOT NULL, last_ms %1 NOT NULL)")
                 .arg(ms)
          << QStringLiteral("CREATE TABLE IF NOT EXISTS outbox (id %1, kind INTEGER NOT NULL, "
                            "recipient TEXT NOT NULL, text TEXT NOT NULL, sent_ms %2 NOT NULL)")
                 .arg(serial, ms);
    // Servers that start at once make the tables one after the other.
    if (postgres_ && !q.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kAccountsLock)))
        return q.lastError().text();
    // Stops at the first failure but leaves by break, not by return: the advisory lock belongs to
    // the session and would otherwise stay held, keeping other servers waiting.
    for (const QString& step : std::as_const(steps))
        if (!q.exec(step)) {
            // Copied now, because the unlock below runs on the same query and replaces its last
            // error.
            problem = q.lastError().text();
            break;
        }
    if (postgres_)
        q.exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kAccountsLock));
    if (!problem.isEmpty())
        return problem;
    // Spent and expired codes and links are of no use after a day.
    const qint64 dayAgo = clock_() - 24 * 60 * 60'000;
    // Until they are cleared, old rows let SpendCode and SpendLink answer CodeExpired; afterwards
    // the same code is simply unknown and answers InvalidCredential. The cut-off is 86,400,000 ms
    // before now. A failed clean-up does not stop the start, so the results are not looked at.
    q.prepare(QStringLiteral("DELETE FROM phone_codes WHERE expires_ms < ?"));
    q.addBindValue(dayAgo);
    q.exec();
    q.prepare(QStringLiteral("DELETE FROM links WHERE expires_ms < ?"));
    q.addBindValue(dayAgo);
    q.exec();
    return {};
}

// ---- SQL ------------------------------------------------------------------------------------------

QSqlQuery& AuthCore::Sql(const QString& text)
{
    // Inside a transaction the link is left alone: a reconnection would drop the open transaction,
    // and the statements after it would run outside of one.
    if (link_ && !inTransaction_) {
        QString message;
        if (!link_->Ensure(&message))
            return unreachable_;
    }
    // One prepared query is kept for each text and handed out again, so values must be bound and
    // never written into the text, and a SELECT has to be finished before its text is used again.
    // The shared pointer keeps a query in place when the table grows, so a caller may hold one
    // reference while it asks for a statement with another text.
    auto it = statements_.find(text);
    if (it == statements_.end()) {
        auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(connection_, false));
        q->prepare(text);
        it = statements_.insert(text, q);
    }
    return **it;
}

// Runs a query from Sql. Callers bind without asking whether the database is there: when it is
// not, Sql hands out unreachable_, which is recognised here by its address and counted as a lost
// connection.
bool AuthCore::Exec(QSqlQuery& q)
{
    if (&q == &unreachable_) {
        lost_ = true;
        return false;
    }
    if (q.exec())
        return true;
    // The statement, not its bound values: those may be secrets' hashes or addresses.
    qCritical().noquote() << "Backend accounts:" << q.lastQuery().left(60) << q.lastError().text();
    Failed(q.lastError());
    return false;
}

// Sets lost_ afresh at each failure, so StoreFailed describes the latest one. Without a link, as
// with SQLite, it is false and the failure counts as one of storage.
void AuthCore::Failed(const QSqlError& error)
{
    lost_ = link_ && Postgres::Lost(error);
    if (link_)
        link_->Failed();
}

// Opens the transaction that a change of several statements needs; when it returns false, none is
// open and the caller must not go on. BEGIN IMMEDIATE takes SQLite's write lock at once, so a busy
// file is met here and not halfway through the change.
bool AuthCore::Begin()
{
    if (!postgres_)
        return Exec(Sql(QStringLiteral("BEGIN IMMEDIATE")));
    // One change at a time across the servers, as BEGIN IMMEDIATE has it on one file: a code's
    // tries and a back-off's count are read and written by one of them at a time.
    QString message;
    if (!link_->Ensure(&message)) {
        lost_ = true;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        qCritical().noquote() << "Backend accounts:" << db.lastError().text();
        Failed(db.lastError());
        return false;
    }
    // Set before the next Sql call, which would otherwise ask the link to check the connection in
    // the middle of the transaction.
    inTransaction_ = true;
    // The server lets go of this lock by itself at commit or rollback. It has the same number as
    // the one in MakeTables, so a change also waits while another server makes its tables.
    if (Exec(Sql(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kAccountsLock))))
        return true;
    Rollback();
    return false;
}

// On failure the transaction has been rolled back already. Callers that treat a failed Commit like
// a failed statement call Rollback once more, which then finds nothing to undo.
bool AuthCore::Commit()
{
    if (!postgres_) {
        if (Exec(Sql(QStringLiteral("COMMIT"))))
            return true;
        Rollback();
        return false;
    }
    // The flag falls whether or not the commit works, so that the next Sql call checks the
    // connection again.
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    inTransaction_ = false;
    if (db.commit())
        return true;
    Failed(db.lastError());
    db.rollback();
    return false;
}

// Runs the query's own exec and not Exec, so a ROLLBACK with no transaction open is neither logged
// nor reported.
void AuthCore::Rollback()
{
    inTransaction_ = false;
    if (postgres_)
        QSqlDatabase::database(connection_, false).rollback();
    else
        Sql(QStringLiteral("ROLLBACK")).exec();
}

// The answer for a failed store. It is to be made right after the failure, as its wording depends
// on lost_. signedOut stays false: a store that could not answer has not said that the sign-in
// ended.
AuthCore::Outcome AuthCore::Broken() const
{
    return {StoreFailed(), {}, false, {}};
}

// Only a store failure keeps its own status. A wrong, expired or worn-out code gets the same
// message, and the caller tells them apart by the error.
AuthCore::Outcome AuthCore::CodeRefused(AuthError error) const
{
    return error == AuthError::Backend ? Broken() : FailOutcome(error, QStringLiteral("the code was not accepted"));
}

// Separates a database that cannot be reached (Unavailable) from one that answered with an error
// (Storage), so the app can tell a passing outage from a store that failed.
AuthResult AuthCore::StoreFailed() const
{
    AuthResult r = Fail(AuthError::Backend, lost_ ? QStringLiteral("the accounts cannot be reached")
                                                  : QStringLiteral("the accounts store failed"));
    r.status = Status::Fail(lost_ ? Error::Unavailable : Error::Storage, r.message);
    return r;
}

// ---- Accounts and sign-ins -----------------------------------------------------------------------

bool AuthCore::LoadAccount(const QString& where, const QVariant& value, Account& account, bool& found)
{
    // The column name is joined into the statement, so `where` must be a name written in the code
    // and never input; uid, email_key and phone are in use. Each is unique, so one row at most
    // comes back. A true return means the question was answered and `found` tells the result;
    // `account` is filled only when a row was found.
    QSqlQuery& q = Sql(QStringLiteral("SELECT uid, email, phone, display_name, photo_url, password_hash, "
                                      "email_verified FROM accounts WHERE ") +
                       where + QStringLiteral(" = ?"));
    q.bindValue(0, value);
    if (!Exec(q))
        return false;
    found = q.next();
    if (found) {
        account.uid = q.value(0).toString();
        account.email = q.value(1).toString();
        account.phone = q.value(2).toString();
        account.displayName = q.value(3).toString();
        account.photoUrl = q.value(4).toString();
        account.passwordHash = q.value(5).toByteArray();
        account.emailVerified = q.value(6).toBool();
    }
    // Releases the read so that the cached statement does not keep holding the SQLite database;
    // the values were copied out above.
    q.finish();
    return true;
}

// An account's own value does not count as taken, so a user may set their present address again,
// perhaps with other capitals. `held` is meaningful only when the call returns true.
bool AuthCore::HeldByAnother(const QString& where, const QVariant& value, const QString& uid, bool& held)
{
    Account other;
    bool found = false;
    if (!LoadAccount(where, value, other, found))
        return false;
    held = found && other.uid != uid;
    return true;
}

// Builds the public view, including the list of providers, which is worked out and not stored.
// "password" needs both a hash and an address, so an account that only took its address from a
// provider does not list it. One with a number and a Google link gets "phone", "google.com".
AuthUser AuthCore::UserOf(const Account& account)
{
    AuthUser user;
    user.uid = account.uid;
    user.displayName = account.displayName;
    user.email = account.email;
    user.phoneNumber = account.phone;
    user.photoUrl = account.photoUrl;
    user.emailVerified = account.emailVerified;
    if (!account.passwordHash.isEmpty() && !account.email.isEmpty())
        user.providers << QString::fromLatin1(Provider::kPassword);
    if (!account.phone.isEmpty())
        user.providers << QString::fromLatin1(Provider::kPhone);
    QSqlQuery& q = Sql(QStringLiteral("SELECT provider FROM provider_links WHERE uid = ? ORDER BY provider"));
    q.bindValue(0, account.uid);
    if (Exec(q))
        while (q.next())
            user.providers << q.value(0).toString();
    q.finish();
    return user;
}

// Looks a token up by its digest. An empty token is nobody's and answers "not found" without a
// query, which is no failure.
bool AuthCore::FindSignIn(const QString& token, SignInRow& row, bool& found)
{
    found = false;
    if (token.isEmpty())
        return true;
    QSqlQuery& q = Sql(QStringLiteral("SELECT token_hash, uid, proved_ms, phone, phone_ms FROM signins "
                                      "WHERE token_hash = ?"));
    q.bindValue(0, Secrets::Digest(token));
    if (!Exec(q))
        return false;
    found = q.next();
    // The struct has the phone before the two times while the SELECT has proved_ms before the
    // phone, hence columns 0, 1, 3, 2, 4.
    if (found)
        row = {q.value(0).toString(), q.value(1).toString(), q.value(3).toString(), q.value(2).toLongLong(),
               q.value(4).toLongLong()};
    q.finish();
    return true;
}

// The common entry for operations that need a signed-in user: `work` runs at once, and only when
// both the sign-in and its account exist. Its arguments are local copies, so `work` must write its
// changes to the store itself and update the copies for the answer.
AuthCore::Outcome AuthCore::WithSignIn(const QString& token, const std::function<Outcome(Account&, SignInRow&)>& work)
{
    SignInRow row;
    bool found = false;
    if (!FindSignIn(token, row, found))
        return Broken();
    Account account;
    // `found` is used again for the account, so a sign-in whose account is gone is treated like
    // one that was ended.
    if (found && !LoadAccount(QStringLiteral("uid"), row.uid, account, found))
        return Broken();
    if (!found) {
        Outcome o = FailOutcome(AuthError::NotSignedIn, QStringLiteral("nobody is signed in"));
        o.signedOut = !token.isEmpty(); // the sign-in was ended, here or elsewhere
        return o;
    }
    return work(account, row);
}

// The answer for a success, built from the account in memory; callers therefore update their copy
// after a change. A token is passed only for a new sign-in. With `row`, the identity also carries
// the number that this sign-in confirmed.
AuthCore::Outcome AuthCore::Signed(const Account& account, const QString& token, const SignInRow* row)
{
    Outcome o;
    o.result.user = UserOf(account);
    o.token = token;
    o.identity = Identity::User(account.uid);
    if (row) {
        o.identity.confirmedPhone = row->phone;
        o.identity.confirmedAtMs = row->phoneMs;
    }
    return o;
}

// Makes a sign-in for an account that has been proved. Only the digest goes into the table, while
// the token itself leaves in the Outcome and cannot be read back later. provedMs is now, so a
// password or address change is allowed straight away.
AuthCore::Outcome AuthCore::NewSignIn(const Account& account, const QString& provedPhone)
{
    const QString token = Secrets::RandomText(32);
    SignInRow row;
    row.hash = Secrets::Digest(token);
    row.uid = account.uid;
    row.provedMs = clock_();
    // A sign-in by SMS proves its number as a confirmation does.
    if (!provedPhone.isEmpty()) {
        row.phone = provedPhone;
        row.phoneMs = row.provedMs;
    }
    QSqlQuery& q =
        Sql(QStringLiteral("INSERT INTO signins (token_hash, uid, proved_ms, phone, phone_ms) VALUES (?, ?, ?, ?, ?)"));
    q.bindValue(0, row.hash);
    q.bindValue(1, row.uid);
    q.bindValue(2, row.provedMs);
    q.bindValue(3, row.phone.isEmpty() ? QVariant() : QVariant(row.phone));
    q.bindValue(4, row.phoneMs);
    if (!Exec(q))
        return Broken();
    return Signed(account, token, &row);
}

// Ends the account's sign-ins except the one with keepHash. A null QString would bind as SQL NULL,
// for which `<>` is never true, and then no row would be deleted; callers therefore pass a real
// text even when nothing is to be kept.
bool AuthCore::EndSignIns(const QString& uid, const QString& keepHash)
{
    QSqlQuery& q = Sql(QStringLiteral("DELETE FROM signins WHERE uid = ? AND token_hash <> ?"));
    q.bindValue(0, uid);
    q.bindValue(1, keepHash);
    return Exec(q);
}

// Checks the input, then writes the account and its first sign-in together. The lookup gives a
// clear CredentialInUse; the UNIQUE email_key still refuses a duplicate that another server adds
// after it, and that is reported as a store failure.
AuthCore::Outcome AuthCore::CreateUser(const QString& email, const QString& password)
{
    if (!IsEmail(email))
        return FailOutcome(AuthError::InvalidEmail, QStringLiteral("not an e-mail address"));
    if (password.size() < kMinPasswordLength)
        return FailOutcome(AuthError::WeakPassword, QStringLiteral("the password is too short"));
    Account account;
    bool found = false;
    if (!LoadAccount(QStringLiteral("email_key"), EmailKey(email), account, found))
        return Broken();
    if (found)
        return FailOutcome(AuthError::CredentialInUse, QStringLiteral("an account has this e-mail address"));
    account = {};
    account.uid = Secrets::RandomText(21);
    account.email = email.trimmed();
    // Hashed before Begin, since password hashing is slow by design and would hold up other
    // writers behind the lock.
    account.passwordHash = Secrets::HashPassword(password);
    if (account.passwordHash.isEmpty())
        return FailOutcome(AuthError::Backend, QStringLiteral("the password could not be hashed"));
    if (!Begin())
        return Broken();
    QSqlQuery& q = Sql(QStringLiteral("INSERT INTO accounts (uid, email, email_key, password_hash, created_ms) "
                                      "VALUES (?, ?, ?, ?, ?)"));
    q.bindValue(0, account.uid);
    q.bindValue(1, account.email);
    q.bindValue(2, EmailKey(email));
    q.bindValue(3, account.passwordHash);
    q.bindValue(4, clock_());
    if (!Exec(q)) {
        Rollback();
        return Broken();
    }
    // Part of the same transaction, so a failure leaves neither an account without its sign-in nor
    // the reverse.
    Outcome o = NewSignIn(account);
    if (!o.result.IsOk() || !Commit()) {
        Rollback();
        return Broken();
    }
    return o;
}

// Checks an address and password and fills `account`, but makes no sign-in: the Outcome has no
// token. SignIn goes on to NewSignIn with the account, while Reauthenticate only compares its uid.
AuthCore::Outcome AuthCore::PasswordSignIn(const Credential& credential, Account& account)
{
    if (!IsEmail(credential.email))
        return FailOutcome(AuthError::InvalidEmail, QStringLiteral("not an e-mail address"));
    const QString key = QStringLiteral("signin:") + EmailKey(credential.email);
    bool blocked = false;
    // Asked before the password is looked at, so during the wait even the right password is
    // refused, and an attempt then neither costs a hash nor adds to the count.
    if (!Blocked(key, kSignInFailures, blocked))
        return Broken();
    if (blocked)
        return FailOutcome(AuthError::TooManyAttempts, QStringLiteral("too many failed sign-ins; wait"));
    bool found = false;
    if (!LoadAccount(QStringLiteral("email_key"), EmailKey(credential.email), account, found))
        return Broken();
    // An unknown address is counted like a wrong password, so trying addresses without an account
    // is slowed down as well.
    if (!found || !Secrets::VerifyPassword(account.passwordHash, credential.password)) {
        Note(key, kSignInFailures);
        return found ? FailOutcome(AuthError::InvalidCredential, QStringLiteral("wrong password"))
                     : FailOutcome(AuthError::UserNotFound, QStringLiteral("no account has this e-mail address"));
    }
    // A success clears the count, so earlier mistakes do not add up with later ones.
    Forget(key);
    return Signed(account, {}, nullptr);
}

// Chooses by the provider id: a password must match an existing account, while a phone number or
// provider account that is new makes one. Any id other than password and phone goes to
// ProviderSignIn, where VerifyProvider refuses those it does not know.
AuthCore::Outcome AuthCore::SignIn(const Credential& credential)
{
    if (credential.provider == QLatin1String(Provider::kPassword)) {
        Account account;
        Outcome checked = PasswordSignIn(credential, account);
        return checked.result.IsOk() ? NewSignIn(account) : checked;
    }
    if (credential.provider == QLatin1String(Provider::kPhone)) {
        QString number;
        // The code is used up before the account is looked up, so a store failure after this point
        // means that a new code has to be asked for.
        if (const AuthError e = SpendCode(credential, number); e != AuthError::None)
            return CodeRefused(e);
        Account account;
        bool found = false;
        if (!LoadAccount(QStringLiteral("phone"), number, account, found))
            return Broken();
        if (!found) {
            // A number with no account makes one.
            account.uid = Secrets::RandomText(21);
            account.phone = number;
            QSqlQuery& q = Sql(QStringLiteral("INSERT INTO accounts (uid, phone, created_ms) VALUES (?, ?, ?)"));
            q.bindValue(0, account.uid);
            q.bindValue(1, number);
            q.bindValue(2, clock_());
            if (!Exec(q))
                return Broken();
        }
        // Passing the number marks it as confirmed for this sign-in, with the same time as the
        // sign-in itself.
        return NewSignIn(account, number);
    }
    return ProviderSignIn(credential);
}

// Picks up a sign-in from a stored token. The confirmed number comes back with it, but provedMs is
// not renewed, so a resumed sign-in may still have to reauthenticate before a password change. No
// token is returned, as the device has it already.
AuthCore::Outcome AuthCore::Resume(const QString& token)
{
    return WithSignIn(token, [&](Account& account, SignInRow& row) { return Signed(account, {}, &row); });
}

// Deletes this one sign-in; the account's others stay. A token that names no row deletes nothing,
// so signing out twice is harmless.
void AuthCore::SignOut(const QString& token)
{
    if (token.isEmpty())
        return;
    QSqlQuery& q = Sql(QStringLiteral("DELETE FROM signins WHERE token_hash = ?"));
    q.bindValue(0, Secrets::Digest(token));
    Exec(q);
}

// Adds a way to sign in to the present account and never replaces one: an existing password,
// number or link of the same provider is refused with CredentialInUse. UpdatePassword and
// UpdatePhoneNumber are there for changes.
AuthCore::Outcome AuthCore::Link(const QString& token, const Credential& credential)
{
    return WithSignIn(token, [&](Account& account, SignInRow& row) -> Outcome {
        const QString& provider = credential.provider;
        if (provider == QLatin1String(Provider::kPassword)) {
            if (!account.passwordHash.isEmpty())
                return FailOutcome(AuthError::CredentialInUse, QStringLiteral("the account has a password already"));
            if (!IsEmail(credential.email))
                return FailOutcome(AuthError::InvalidEmail, QStringLiteral("not an e-mail address"));
            if (credential.password.size() < kMinPasswordLength)
                return FailOutcome(AuthError::WeakPassword, QStringLiteral("the password is too short"));
            // The account's own address is let through, so one that took its address from a
            // provider can add a password for that same address.
            bool taken = false;
            if (!HeldByAnother(QStringLiteral("email_key"), EmailKey(credential.email), account.uid, taken))
                return Broken();
            if (taken)
                return FailOutcome(AuthError::CredentialInUse, QStringLiteral("another account has this address"));
            const QByteArray hash = Secrets::HashPassword(credential.password);
            if (hash.isEmpty())
                return FailOutcome(AuthError::Backend, QStringLiteral("the password could not be hashed"));
            // The address is replaced together with the password and counts as unverified again,
            // since nothing in this call proves that the user receives mail there.
            QSqlQuery& q = Sql(QStringLiteral("UPDATE accounts SET email = ?, email_key = ?, password_hash = ?, "
                                              "email_verified = 0 WHERE uid = ?"));
            q.bindValue(0, credential.email.trimmed());
            q.bindValue(1, EmailKey(credential.email));
            q.bindValue(2, hash);
            q.bindValue(3, account.uid);
            if (!Exec(q))
                return Broken();
            // Signed reads this copy and not the table, so without these lines the answer would
            // show the old address and leave "password" out of the providers.
            account.email = credential.email.trimmed();
            account.passwordHash = hash;
            account.emailVerified = false;
            return Signed(account, {}, &row);
        }
        if (provider == QLatin1String(Provider::kPhone)) {
            if (!account.phone.isEmpty())
                return FailOutcome(AuthError::CredentialInUse, QStringLiteral("the account has a number already"));
            return SetPhone(account, row, credential);
        }
        const ProviderVerifier::Outcome checked = VerifyProvider(credential);
        if (!checked.IsOk())
            return FailOutcome(checked.error, checked.message);
        // One query covers two refusals: the provider account is linked already, to this account
        // or another, or this account has a link to that provider. With Google subject A linked,
        // neither A nor a second Google subject B can be added.
        QSqlQuery& find = Sql(QStringLiteral("SELECT uid FROM provider_links WHERE provider = ? AND (subject = ? OR "
                                             "uid = ?)"));
        find.bindValue(0, provider);
        find.bindValue(1, checked.subject);
        find.bindValue(2, account.uid);
        if (!Exec(find))
            return Broken();
        const bool taken = find.next();
        find.finish();
        if (taken)
            return FailOutcome(AuthError::CredentialInUse, QStringLiteral("that provider account is linked already"));
        QSqlQuery& q = Sql(QStringLiteral("INSERT INTO provider_links (provider, subject, uid) VALUES (?, ?, ?)"));
        q.bindValue(0, provider);
        q.bindValue(1, checked.subject);
        q.bindValue(2, account.uid);
        if (!Exec(q))
            return Broken();
        return Signed(account, {}, &row);
    });
}

// Proves again who the user is and renews provedMs for this sign-in alone. A valid credential is
// not enough; it must belong to the signed-in account, or the answer is InvalidCredential.
AuthCore::Outcome AuthCore::Reauthenticate(const QString& token, const Credential& credential)
{
    return WithSignIn(token, [&](Account& account, SignInRow& row) -> Outcome {
        bool proved = false;
        if (credential.provider == QLatin1String(Provider::kPassword)) {
            Account named;
            Outcome checked = PasswordSignIn(credential, named);
            // An unknown address passes on to the shared check below and is answered as "not this
            // account's". Other failures, such as a back-off or a wrong password, go back as they
            // are.
            if (!checked.result.IsOk() && checked.result.error != AuthError::UserNotFound)
                return checked;
            proved = checked.result.IsOk() && named.uid == account.uid;
        } else if (credential.provider == QLatin1String(Provider::kPhone)) {
            QString number;
            if (const AuthError e = SpendCode(credential, number); e != AuthError::None)
                return CodeRefused(e);
            // SpendCode yields the number the code was sent to, which is never empty, so an
            // account without a number cannot be proved this way.
            proved = number == account.phone;
        } else {
            const ProviderVerifier::Outcome checked = VerifyProvider(credential);
            if (!checked.IsOk())
                return FailOutcome(checked.error, checked.message);
            QSqlQuery& q = Sql(QStringLiteral("SELECT 1 FROM provider_links WHERE provider = ? AND subject = ? AND "
                                              "uid = ?"));
            q.bindValue(0, credential.provider);
            q.bindValue(1, checked.subject);
            q.bindValue(2, account.uid);
            if (!Exec(q))
                return Broken();
            proved = q.next();
            q.finish();
        }
        if (!proved)
            return FailOutcome(AuthError::InvalidCredential, QStringLiteral("the credential is not this account's"));
        // The local row keeps the old provedMs, which does no harm because Signed takes only the
        // phone fields from it.
        QSqlQuery& q = Sql(QStringLiteral("UPDATE signins SET proved_ms = ? WHERE token_hash = ?"));
        q.bindValue(0, clock_());
        q.bindValue(1, row.hash);
        if (!Exec(q))
            return Broken();
        return Signed(account, {}, &row);
    });
}

// Needs a recent proof of identity, then changes the hash and ends the account's other sign-ins in
// one transaction, so an old session cannot outlive the password it came from.
AuthCore::Outcome AuthCore::UpdatePassword(const QString& token, const QString& password)
{
    return WithSignIn(token, [&](Account& account, SignInRow& row) -> Outcome {
        // Measured from the sign-in or the last Reauthenticate. A proof exactly kRecentSignInMs
        // old still counts; one millisecond more does not.
        if (clock_() - row.provedMs > kRecentSignInMs)
            return FailOutcome(AuthError::RequiresRecentSignIn, QStringLiteral("prove the sign-in again first"));
        if (password.size() < kMinPasswordLength)
            return FailOutcome(AuthError::WeakPassword, QStringLiteral("the password is too short"));
        const QByteArray hash = Secrets::HashPassword(password);
        if (hash.isEmpty())
            return FailOutcome(AuthError::Backend, QStringLiteral("the password could not be hashed"));
        if (!Begin())
            return Broken();
        QSqlQuery& q = Sql(QStringLiteral("UPDATE accounts SET password_hash = ? WHERE uid = ?"));
        q.bindValue(0, hash);
        q.bindValue(1, account.uid);
        // The steps run in order and stop at the first failure, and the rollback then takes back
        // whatever was done. Passing row.hash keeps the sign-in that made the request.
        if (!Exec(q) || !EndSignIns(account.uid, row.hash) || !Commit()) {
            Rollback();
            return Broken();
        }
        account.passwordHash = hash;
        return Signed(account, {}, &row);
    });
}

// The same recent proof and the same ending of other sign-ins as for a password. The new address
// starts unverified, and links sent to the old one no longer verify the account, as
// ApplyEmailVerification compares the address.
AuthCore::Outcome AuthCore::UpdateEmail(const QString& token, const QString& email)
{
    return WithSignIn(token, [&](Account& account, SignInRow& row) -> Outcome {
        if (clock_() - row.provedMs > kRecentSignInMs)
            return FailOutcome(AuthError::RequiresRecentSignIn, QStringLiteral("prove the sign-in again first"));
        if (!IsEmail(email))
            return FailOutcome(AuthError::InvalidEmail, QStringLiteral("not an e-mail address"));
        bool taken = false;
        if (!HeldByAnother(QStringLiteral("email_key"), EmailKey(email), account.uid, taken))
            return Broken();
        if (taken)
            return FailOutcome(AuthError::CredentialInUse, QStringLiteral("another account has this address"));
        if (!Begin())
            return Broken();
        // Both forms of the address change in one statement; if they drifted apart, the account
        // would show one address and sign in with another.
        QSqlQuery& q =
            Sql(QStringLiteral("UPDATE accounts SET email = ?, email_key = ?, email_verified = 0 WHERE uid = ?"));
        q.bindValue(0, email.trimmed());
        q.bindValue(1, EmailKey(email));
        q.bindValue(2, account.uid);
        if (!Exec(q) || !EndSignIns(account.uid, row.hash) || !Commit()) {
            Rollback();
            return Broken();
        }
        account.email = email.trimmed();
        account.emailVerified = false;
        return Signed(account, {}, &row);
    });
}

// Unlike Link, this replaces a number the account already has.
AuthCore::Outcome AuthCore::UpdatePhoneNumber(const QString& token, const Credential& phone)
{
    return WithSignIn(token,
                      [&](Account& account, SignInRow& row) -> Outcome { return SetPhone(account, row, phone); });
}

// Shared by Link and UpdatePhoneNumber. The code proves the number, so no recent sign-in is asked
// for. Only accounts.phone changes; the number confirmed for the sign-in stays as `row` has it,
// since ConfirmPhoneNumber and a sign-in by SMS are what set that one.
AuthCore::Outcome AuthCore::SetPhone(Account& account, const SignInRow& row, const Credential& phone)
{
    QString number;
    if (const AuthError e = SpendCode(phone, number); e != AuthError::None)
        return CodeRefused(e);
    bool taken = false;
    if (!HeldByAnother(QStringLiteral("phone"), number, account.uid, taken))
        return Broken();
    if (taken)
        return FailOutcome(AuthError::CredentialInUse, QStringLiteral("another account has this number"));
    QSqlQuery& q = Sql(QStringLiteral("UPDATE accounts SET phone = ? WHERE uid = ?"));
    q.bindValue(0, number);
    q.bindValue(1, account.uid);
    if (!Exec(q))
        return Broken();
    account.phone = number;
    return Signed(account, {}, &row);
}

// Writes both columns each time, so a caller who changes only one passes the present value of the
// other.
AuthCore::Outcome AuthCore::UpdateProfile(const QString& token, const QString& displayName, const QString& photoUrl)
{
    return WithSignIn(token, [&](Account& account, SignInRow& row) -> Outcome {
        QSqlQuery& q = Sql(QStringLiteral("UPDATE accounts SET display_name = ?, photo_url = ? WHERE uid = ?"));
        q.bindValue(0, displayName);
        q.bindValue(1, photoUrl);
        q.bindValue(2, account.uid);
        if (!Exec(q))
            return Broken();
        account.displayName = displayName;
        account.photoUrl = photoUrl;
        return Signed(account, {}, &row);
    });
}

// Records the proved number in the signins row, not in the account. It therefore belongs to this
// device's sign-in and vanishes when that ends, and no check is made whether another account has
// the number.
AuthCore::Outcome AuthCore::ConfirmPhoneNumber(const QString& token, const Credential& phone)
{
    return WithSignIn(token, [&](Account& account, SignInRow& row) -> Outcome {
        QString number;
        if (const AuthError e = SpendCode(phone, number); e != AuthError::None)
            return CodeRefused(e);
        // Set in the local row as well, because Signed copies the confirmation from there into the
        // identity.
        row.phone = number;
        row.phoneMs = clock_();
        QSqlQuery& q = Sql(QStringLiteral("UPDATE signins SET phone = ?, phone_ms = ? WHERE token_hash = ?"));
        q.bindValue(0, row.phone);
        q.bindValue(1, row.phoneMs);
        q.bindValue(2, row.hash);
        if (!Exec(q))
            return Broken();
        return Signed(account, {}, &row);
    });
}

// ---- Providers -----------------------------------------------------------------------------------

ProviderVerifier::Outcome AuthCore::VerifyProvider(const Credential& credential)
{
    // Refuses ids other than the three providers before the verifier sees them. Without a verifier
    // the known ones answer ProviderNotConfigured, which the app can tell from a bad token.
    const QString& p = credential.provider;
    if (p != QLatin1String(Provider::kGoogle) && p != QLatin1String(Provider::kFacebook) &&
        p != QLatin1String(Provider::kApple))
        return {AuthError::InvalidCredential, QStringLiteral("unknown provider"), {}, {}};
    if (!providers_)
        return {AuthError::ProviderNotConfigured, QStringLiteral("no provider is configured"), {}, {}};
    ProviderVerifier::Outcome checked = providers_->Verify(credential);
    // The subject is the key of provider_links. If an empty one were let through, all users
    // without a subject would share a single link and so a single account.
    if (checked.IsOk() && checked.subject.isEmpty())
        return {AuthError::InvalidCredential, QStringLiteral("the provider named nobody"), {}, {}};
    return checked;
}

// Signs in the account linked to the provider's subject, or makes one. The address is never used
// to find an account: someone whose provider address belongs to an existing account gets a
// separate one without an address, and joins the two only by Link.
AuthCore::Outcome AuthCore::ProviderSignIn(const Credential& credential)
{
    const ProviderVerifier::Outcome checked = VerifyProvider(credential);
    if (!checked.IsOk())
        return FailOutcome(checked.error, checked.message);
    QSqlQuery& find = Sql(QStringLiteral("SELECT uid FROM provider_links WHERE provider = ? AND subject = ?"));
    find.bindValue(0, credential.provider);
    find.bindValue(1, checked.subject);
    if (!Exec(find))
        return Broken();
    const QString uid = find.next() ? find.value(0).toString() : QString();
    find.finish();
    Account account;
    bool found = false;
    // With no link the uid is empty, the lookup is skipped and `found` stays false, which leads on
    // to the new account.
    if (!uid.isEmpty() && !LoadAccount(QStringLiteral("uid"), uid, account, found))
        return Broken();
    if (found)
        return NewSignIn(account);
    // A new account; it takes the provider's address when no other account has it.
    Account other;
    bool taken = false;
    if (IsEmail(checked.email) && !LoadAccount(QStringLiteral("email_key"), EmailKey(checked.email), other, taken))
        return Broken();
    account = {};
    account.uid = Secrets::RandomText(21);
    if (IsEmail(checked.email) && !taken)
        account.email = checked.email.trimmed();
    if (!Begin())
        return Broken();
    // An account without an address stores NULL in both columns, so any number of them can exist
    // side by side. email_verified is left at its default of 0 even when the provider gave the
    // address.
    QSqlQuery& add =
        Sql(QStringLiteral("INSERT INTO accounts (uid, email, email_key, created_ms) VALUES (?, ?, ?, ?)"));
    add.bindValue(0, account.uid);
    add.bindValue(1, NullIfEmpty(account.email));
    add.bindValue(2, NullIfEmpty(EmailKey(account.email)));
    add.bindValue(3, clock_());
    // Account, link and sign-in stand or fall together: `ok` skips the later inserts after a
    // failure, and the one check below rolls everything back.
    bool ok = Exec(add);
    if (ok) {
        QSqlQuery& link = Sql(QStringLiteral("INSERT INTO provider_links (provider, subject, uid) VALUES (?, ?, ?)"));
        link.bindValue(0, credential.provider);
        link.bindValue(1, checked.subject);
        link.bindValue(2, account.uid);
        ok = Exec(link);
    }
    Outcome o = ok ? NewSignIn(account) : Broken();
    if (!o.result.IsOk() || !Commit()) {
        Rollback();
        return Broken();
    }
    return o;
}

// ---- Codes and links -----------------------------------------------------------------------------

CodeRequest AuthCore::SendPhoneCode(const QString& phoneNumber)
{
    // Makes a code request: the id goes back to the caller, while the code itself goes out only in
    // the message. SpendCode later needs both, so knowing the id alone proves nothing.
    CodeRequest request;
    if (!IsPhoneNumber(phoneNumber)) {
        request.error = AuthError::InvalidPhone;
        request.message = QStringLiteral("not a phone number (\"+\" and 8 to 15 digits)");
        return request;
    }
    // The prefix keeps this count apart from the "signin:" and "mail:" ones in the same table.
    const QString key = QStringLiteral("sms:") + phoneNumber;
    const Backoff& backoff = kRequests;
    bool blocked = false;
    if (!Blocked(key, backoff, blocked)) {
        request.error = AuthError::Backend;
        request.message = QStringLiteral("the accounts store failed");
        return request;
    }
    if (blocked) {
        request.error = AuthError::TooManyAttempts;
        request.message = QStringLiteral("too many codes asked for this number; wait");
        return request;
    }
    // Counted before the code is made, so a request counts even if storing it fails afterwards.
    Note(key, backoff);
    const QString id = Secrets::RandomText(16);
    const QString code = Secrets::SixDigits();
    QSqlQuery& q = Sql(QStringLiteral("INSERT INTO phone_codes (id, phone, code_hash, expires_ms, tries_left) "
                                      "VALUES (?, ?, ?, ?, ?)"));
    q.bindValue(0, id);
    q.bindValue(1, phoneNumber);
    // The digest covers the id together with the code, and SpendCode has to compute it from the
    // same two values in the same order to find a match.
    q.bindValue(2, Secrets::CodeDigest(id, code));
    q.bindValue(3, clock_() + kCodeValidMs);
    q.bindValue(4, kCodeTries);
    if (!Exec(q)) {
        request.error = AuthError::Backend;
        request.message = QStringLiteral("the accounts store failed");
        return request;
    }
    OutgoingMessage sms;
    sms.kind = OutgoingMessage::Kind::SmsCode;
    sms.to = phoneNumber;
    sms.code = code;
    sms.text =
        QStringLiteral("Your Quorvalen code is %1. It works once, for %2 seconds.").arg(code).arg(kCodeValidMs / 1000);
    Send(sms);
    request.verificationId = id;
    request.validSeconds = int(kCodeValidMs / 1000);
    return request;
}

// Checks a typed code and uses it up; `number` is set only on None. The order of the checks
// decides the answer: spent or expired comes before too many tries, and that before a wrong code.
AuthError AuthCore::SpendCode(const Credential& phone, QString& number)
{
    if (phone.provider != QLatin1String(Provider::kPhone) || phone.verificationId.isEmpty())
        return AuthError::InvalidCredential;
    QSqlQuery& q = Sql(QStringLiteral("SELECT phone, code_hash, expires_ms, tries_left, used FROM phone_codes "
                                      "WHERE id = ?"));
    q.bindValue(0, phone.verificationId);
    if (!Exec(q))
        return AuthError::Backend;
    if (!q.next()) {
        q.finish();
        return AuthError::InvalidCredential;
    }
    // Copied out because the row can no longer be read once the query is finished.
    const QString stored = q.value(0).toString();
    const QString hash = q.value(1).toString();
    const qint64 expires = q.value(2).toLongLong();
    const int tries = q.value(3).toInt();
    const bool used = q.value(4).toBool();
    q.finish();
    // A code still works in the very millisecond it expires, as only a later time is refused.
    if (used || clock_() > expires)
        return AuthError::CodeExpired;
    // Comes before the comparison, so no further guess is compared. With tries_left at 1, one miss
    // brings it to 0, and the next call answers TooManyAttempts even for the right code.
    if (tries <= 0)
        return AuthError::TooManyAttempts;
    if (!Secrets::SameDigest(Secrets::CodeDigest(phone.verificationId, phone.code.trimmed()), hash)) {
        QSqlQuery& miss = Sql(QStringLiteral("UPDATE phone_codes SET tries_left = tries_left - 1 WHERE id = ?"));
        miss.bindValue(0, phone.verificationId);
        Exec(miss);
        return AuthError::InvalidCredential;
    }
    // Marked as used before success is reported: if this write fails, the code is not accepted, so
    // it cannot count once without being spent.
    QSqlQuery& spend = Sql(QStringLiteral("UPDATE phone_codes SET used = 1 WHERE id = ?"));
    spend.bindValue(0, phone.verificationId);
    if (!Exec(spend))
        return AuthError::Backend;
    // The number comes from the stored request, not from the caller, so a code proves only the
    // number it was sent to.
    number = stored;
    return AuthError::None;
}

// Returns the code for the link, or an empty text when it could not be stored. The table gets only
// its digest, with the address as it is now, so that ApplyEmailVerification can notice a later
// change.
QString AuthCore::NewLink(int kind, const QString& uid, const QString& email)
{
    const QString code = Secrets::RandomText(24);
    QSqlQuery& q = Sql(QStringLiteral("INSERT INTO links (code_hash, kind, uid, email, expires_ms) "
                                      "VALUES (?, ?, ?, ?, ?)"));
    q.bindValue(0, Secrets::Digest(code));
    q.bindValue(1, kind);
    q.bindValue(2, uid);
    q.bindValue(3, email);
    q.bindValue(4, clock_() + kLinkValidMs);
    return Exec(q) ? code : QString();
}

// Uses up a link's code. The kind is part of the search, so a verification code presented as a
// password reset is simply not found. uid and email may be filled even when the link is refused,
// so they count only with None.
AuthError AuthCore::SpendLink(const QString& code, int kind, QString& uid, QString& email)
{
    QSqlQuery& q =
        Sql(QStringLiteral("SELECT uid, email, expires_ms, used FROM links WHERE code_hash = ? AND kind = ?"));
    q.bindValue(0, Secrets::Digest(code.trimmed()));
    q.bindValue(1, kind);
    if (!Exec(q))
        return AuthError::Backend;
    if (!q.next()) {
        q.finish();
        return AuthError::InvalidCredential;
    }
    uid = q.value(0).toString();
    email = q.value(1).toString();
    const qint64 expires = q.value(2).toLongLong();
    const bool used = q.value(3).toBool();
    q.finish();
    if (used || clock_() > expires)
        return AuthError::CodeExpired;
    QSqlQuery& spend = Sql(QStringLiteral("UPDATE links SET used = 1 WHERE code_hash = ?"));
    spend.bindValue(0, Secrets::Digest(code.trimmed()));
    return Exec(spend) ? AuthError::None : AuthError::Backend;
}

// Sends a reset link if the address has an account, and otherwise does nothing and answers the
// same success.
AuthResult AuthCore::SendPasswordReset(const QString& email)
{
    if (!IsEmail(email))
        return Fail(AuthError::InvalidEmail, QStringLiteral("not an e-mail address"));
    const QString key = QStringLiteral("mail:") + EmailKey(email);
    const Backoff& backoff = kRequests;
    bool blocked = false;
    if (!Blocked(key, backoff, blocked))
        return StoreFailed();
    if (blocked)
        return Fail(AuthError::TooManyAttempts, QStringLiteral("too many mails asked for this address; wait"));
    // Counted before the account is looked up, so known and unknown addresses run into
    // TooManyAttempts after the same number of requests.
    Note(key, backoff);
    Account account;
    bool found = false;
    if (!LoadAccount(QStringLiteral("email_key"), EmailKey(email), account, found))
        return StoreFailed();
    // The answer is the same either way, so that it tells nobody whether the address has an account.
    if (!found)
        return {};
    const QString code = NewLink(kResetLink, account.uid, account.email);
    if (code.isEmpty())
        return StoreFailed();
    OutgoingMessage mail;
    mail.kind = OutgoingMessage::Kind::PasswordReset;
    // Mailed to the stored address and not to the typed one, which may differ in capitals.
    mail.to = account.email;
    mail.link = LinkAddress(kResetLink, code);
    mail.text = QStringLiteral("Open this link to choose a new Quorvalen password: %1\nIt works once, within an hour.")
                    .arg(mail.link);
    Send(mail);
    return {};
}

// Sends a link for the account's present address. Only the result is handed back, so the identity
// that Signed builds is dropped here.
AuthResult AuthCore::SendEmailVerification(const QString& token)
{
    AuthResult result;
    const Outcome o = WithSignIn(token, [&](Account& account, SignInRow& row) -> Outcome {
        if (account.email.isEmpty())
            return FailOutcome(AuthError::InvalidEmail, QStringLiteral("the account has no e-mail address"));
        const QString code = NewLink(kVerifyLink, account.uid, account.email);
        if (code.isEmpty())
            return Broken();
        OutgoingMessage mail;
        mail.kind = OutgoingMessage::Kind::EmailVerification;
        mail.to = account.email;
        mail.link = LinkAddress(kVerifyLink, code);
        mail.text =
            QStringLiteral("Open this link to confirm your Quorvalen address: %1\nIt works once, within an hour.")
                .arg(mail.link);
        Send(mail);
        return Signed(account, {}, &row);
    });
    return o.result;
}

// Works without a sign-in, as the link is the proof. The length is checked before SpendLink, so a
// password that is too short does not use up a link that works only once.
AuthResult AuthCore::ConfirmPasswordReset(const QString& linkCode, const QString& password)
{
    if (password.size() < kMinPasswordLength)
        return Fail(AuthError::WeakPassword, QStringLiteral("the password is too short"));
    QString uid, email;
    if (const AuthError e = SpendLink(linkCode, kResetLink, uid, email); e != AuthError::None)
        return e == AuthError::Backend ? StoreFailed() : Fail(e, QStringLiteral("the link was not accepted"));
    const QByteArray hash = Secrets::HashPassword(password);
    if (hash.isEmpty())
        return Fail(AuthError::Backend, QStringLiteral("the password could not be hashed"));
    if (!Begin())
        return StoreFailed();
    QSqlQuery& q = Sql(QStringLiteral("UPDATE accounts SET password_hash = ? WHERE uid = ?"));
    q.bindValue(0, hash);
    q.bindValue(1, uid);
    // A new password ends every sign-in of the account.
    if (!Exec(q) || !EndSignIns(uid, QStringLiteral("-")) || !Commit()) {
        Rollback();
        return StoreFailed();
    }
    Account account;
    bool found = false;
    AuthResult result;
    // The change is committed by now, so if this read fails the call still reports success, with
    // an empty user.
    if (LoadAccount(QStringLiteral("uid"), uid, account, found) && found)
        result.user = UserOf(account);
    return result;
}

AuthResult AuthCore::ApplyEmailVerification(const QString& linkCode)
{
    QString uid, email;
    if (const AuthError e = SpendLink(linkCode, kVerifyLink, uid, email); e != AuthError::None)
        return e == AuthError::Backend ? StoreFailed() : Fail(e, QStringLiteral("the link was not accepted"));
    // A link proves the address it was sent to, not one the account took since.
    QSqlQuery& q = Sql(QStringLiteral("UPDATE accounts SET email_verified = 1 WHERE uid = ? AND email_key = ?"));
    q.bindValue(0, uid);
    q.bindValue(1, EmailKey(email));
    if (!Exec(q))
        return StoreFailed();
    // Both databases count the rows that matched, not those whose value changed, so a second link
    // for an address verified already still succeeds. Zero means that no account has this uid
    // together with this address.
    if (q.numRowsAffected() == 0)
        return Fail(AuthError::CodeExpired, QStringLiteral("the account's address changed since"));
    Account account;
    bool found = false;
    AuthResult result;
    if (LoadAccount(QStringLiteral("uid"), uid, account, found) && found)
        result.user = UserOf(account);
    return result;
}

// A malformed address or a failed store is reported as an error, so `registered` being false means
// "free" only when IsOk() is true.
EmailCheck AuthCore::IsEmailRegistered(const QString& email)
{
    EmailCheck check;
    if (!IsEmail(email)) {
        check.error = AuthError::InvalidEmail;
        check.message = QStringLiteral("not an e-mail address");
        return check;
    }
    Account account;
    bool found = false;
    if (!LoadAccount(QStringLiteral("email_key"), EmailKey(email), account, found)) {
        check.error = AuthError::Backend;
        check.message = QStringLiteral("the accounts store failed");
        return check;
    }
    check.registered = found;
    return check;
}

// Records the text in the outbox and queues the message for TakeMessages. The message is queued
// even if the record could not be written. Kind is stored as a number, so its order in the enum
// has to stay.
void AuthCore::Send(OutgoingMessage message)
{
    QSqlQuery& q = Sql(QStringLiteral("INSERT INTO outbox (kind, recipient, text, sent_ms) VALUES (?, ?, ?, ?)"));
    q.bindValue(0, int(message.kind));
    q.bindValue(1, message.to);
    q.bindValue(2, message.text);
    q.bindValue(3, clock_());
    Exec(q);
    messages_.append(std::move(message));
}

// Leaves the queue empty, so each message is handed out once and the caller becomes responsible
// for delivering it.
QList<OutgoingMessage> AuthCore::TakeMessages()
{
    return std::exchange(messages_, {});
}

// Without a link base the address opens the app through its own scheme; with one it points to the
// server's page.
QString AuthCore::LinkAddress(int kind, const QString& code) const
{
    if (linkBase_.isEmpty())
        return kind == kResetLink ? ResetLink(code) : VerifyLink(code);
    QString base = linkBase_;
    // Strips all trailing slashes, so a base ending in "//" still gives a single slash before
    // "v1".
    while (base.endsWith('/'))
        base.chop(1);
    return base +
           (kind == kResetLink ? QStringLiteral("/v1/reset-password?code=")
                               : QStringLiteral("/v1/verify-email?code=")) +
           QString::fromLatin1(QUrl::toPercentEncoding(code));
}

QString AuthCore::ResetLink(const QString& code)
{
    return QStringLiteral("quorvalen-auth:reset-password?code=") + code;
}

QString AuthCore::VerifyLink(const QString& code)
{
    return QStringLiteral("quorvalen-auth:verify-email?code=") + code;
}

// A plus sign, a first digit from 1 to 9 and 7 to 14 more, so 8 to 15 digits: "+12345678" passes,
// "+1234567" is too short, and spaces or a leading zero are refused.
bool AuthCore::IsPhoneNumber(const QString& number)
{
    static const QRegularExpression pattern(QStringLiteral("^\\+[1-9][0-9]{7,14}$"));
    return pattern.match(number).hasMatch();
}

bool AuthCore::IsEmail(const QString& email)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    const QString t = email.trimmed();
    return !t.isEmpty() && t.size() <= kMaxEmailLength && pattern.match(t).hasMatch();
}

// ---- Back-offs -----------------------------------------------------------------------------------

bool AuthCore::Blocked(const QString& key, const Backoff& backoff, bool& blocked)
{
    // Returns false only when the store failed; the answer itself is in `blocked`. A key without a
    // row has never been noted, or was forgotten, and is free.
    QSqlQuery& q = Sql(QStringLiteral("SELECT until_ms, last_ms FROM backoffs WHERE key = ?"));
    q.bindValue(0, key);
    if (!Exec(q))
        return false;
    blocked = false;
    if (q.next()) {
        const qint64 now = clock_();
        // Both conditions must hold: the wait is still running and the last event is at most
        // forgetMs old. So a wait longer than forgetMs ends early, together with the memory of its
        // count.
        blocked = now < q.value(0).toLongLong() && now - q.value(1).toLongLong() <= backoff.forgetMs;
    }
    q.finish();
    return true;
}

// Counts one more event for the key and works out how long to wait. After forgetMs without an
// event the count starts again from 1.
void AuthCore::Note(const QString& key, const Backoff& backoff)
{
    const qint64 now = clock_();
    QSqlQuery& read = Sql(QStringLiteral("SELECT count, last_ms FROM backoffs WHERE key = ?"));
    read.bindValue(0, key);
    int count = 0;
    if (Exec(read) && read.next() && now - read.value(1).toLongLong() <= backoff.forgetMs)
        count = read.value(0).toInt();
    read.finish();
    ++count;
    qint64 until = 0;
    // The first `free` events cost nothing and leave `until` at 0, which Blocked reads as long
    // past. With free 3 and baseMs 1000, for example, the fourth event waits 1000 ms, the fifth
    // 2000 and the sixth 4000, up to capMs.
    if (count > backoff.free) {
        // At most 20 doublings, a factor of 1,048,576, so that a long run of events cannot shift
        // the value out of its 64 bits before capMs limits it.
        const int doublings = std::min(count - backoff.free - 1, 20);
        until = now + std::min(backoff.capMs, backoff.baseMs << doublings);
    }
    // Inserts the row or overwrites the one that is there; both databases know this form of ON
    // CONFLICT.
    QSqlQuery& q = Sql(QStringLiteral("INSERT INTO backoffs (key, count, until_ms, last_ms) VALUES (?, ?, ?, ?) "
                                      "ON CONFLICT (key) DO UPDATE SET count = excluded.count, "
                                      "until_ms = excluded.until_ms, last_ms = excluded.last_ms"));
    q.bindValue(0, key);
    q.bindValue(1, count);
    q.bindValue(2, until);
    q.bindValue(3, now);
    Exec(q);
}

// Drops the key's row, so its next event counts as the first. PasswordSignIn calls this after a
// success; the "sms:" and "mail:" counts are not cleared that way and fade only by forgetMs.
void AuthCore::Forget(const QString& key)
{
    QSqlQuery& q = Sql(QStringLiteral("DELETE FROM backoffs WHERE key = ?"));
    q.bindValue(0, key);
    Exec(q);
}

} // namespace Backend
