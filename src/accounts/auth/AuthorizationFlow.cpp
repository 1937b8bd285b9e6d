/*
 * Runs one browser sign-in from start to end: it listens on a loopback port, opens the provider's
 * page, picks the redirect out of what arrives and trades its code for tokens. Start leads to
 * Accept and Read for the incoming connections, and Read hands a good code to Exchange. Success,
 * refusal, timeout and cancelling all end in Finish, which lets only the first of them count.
 * received_ marks that the redirect has come, done_ that the result stands; neither is reset, so
 * one object serves one sign-in.
 */
#include "accounts/auth/AuthorizationFlow.h"

#include "platform/config/Settings.h"
#include "platform/device/Browser.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

// A request line and headers are small; anything larger is not the redirect.
constexpr qsizetype kMaxRequestBytes = 16 * 1024;

// The length is taken from the UTF-8 bytes and not from the characters, as HTTP counts it; a text
// with accents would otherwise be cut short in the browser.
QByteArray Page(int status, const QString& text)
{
    const QByteArray body = QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>Quorvalen</title>"
                                           "</head><body style=\"font-family:sans-serif;text-align:center;"
                                           "margin-top:20vh\"><p>%1</p></body></html>")
                                .arg(text.toHtmlEscaped())
                                .toUtf8();
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
           "Content-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// disconnectFromHost waits until the written bytes have gone out, so the page still reaches the
// browser.
void Answer(QTcpSocket* socket, int status, const QString& text)
{
    socket->write(Page(status, text));
    socket->disconnectFromHost();
}

} // namespace

// Completeness is not checked here or in Start; callers ask IsComplete() first.
ProviderConfig ProviderConfig::FromSettings(const Settings& settings, const QString& name, const QString& scope)
{
    ProviderConfig config;
    config.name = name;
    config.authorizeUrl = QUrl(settings.Value(name + QStringLiteral(".authorizeUrl")));
    config.tokenUrl = QUrl(settings.Value(name + QStringLiteral(".tokenUrl")));
    config.clientId = settings.Value(name + QStringLiteral(".clientId"));
    config.scope = scope;
    if (config.authorizeUrl.isEmpty())
        config.authorizeUrl = QUrl();
    if (config.tokenUrl.isEmpty())
        config.tokenUrl = QUrl();
    return config;
}

AuthorizationFlow::AuthorizationFlow(ProviderConfig config, Browser& browser, QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      browser_(&browser)
{
}

AuthorizationFlow::~AuthorizationFlow() = default;

// Draws from the system's generator, since the state and the verifier must not be predictable. Of
// 256 equally likely draws 198 are kept, three for each character, so 64 characters take about 83
// draws.
QString AuthorizationFlow::RandomUrlSafe(int length)
{
    static const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    QString text;
    text.reserve(length);
    QRandomGenerator* random = QRandomGenerator::system();
    while (text.size() < length) {
        // 66 characters: draws of 198 and above would favour the first ones.
        const quint32 draw = random->generate() & 0xff;
        if (draw < 198)
            text.append(QLatin1Char(alphabet.at(int(draw % 66))));
    }
    return text;
}

// The verifier is plain ASCII, so toLatin1 loses nothing. The 32 bytes of the hash become 43
// characters once the padding is dropped, as PKCE wants it.
QString AuthorizationFlow::Challenge(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Can emit finished() before it returns, when listening or opening the browser fails, so connect
// to the signal first.
void AuthorizationFlow::Start(const QMap<QString, QString>& extra)
{
    server_ = new QTcpServer(this);
    // Port 0 lets the system choose a free port. The redirect address can therefore be built only
    // once listening has begun, and Exchange must later send exactly the same address, because the
    // provider compares the two.
    if (!server_->listen(QHostAddress::LocalHost, 0)) {
        Finish({.problem = QStringLiteral("the loopback listener could not start: ") + server_->errorString()});
        return;
    }
    connect(server_, &QTcpServer::newConnection, this, &AuthorizationFlow::Accept);
    redirect_ = QUrl(QStringLiteral("http://127.0.0.1:%1/callback").arg(server_->serverPort()));
    state_ = RandomUrlSafe(32);
    verifier_ = RandomUrlSafe(64);

    QUrl address = config_.authorizeUrl;
    QUrlQuery query(address);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), config_.clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirect_.toString());
    query.addQueryItem(QStringLiteral("scope"), config_.scope);
    query.addQueryItem(QStringLiteral("state"), state_);
    query.addQueryItem(QStringLiteral("code_challenge"), Challenge(verifier_));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    for (auto it = extra.begin(); it != extra.end(); ++it)
        query.addQueryItem(it.key(), it.value());
    address.setQuery(query);

    // Closing the browser after the redirect has arrived is normal and must not cancel the
    // exchange that is then under way.
    connect(browser_, &Browser::closed, this, [this] {
        if (!received_)
            Finish({.cancelled = true, .problem = QStringLiteral("the browser was closed")});
    });
    Runtime::Current().Frames().StartRoutine(this, Expire());
    qInfo().noquote() << "Opening the sign-in page of" << config_.name;
    if (!browser_->Open(address))
        Finish({.problem = QStringLiteral("no browser could be opened")});
}

// finished() is emitted inside this call unless the flow was already done. A token reply that
// arrives afterwards is ignored by Finish.
void AuthorizationFlow::Cancel()
{
    Finish({.cancelled = true, .problem = QStringLiteral("abandoned")});
}

// The limit covers the token exchange too, as received_ is not asked here. On a flow that is
// already done, Finish makes this a no-op.
Routine AuthorizationFlow::Expire()
{
    co_await WaitForSeconds{timeoutSeconds};
    Finish({.cancelled = true, .problem = QStringLiteral("no answer in time")});
}

// One newConnection signal can stand for several waiting connections, hence the loop.
void AuthorizationFlow::Accept()
{
    while (QTcpSocket* socket = server_ ? server_->nextPendingConnection() : nullptr) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    }
}

// A request may arrive in pieces, so what has come so far is kept in the socket's "request"
// property until the blank line that ends the headers. The "answered" property makes later bytes
// on the same socket count for nothing.
void AuthorizationFlow::Read(QTcpSocket* socket)
{
    if (socket->property("answered").toBool())
        return;
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    if (request.size() > kMaxRequestBytes) {
        socket->setProperty("answered", true);
        Answer(socket, 400, QString());
        return;
    }
    if (!request.contains("\r\n\r\n")) {
        socket->setProperty("request", request);
        return;
    }
    socket->setProperty("answered", true);
    // "GET /callback?code=...&state=... HTTP/1.1"
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    // Anything but a GET line of three parts gives an empty address, whose path cannot match
    // "/callback". Such requests, and a browser's own ones for an icon, get 404 while the flow
    // goes on waiting.
    const QUrl target = line.size() == 3 && line[0] == "GET" ? QUrl(QString::fromLatin1(line[1])) : QUrl();
    if (done_ || received_ || target.path() != redirect_.path()) {
        Answer(socket, 404, QString());
        return;
    }
    const QUrlQuery query(target);
    // A redirect without this flow's state was not asked for by it: it is turned away, and the flow
    // keeps waiting for its own.
    if (query.queryItemValue(QStringLiteral("state")) != state_) {
        qWarning() << "A sign-in redirect with a foreign state was refused";
        Answer(socket, 400, Localisation::Text("AUTH.BROWSER_REFUSED"));
        return;
    }
    // Set only once the state has matched, so a foreign request cannot use up the flow. From here
    // on a repeated redirect gets 404.
    received_ = true;
    const QString error = query.queryItemValue(QStringLiteral("error"));
    // Exchange encodes the code afresh, so it must be fully decoded here: "4%2Fabc" becomes
    // "4/abc" and is sent as "4%2Fabc" again, not as "4%252Fabc".
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (!error.isEmpty() || code.isEmpty()) {
        Answer(socket, 200, Localisation::Text("AUTH.BROWSER_CANCELLED"));
        // "access_denied" is OAuth's word for a refusal by the user; other errors, or a missing
        // code, count as failures and not as cancelled.
        Finish({.cancelled = error == QLatin1String("access_denied"),
                .problem =
                    QStringLiteral("the provider answered ") + (error.isEmpty() ? QStringLiteral("no code") : error)});
        return;
    }
    Answer(socket, 200, Localisation::Text("AUTH.BROWSER_DONE"));
    // Closing the listener stops new connections only; the accepted socket lives on to deliver its
    // page.
    server_->close();
    Exchange(code);
}

// Sends the verifier along with the code: the provider hashes it and compares it with the
// challenge from Start, which ties the code to this flow.
void AuthorizationFlow::Exchange(const QString& code)
{
    network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(config_.tokenUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Accept", "application/json");
    // Form encoding by hand: QUrlQuery leaves "+" as it is, which a form reads as a space.
    QByteArray form;
    const QList<QPair<const char*, QString>> fields = {{"grant_type", QStringLiteral("authorization_code")},
                                                       {"code", code},
                                                       {"redirect_uri", redirect_.toString()},
                                                       {"client_id", config_.clientId},
                                                       {"code_verifier", verifier_}};
    for (const auto& [key, value] : fields)
        form += (form.isEmpty() ? "" : "&") + QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
    QNetworkReply* reply = network_->post(request, form);
    connect(reply, &QNetworkReply::finished, this, [this, reply, code] {
        reply->deleteLater();
        // Read before the error check, because a provider explains a refusal in the JSON body of
        // the error reply. A body that is not JSON gives an empty object and thus empty texts.
        const QByteArray body = reply->readAll();
        const QJsonObject answer = QJsonDocument::fromJson(body).object();
        if (reply->error() != QNetworkReply::NoError) {
            Finish({.problem = QStringLiteral("the token exchange failed: ") + reply->errorString() + QLatin1Char(' ') +
                               answer.value(QStringLiteral("error")).toString()});
            return;
        }
        // ok means that the request succeeded, not that each token is there: a field missing from
        // the answer leaves its text empty, and callers check the ones they need.
        Result result;
        result.ok = true;
        result.idToken = answer.value(QStringLiteral("id_token")).toString();
        result.accessToken = answer.value(QStringLiteral("access_token")).toString();
        result.authorizationCode = code;
        Finish(std::move(result));
    });
}

// done_ and result_ are set before the signal, so that slots can read Outcome() and a nested
// Cancel() does not emit a second time.
void AuthorizationFlow::Finish(Result result)
{
    if (done_)
        return;
    done_ = true;
    result_ = std::move(result);
    if (server_)
        server_->close();
    if (!result_.ok)
        qWarning().noquote() << "The sign-in at" << config_.name << "did not finish: " + result_.problem;
    emit finished();
}
