/*
 * Keeps one Facebook session in memory: a browser login yields the token, and graph queries made
 * with it give the user's id and friends. Public operations other than CancelLogin pass through
 * AddSetupListener, which runs them at once when the set-up is settled and queues them otherwise.
 * The token is the whole session, so resetting it is a logout, and Graph answers none without it.
 */
#include "accounts/auth/FacebookManager.h"

#include "platform/device/Device.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

FacebookManager::FacebookManager(ProviderConfig config, QUrl graphUrl, QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      graphUrl_(std::move(graphUrl)),
      network_(new QNetworkAccessManager(this))
{
    // Set up at once: there is no kit to load, only settings, and a session never outlives a run.
    if (!IsConfigured())
        qInfo() << "Facebook is not configured for this installation";
    // No listener can be queued yet, so this only records the outcome; later calls to
    // AddSetupListener then run their callbacks immediately.
    HandleCompleteSetup(IsConfigured());
}

FacebookManager::~FacebookManager() = default;

void FacebookManager::AddSetupListener(std::function<void(bool)> callback)
{
    if (setupComplete_)
        callback(setupSuccess_);
    else
        onSetupComplete_.push_back(std::move(callback));
}

void FacebookManager::HandleCompleteSetup(bool success)
{
    setupComplete_ = true;
    setupSuccess_ = success;
    // The queue is emptied before the callbacks run, so one that adds another listener does not
    // change the list being walked. With the flags already set, that listener is called at once.
    const auto queued = std::exchange(onSetupComplete_, {});
    for (const auto& callback : queued)
        callback(success);
}

// The callback gets none without a set-up, a result without a token when the login was cancelled
// or failed, and otherwise the token.
void FacebookManager::Login(LoginCallback callback)
{
    AddSetupListener([this, callback = std::move(callback)](bool success) {
        if (!success) {
            callback(std::nullopt);
            return;
        }
        // Logging out is immediate here: the session is only the token.
        token.reset();
        // Cancelling emits finished() on the spot, so an earlier login still waiting gets its
        // cancelled result before the new flow takes its place.
        if (flow_)
            flow_->Cancel();
        auto* flow = new AuthorizationFlow(config_, Runtime::Current().GetDevice().GetBrowser(), this);
        flow_ = flow;
        // Connected before Start, which may finish immediately. The slot holds its own flow, since
        // flow_ may point to a newer one by then, and deletes it later because it runs inside that
        // flow's signal.
        connect(flow, &AuthorizationFlow::finished, this, [this, flow, callback] {
            flow->deleteLater();
            const AuthorizationFlow::Result& outcome = flow->Outcome();
            if (!outcome.ok || outcome.accessToken.isEmpty()) {
                callback(LoginResult{.cancelled = outcome.cancelled});
                return;
            }
            // The token must be in place before GetUserID, whose query is sent with it.
            token = AccessToken{outcome.accessToken, {}};
            // The token's user, as the graph knows it.
            GetUserID([this, callback](const std::optional<QString>& id) {
                // A Logout during the query leaves no token to fill. If only the id query failed,
                // the login still succeeds with an empty userId.
                if (token && id)
                    token->userId = *id;
                callback(LoginResult{.accessToken = token});
            });
        });
        flow->Start();
    });
}

void FacebookManager::CancelLogin()
{
    // flow_ turns null by itself once the flow is deleted, and a flow that is already done ignores
    // the call.
    if (flow_)
        flow_->Cancel();
}

void FacebookManager::Logout()
{
    AddSetupListener([this](bool success) {
        if (success)
            token.reset();
    });
}

void FacebookManager::IsLoggedIn(std::function<void(bool)> callback)
{
    AddSetupListener([this, callback = std::move(callback)](bool success) { callback(success && token.has_value()); });
}

void FacebookManager::Graph(const QString& pathAndQuery,
                            std::function<void(const std::optional<QJsonObject>&)> callback)
{
    if (!token) {
        callback(std::nullopt);
        return;
    }
    QUrl address = graphUrl_;
    const QUrl relative(pathAndQuery);
    // One trailing slash of the base path is dropped to avoid a double one: "/base/" with
    // "/me?fields=id" gives "/base/me", and fields=id stays in the query ahead of the token.
    address.setPath(address.path().chopped(address.path().endsWith(QLatin1Char('/')) ? 1 : 0) + relative.path());
    // The graph takes the token as a parameter of the query.
    QUrlQuery query(relative);
    query.addQueryItem(QStringLiteral("access_token"), token->tokenString);
    address.setQuery(query);
    QNetworkRequest request(address);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, callback = std::move(callback)] {
        reply->deleteLater();
        // A body that is not JSON, or none at all after a network failure, gives a document that
        // is no object and is reported as a refusal; with no HTTP answer the logged status is 0.
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        if (!document.isObject() || document.object().contains(QStringLiteral("error"))) {
            // Not the reply's error text: it quotes the address, and the address carries the token.
            qWarning().noquote() << QStringLiteral("The Facebook graph refused a query (HTTP %1)")
                                        .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
            callback(std::nullopt);
            return;
        }
        callback(document.object());
    });
}

void FacebookManager::GetUserID(std::function<void(const std::optional<QString>&)> callback)
{
    AddSetupListener([this, callback = std::move(callback)](bool success) {
        if (!success) {
            callback(std::nullopt);
            return;
        }
        Graph(QStringLiteral("/me?fields=id"), [callback](const std::optional<QJsonObject>& reply) {
            // A missing id reads as an empty text, which is passed on as none.
            const QString id = reply ? reply->value(QStringLiteral("id")).toString() : QString();
            callback(id.isEmpty() ? std::nullopt : std::optional(id));
        });
    });
}

void FacebookManager::GetFriendIDs(std::function<void(const std::optional<QStringList>&)> callback)
{
    AddSetupListener([this, callback = std::move(callback)](bool success) {
        if (!success) {
            callback(std::nullopt);
            return;
        }
        Graph(QStringLiteral("/me/friends"), [callback](const std::optional<QJsonObject>& reply) {
            // None means that the query failed; a user without listed friends gets an empty list
            // instead.
            if (!reply || !reply->value(QStringLiteral("data")).isArray()) {
                callback(std::nullopt);
                return;
            }
            QStringList ids;
            // Going through QVariant accepts ids sent as numbers as well as texts, where
            // toString() on the JSON value would give an empty text for a number.
            for (const QJsonValue& friendOf : reply->value(QStringLiteral("data")).toArray())
                ids << friendOf.toObject().value(QStringLiteral("id")).toVariant().toString();
            callback(ids);
        });
    });
}
