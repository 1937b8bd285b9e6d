/*
 * Builds a Credential for each supported provider: every factory starts from an empty one, sets
 * the provider id and moves in only the fields that provider uses. Nothing is checked here, so an
 * empty password or token travels on to whoever verifies it. AuthCore picks its branch by the
 * provider id, so a factory must set it.
 */
#include "backend/auth/Auth.h"

namespace Backend {

Credential Credential::Email(QString email, QString password)
{
    Credential c;
    c.provider = QString::fromLatin1(Provider::kPassword);
    c.email = std::move(email);
    c.password = std::move(password);
    return c;
}

Credential Credential::Phone(QString verificationId, QString code)
{
    Credential c;
    c.provider = QString::fromLatin1(Provider::kPhone);
    c.verificationId = std::move(verificationId);
    c.code = std::move(code);
    return c;
}

Credential Credential::Google(QString idToken)
{
    Credential c;
    c.provider = QString::fromLatin1(Provider::kGoogle);
    c.idToken = std::move(idToken);
    return c;
}

Credential Credential::Facebook(QString accessToken)
{
    Credential c;
    c.provider = QString::fromLatin1(Provider::kFacebook);
    c.accessToken = std::move(accessToken);
    return c;
}

Credential Credential::Apple(QString idToken, QString rawNonce, QString authorizationCode)
{
    Credential c;
    c.provider = QString::fromLatin1(Provider::kApple);
    c.idToken = std::move(idToken);
    c.rawNonce = std::move(rawNonce);
    c.authorizationCode = std::move(authorizationCode);
    return c;
}

} // namespace Backend
