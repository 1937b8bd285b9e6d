/*
 * Chooses the text a caller shows for a backend's answer, and turns a future of such answers into
 * a future of optional texts.
 */
#include "accounts/auth/AuthTexts.h"

#include "platform/text/Localisation.h"

#include <QPromise>

namespace AuthTexts {

std::optional<QString> Specific(Backend::AuthError error)
{
    using Backend::AuthError;
    switch (error) {
    case AuthError::TooManyAttempts: return Localisation::Text("AUTH.TOO_MANY_ATTEMPTS");
    case AuthError::CodeExpired: return Localisation::Text("AUTH.CODE_EXPIRED");
    case AuthError::ProviderNotConfigured: return Localisation::Text("AUTH.PROVIDER_NOT_CONFIGURED");
    default: return std::nullopt;
    }
}

QString Failure(Backend::AuthError error, const QString& operationText)
{
    return Specific(error).value_or(operationText);
}

QFuture<std::optional<QString>> AsText(const QFuture<Backend::AuthResult>& future, QObject* context,
                                       std::function<QString(const Backend::AuthResult&)> failure)
{
    // Shared because QPromise cannot be copied, while the callback that fills it must outlive this
    // call. If the context goes first, the callback is dropped with the last reference, and the
    // promise's destructor cancels the returned future, so callers must expect a cancelled one.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    WhenAnswered(future, context, [promise, failure](const std::optional<Backend::AuthResult>& outcome) {
        if (!outcome)
            promise->addResult(Localisation::Text("AUTH.UNKOWN_ERROR"));
        else if (!outcome->IsOk())
            promise->addResult(failure(*outcome));
        else
            promise->addResult(std::optional<QString>());
        promise->finish();
    });
    return promise->future();
}

} // namespace AuthTexts
