/*
 * Turns a federated credential into the provider's id of the person, or into an error that tells a
 * bad credential from an unreachable or unconfigured provider. Verify picks the path: a Facebook
 * token is looked up at the graph, while an identity token goes through IdToken, which takes the
 * signing key from KeyFor and then checks signature, claims and times. The fetched keys stay in
 * the verifier between calls without a lock, so one thread at a time may use it.
 */
#include "backend/auth/Providers.h"

#include "platform/config/Settings.h"

#include "backend/auth/Secrets.h"
#include "backend/net/Http.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <curl/curl.h>
#include <jwt/jwt.hpp>
#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

namespace Backend {

ProviderSettings ProviderSettings::From(const Settings& settings)
{
    ProviderSettings providers;
    providers.google = {settings.Value(QStringLiteral("google.issuer")),
                        settings.Value(QStringLiteral("google.clientId"))};
    providers.apple = {settings.Value(QStringLiteral("apple.issuer")),
                       settings.Value(QStringLiteral("apple.clientId"))};
    providers.facebookGraph = settings.Value(QStringLiteral("facebook.graphUrl"));
    return providers;
}

namespace {

// With keys fetched at 100000 ms, an unknown key id at 130000 ms is refused without a request, and
// one at 160000 ms fetches again.
constexpr qint64 kKeysRefreshMs = 60 * 1000; // an unknown key id fetches the keys again, at most this often
constexpr qint64 kSkewMs = 60 * 1000;        // clocks may differ this much
constexpr uint32_t kLibraryLeewaySeconds = 10u * 365 * 24 * 60 * 60;

using Outcome = ProviderVerifier::Outcome;

Outcome Refused(const QString& why)
{
    return {AuthError::InvalidCredential, why, {}, {}};
}

// `reached` tells a network failure from an answer that is no use: a status other than 200, or a
// body that is no JSON object, gives an empty object with `reached` still true.
QJsonObject GetJson(const QString& url, bool& reached)
{
    const HttpReply reply = HttpCall({.url = url});
    reached = reply.reached;
    return reached && reply.status == 200 ? QJsonDocument::fromJson(reply.body).object() : QJsonObject();
}

// The parts of a token come without padding, which Qt's decoder accepts. It also skips invalid
// characters instead of failing, so broken text shows up later as JSON that does not parse or a
// signature that does not match.
QByteArray FromBase64Url(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

// The PEM of an RSA key given as a JWK's modulus and exponent; empty when they are no key.
std::string RsaPem(const QByteArray& n, const QByteArray& e)
{
    std::string pem;
    BIGNUM* bn = BN_bin2bn(reinterpret_cast<const unsigned char*>(n.constData()), int(n.size()), nullptr);
    BIGNUM* be = BN_bin2bn(reinterpret_cast<const unsigned char*>(e.constData()), int(e.size()), nullptr);
    OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
    OSSL_PARAM* params = nullptr;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    EVP_PKEY* key = nullptr;
    BIO* bio = BIO_new(BIO_s_mem());
    // The chain stops at the first step that fails, leaving `pem` empty. The builder only refers
    // to the two numbers until OSSL_PARAM_BLD_to_param copies them, so they must live at least
    // that long.
    if (bn && be && build && ctx && bio && OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_N, bn) &&
        OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_E, be) && (params = OSSL_PARAM_BLD_to_param(build)) &&
        EVP_PKEY_fromdata_init(ctx) > 0 && EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params) > 0 &&
        PEM_write_bio_PUBKEY(bio, key)) {
        char* data = nullptr;
        // The data pointer leads into the BIO's own buffer, so the text is copied before BIO_free.
        const long size = BIO_get_mem_data(bio, &data);
        pem.assign(data, size_t(size));
    }
    // These run on success and failure alike; each of the free functions accepts null, so a step
    // that was never reached needs no check.
    BIO_free(bio);
    EVP_PKEY_free(key);
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(build);
    BN_free(be);
    BN_free(bn);
    return pem;
}

class Verifier final : public ProviderVerifier {
public:
    Verifier(ProviderSettings settings, WallClock clock) : settings_(std::move(settings)), clock_(std::move(clock)) {}

    Outcome Verify(const Credential& credential) override
    {
        const QString& p = credential.provider;
        if (p == QLatin1String(Provider::kFacebook))
            return Facebook(credential.accessToken);
        // Facebook has already returned, so whatever is not Apple is checked with Google's
        // settings.
        const bool apple = p == QLatin1String(Provider::kApple);
        const ProviderSettings::OpenId& id = apple ? settings_.apple : settings_.google;
        if (!id.IsSet())
            return {AuthError::ProviderNotConfigured, QStringLiteral("%1 is not configured").arg(p), {}, {}};
        // Apple's token carries the SHA-256 of the nonce; Google's the nonce itself, when one was sent.
        QString nonce;
        if (apple) {
            if (credential.rawNonce.isEmpty())
                return Refused(QStringLiteral("no nonce"));
            nonce = Secrets::Sha256Hex(credential.rawNonce);
        } else {
            nonce = credential.rawNonce;
        }
        return IdToken(id, credential.idToken, nonce);
    }

private:
    struct Keys {
        QHash<QString, std::string> pems; // by key id
        qint64 fetchedMs = 0;
    };

    Outcome Facebook(const QString& token)
    {
        if (settings_.facebookGraph.isEmpty())
            return {AuthError::ProviderNotConfigured, QStringLiteral("facebook.com is not configured"), {}, {}};
        if (token.isEmpty())
            return Refused(QStringLiteral("no access token"));
        bool reached = false;
        // The token is percent-encoded because a character such as & or + in it would otherwise
        // change the query.
        const QJsonObject me = GetJson(settings_.facebookGraph + QStringLiteral("/me?fields=id&access_token=") +
                                           QString::fromLatin1(QUrl::toPercentEncoding(token)),
                                       reached);
        if (!reached)
            return {AuthError::Backend, QStringLiteral("the Facebook graph cannot be reached"), {}, {}};
        // An error answer from the graph arrives as an empty object, so a missing id covers both a
        // refused token and a reply without one. Only the id is asked for, hence the empty e-mail
        // in the outcome.
        const QString subject = me.value(QStringLiteral("id")).toString();
        return subject.isEmpty() ? Refused(QStringLiteral("the graph does not know the token"))
                                 : Outcome{AuthError::None, {}, subject, {}};
    }

    // The issuer's keys, fetched again when `kid` is not among them (not more than once a minute).
    const std::string* KeyFor(const ProviderSettings::OpenId& id, const QString& kid, Outcome& failure)
    {
        Keys& keys = keys_[id.issuer];
        // A new issuer's entry starts with fetchedMs at 0, so its first token fetches at once.
        if (!keys.pems.contains(kid) && clock_() - keys.fetchedMs >= kKeysRefreshMs) {
            bool reached = false;
            const QJsonObject discovery =
                GetJson(id.issuer + QStringLiteral("/.well-known/openid-configuration"), reached);
            const QString jwksUri = discovery.value(QStringLiteral("jwks_uri")).toString();
            // Without a jwks_uri no second request is made and the empty set takes the failure
            // branch below.
            const QJsonObject jwks = jwksUri.isEmpty() ? QJsonObject() : GetJson(jwksUri, reached);
            if (!reached || jwks.isEmpty()) {
                // The kept keys and their fetch time are untouched here, so tokens signed by a
                // known key still verify and the next unknown key id tries the network again
                // immediately.
                failure = {AuthError::Backend, QStringLiteral("the issuer's keys cannot be fetched"), {}, {}};
                return nullptr;
            }
            // The whole set is replaced, not merged, so keys the issuer has withdrawn drop out.
            keys = {};
            keys.fetchedMs = clock_();
            for (const QJsonValue& k : jwks.value(QStringLiteral("keys")).toArray()) {
                const QJsonObject key = k.toObject();
                // Only RS256 tokens are accepted, so keys of other types could never be used.
                if (key.value(QStringLiteral("kty")).toString() != QLatin1String("RSA"))
                    continue;
                const std::string pem = RsaPem(FromBase64Url(key.value(QStringLiteral("n")).toString()),
                                               FromBase64Url(key.value(QStringLiteral("e")).toString()));
                if (!pem.empty())
                    keys.pems.insert(key.value(QStringLiteral("kid")).toString(), pem);
            }
        }
        auto it = keys.pems.constFind(kid);
        if (it == keys.pems.constEnd()) {
            failure = Refused(QStringLiteral("signed by a key the issuer does not publish"));
            return nullptr;
        }
        return &*it;
    }

    Outcome IdToken(const ProviderSettings::OpenId& id, const QString& token, const QString& nonce)
    {
        const QStringList parts = token.split(QLatin1Char('.'));
        if (parts.size() != 3)
            return Refused(QStringLiteral("not a signed token"));
        const QJsonObject header = QJsonDocument::fromJson(FromBase64Url(parts[0])).object();
        // Settled before KeyFor, so a token with another algorithm or an unreadable header costs
        // no request. Fixing the algorithm also keeps the public key from being taken as a shared
        // secret, as an HMAC token would have it.
        if (header.value(QStringLiteral("alg")).toString() != QLatin1String("RS256"))
            return Refused(QStringLiteral("not an RS256 token"));
        Outcome failure;
        const std::string* pem = KeyFor(id, header.value(QStringLiteral("kid")).toString(), failure);
        if (!pem)
            return failure;
        // The signature, issuer and audience by the library; the times by this backend's clock,
        // so the library's own time checks are given ten years of leeway (more would wrap).
        try {
            const auto decoded =
                jwt::decode(token.toStdString(), jwt::params::algorithms({"RS256"}), jwt::params::secret(*pem),
                            jwt::params::verify(true), jwt::params::issuer(id.issuer.toStdString()),
                            jwt::params::aud(id.clientId.toStdString()), jwt::params::leeway(kLibraryLeewaySeconds));
            Q_UNUSED(decoded)
        } catch (const std::exception& e) {
            return Refused(QStringLiteral("the token does not verify: %1").arg(QString::fromUtf8(e.what())));
        }
        // These are the bytes whose signature was just checked; nothing in them may be relied on
        // before decode has passed.
        const QJsonObject claims = QJsonDocument::fromJson(FromBase64Url(parts[1])).object();
        const qint64 now = clock_();
        const qint64 expires = qint64(claims.value(QStringLiteral("exp")).toDouble()) * 1000;
        // A missing or non-numeric exp reads as 0 and is refused. An exp of 1000 s becomes 1000000
        // ms, and the token passes up to and including 1060000 ms.
        if (expires == 0 || now > expires + kSkewMs)
            return Refused(QStringLiteral("the token has expired"));
        // iat is optional, but when present it may lie at most the skew ahead: 1000 s is accepted
        // from 940000 ms on.
        if (claims.contains(QStringLiteral("iat")) &&
            qint64(claims.value(QStringLiteral("iat")).toDouble()) * 1000 > now + kSkewMs)
            return Refused(QStringLiteral("the token is from the future"));
        // For Apple `nonce` is already the hash, so both providers compare the claim as it stands.
        // When Google's sign-in sent no nonce there is nothing to compare.
        if (!nonce.isEmpty() && !Secrets::SameDigest(claims.value(QStringLiteral("nonce")).toString(), nonce))
            return Refused(QStringLiteral("the token is for another nonce"));
        const QString subject = claims.value(QStringLiteral("sub")).toString();
        if (subject.isEmpty())
            return Refused(QStringLiteral("the token names nobody"));
        return {AuthError::None, {}, subject, claims.value(QStringLiteral("email")).toString()};
    }

    ProviderSettings settings_;
    WallClock clock_;
    QHash<QString, Keys> keys_; // by issuer
};

} // namespace

std::unique_ptr<ProviderVerifier> MakeProviderVerifier(ProviderSettings settings, WallClock clock)
{
    // A static local is initialised once per process, even with several threads calling, so
    // further verifiers do not start the library again. On failure the verifier is still returned,
    // and each call logs the error.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready)
        qCritical().noquote() << "Backend accounts: the HTTP library cannot start";
    return std::make_unique<Verifier>(std::move(settings), clock ? std::move(clock) : SystemClock());
}

} // namespace Backend
