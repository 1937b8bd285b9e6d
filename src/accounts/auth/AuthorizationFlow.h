#pragma once

#include "platform/runtime/Routine.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class Browser;
class QNetworkAccessManager;
class QTcpServer;
class QTcpSocket;
class Settings;

// Where a provider signs its users in, from the installation's settings: "<name>.authorizeUrl",
// "<name>.tokenUrl" and "<name>.clientId".
struct ProviderConfig {
    QString name; // "google", "facebook", "apple"
    QUrl authorizeUrl, tokenUrl;
    QString clientId;
    QString scope;

    bool IsComplete() const { return authorizeUrl.isValid() && tokenUrl.isValid() && !clientId.isEmpty(); }
    static ProviderConfig FromSettings(const Settings& settings, const QString& name, const QString& scope);
};

// One sign-in at a provider in the system's browser: the authorization code with PKCE, received
// by a listener on this machine's loopback address, then exchanged for the provider's tokens.
//
// The listener answers only the redirect that carries the state it sent; the verifier, the code
// and the tokens never leave this object except as its result, and nothing of them is logged.
class AuthorizationFlow final : public QObject {
    Q_OBJECT

public:
    struct Result {
        bool ok = false;
        bool cancelled = false; // the user closed the browser or refused
        QString problem;        // for the log
        QString idToken, accessToken, authorizationCode;
    };

    AuthorizationFlow(ProviderConfig config, Browser& browser, QObject* parent = nullptr);

    // A sign-in still waiting after this long on the app's clock was abandoned.
    double timeoutSeconds = 300;
    ~AuthorizationFlow() override;

    // Listens, then opens the provider's page with `extra` in its address (a nonce, ...).
    void Start(const QMap<QString, QString>& extra = {});
    // Gives up: the listener closes and the result is a cancelled one.
    void Cancel();
    bool IsDone() const { return done_; }
    const Result& Outcome() const { return result_; }

    // PKCE's S256 challenge of a verifier.
    static QString Challenge(const QString& verifier);
    // Random text of URL-safe characters.
    static QString RandomUrlSafe(int length);

signals:
    void finished();

private:
    void Accept();
    void Read(QTcpSocket* socket);
    void Exchange(const QString& code);
    void Finish(Result result);
    Routine Expire();

    ProviderConfig config_;
    QPointer<Browser> browser_;
    QTcpServer* server_ = nullptr;
    QNetworkAccessManager* network_ = nullptr;
    QString state_, verifier_;
    QUrl redirect_;
    bool done_ = false;
    bool received_ = false;
    Result result_;
};
