#pragma once

#include "accounts/auth/AuthorizationFlow.h"
#include "platform/runtime/Services.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QNetworkAccessManager;

// The Facebook session of this run: a login in the browser gives an access token, with which the
// user's own Facebook id and friends are asked of the graph. Every run starts with no session.
class FacebookManager final : public QObject, public SingletonComponent<FacebookManager> {
    Q_OBJECT

public:
    struct AccessToken {
        QString tokenString;
        QString userId; // the Facebook id of the user it was given to
    };
    struct LoginResult {
        std::optional<AccessToken> accessToken; // none when cancelled or refused
        bool cancelled = false;
    };
    using LoginCallback = std::function<void(const std::optional<LoginResult>&)>;

    FacebookManager(ProviderConfig config, QUrl graphUrl, QObject* parent);
    ~FacebookManager() override;

    const QStringList loginPermissions{QStringLiteral("email"), QStringLiteral("user_friends")};
    std::optional<AccessToken> token;

    // Whether the installation has the settings of Facebook.
    bool IsConfigured() const { return config_.IsComplete() && graphUrl_.isValid(); }
    // Logs any session out and logs in; the callback gets none when the set-up failed.
    void Login(LoginCallback callback);
    // Gives up a login that is waiting for the browser.
    void CancelLogin();
    void Logout();
    void IsLoggedIn(std::function<void(bool)> callback);
    void GetUserID(std::function<void(const std::optional<QString>&)> callback);
    void GetFriendIDs(std::function<void(const std::optional<QStringList>&)> callback);

    void AddSetupListener(std::function<void(bool)> callback);
    void HandleCompleteSetup(bool success);

private:
    // GET of the graph with the session's token; the callback gets the reply's object, or none.
    void Graph(const QString& pathAndQuery, std::function<void(const std::optional<QJsonObject>&)> callback);

    ProviderConfig config_;
    QUrl graphUrl_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<AuthorizationFlow> flow_;
    bool setupComplete_ = false;
    bool setupSuccess_ = false;
    std::vector<std::function<void(bool)>> onSetupComplete_;
};
