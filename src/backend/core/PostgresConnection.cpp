#include "backend/core/PostgresConnection.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace Backend::Postgres {

bool IsUrl(const QString& location)
{
    return location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"));
}

QString Describe(const QString& url)
{
    return QUrl(url).toString(QUrl::RemovePassword | QUrl::RemoveQuery);
}

bool Open(const QString& url, const QString& name, QString* message, bool* unreachable)
{
    if (unreachable)
        *unreachable = false;
    const QUrl u(url);
    if (!u.isValid() || !IsUrl(url)) {
        *message = QStringLiteral("not a PostgreSQL address: %1").arg(Describe(url));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!db.isValid()) {
        *message = QStringLiteral("the PostgreSQL driver of Qt SQL is missing");
        return false;
    }
    const QUrlQuery query(u);
    QString host = u.host();
    QStringList options;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("host")) {
            host = value;
            continue;
        }
        // Only plain names and values: an option cannot smuggle another one in.
        if (!QRegularExpression(QStringLiteral("^[a-z_]+$")).match(key).hasMatch() ||
            value.contains(QLatin1Char(';'))) {
            *message = QStringLiteral("an option of the PostgreSQL address is malformed: %1").arg(key);
            return false;
        }
        options << key + QLatin1Char('=') + value;
    }
    db.setHostName(host);
    if (u.port() > 0)
        db.setPort(u.port());
    db.setUserName(u.userName(QUrl::FullyDecoded));
    db.setPassword(u.password(QUrl::FullyDecoded));
    db.setDatabaseName(u.path(QUrl::FullyDecoded).mid(1));
    db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!db.open()) {
        if (unreachable)
            *unreachable = true;
        *message = db.lastError().text();
        if (const QString password = u.password(QUrl::FullyDecoded); !password.isEmpty())
            message->replace(password, QStringLiteral("…"));
        return false;
    }
    QSqlQuery q(db);
    for (const char* step :
         {"SET synchronous_commit = on", "SET standard_conforming_strings = on", "SET client_min_messages = warning"}) {
        if (!q.exec(QString::fromLatin1(step))) {
            *message = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool Lost(const QSqlError& error)
{
    if (error.type() == QSqlError::ConnectionError)
        return true;
    // The client library's own errors (a closed connection) carry no SQLSTATE; class 08 is a
    // connection exception, 57P an operator's intervention (a shutdown, a restart under way).
    const QString code = error.nativeErrorCode();
    return code.isEmpty() || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"));
}

namespace {
constexpr std::chrono::milliseconds kFirstRetry{50};
constexpr std::chrono::milliseconds kLastRetry{2000};
} // namespace

Link::Link(QString name, std::function<void()> forget, Prepare prepare)
    : name_(std::move(name)),
      forget_(std::move(forget)),
      prepare_(std::move(prepare))
{
}

Link::Opened Link::Open(const QString& url, QString* message)
{
    url_ = url;
    suspect_ = false;
    message->clear();
    bool unreachable = false;
    if (!Postgres::Open(url, name_, message, &unreachable)) {
        if (!unreachable)
            return Opened::Failed;
        // Tried again by the first request, and then backing off.
        suspect_ = true;
        delay_ = kFirstRetry;
        retryAt_ = std::chrono::steady_clock::now() + delay_;
        return Opened::Waiting;
    }
    if (prepare_)
        *message = prepare_();
    prepared_ = message->isEmpty();
    return prepared_ ? Opened::Ready : Opened::Failed;
}

bool Link::Ensure(QString* message)
{
    if (!suspect_)
        return true;
    if (delay_.count() == 0 && prepared_) {
        QSqlQuery alive(QSqlDatabase::database(name_, false));
        if (alive.exec(QStringLiteral("SELECT 1"))) {
            suspect_ = false;
            return true;
        }
    }
    return Reopen(message);
}

bool Link::Reopen(QString* message)
{
    const auto now = std::chrono::steady_clock::now();
    if (delay_.count() > 0 && now < retryAt_) {
        *message = QStringLiteral("the database cannot be reached: %1").arg(Describe(url_));
        return false;
    }
    message->clear();
    if (forget_)
        forget_();
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    const bool opened = Postgres::Open(url_, name_, message);
    if (opened && !prepared_ && prepare_)
        *message = prepare_();
    if (!opened || !message->isEmpty()) {
        delay_ = std::clamp(delay_ * 2, kFirstRetry, kLastRetry);
        retryAt_ = now + delay_;
        return false;
    }
    prepared_ = true;
    delay_ = {};
    suspect_ = false;
    return true;
}

} // namespace Backend::Postgres
