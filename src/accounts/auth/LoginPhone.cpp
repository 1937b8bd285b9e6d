// Phone verification: the SMS code requests and the operations that consume a typed code.
#include "accounts/auth/AuthTexts.h"
#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QDateTime>
#include <QDebug>

using AuthTexts::Outcome;
using Backend::AuthError;
using Backend::AuthResult;
using Backend::Credential;

namespace {

// A template because the routines here wait for three kinds of answer: an AuthResult, an optional
// text and the bool of a profile write.
template <typename T>
WaitUntil UntilAnswered(const QFuture<T>& future)
{
    return WaitUntil{[future] { return future.isFinished(); }};
}

} // namespace

Credential LoginManager::PhoneCredential(const QString& code) const
{
    // Pairs the typed code with the id of the last request that succeeded. The id is read afresh
    // from the preferences on each call, so after a new request even an older message's code is
    // checked against the newer id.
    return Credential::Phone(Runtime::Current().Preferences().GetString(VerificationIdKey()), code);
}

// Has no completion: success shows as the stored id and a log line, failure as a log line only.
void LoginManager::StartPhoneVerification(const QString& phoneNumber)
{
    if (!auth_) {
        qWarning() << "auth is null, can't VerifyPhoneNumber";
        return;
    }
    // The request's id is kept, but neither it nor the code is written to the log.
    AuthTexts::WhenAnswered(
        auth_->SendPhoneCode(phoneNumber), this, [](const std::optional<Backend::CodeRequest>& outcome) {
            if (!outcome) {
                qWarning() << "Phone verification failed: cancelled";
            } else if (!outcome->IsOk()) {
                qWarning().noquote() << "Phone verification failed: " + outcome->message;
            } else {
                // Written only on success, so a failed resend leaves the earlier id in place and a
                // code from the earlier message is still paired with it.
                Runtime::Current().Preferences().SetString(VerificationIdKey(), outcome->verificationId);
                qInfo() << "Phone verification code sent, valid for" << outcome->validSeconds << "seconds";
            }
        });
}

// Signs in at the backend only. Guest mode and the hub's user are left as they are, so a caller
// that keeps the account has to hand it over itself, as SignUpNewEmailUserRoutine does once the
// e-mail address is linked.
QFuture<std::optional<QString>> LoginManager::SignInWithPhoneNumberAsync(const QString& verificationCode)
{
    if (!auth_)
        return QtFuture::makeReadyFuture(std::optional(Localisation::Text("AUTH.UNKOWN_ERROR")));
    return AuthTexts::AsText(auth_->SignIn(PhoneCredential(verificationCode)), this, [](const AuthResult& failed) {
        return AuthTexts::Failure(failed.error, Localisation::Text("AUTH.INVALID_CODE"));
    });
}

void LoginManager::SignUpNewEmailUser(const QString& verificationCode, const QString& email, const QString& password,
                                      Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(
        this, SignUpNewEmailUserRoutine(verificationCode, email, password, std::move(onComplete)));
}

// Signs in by phone, links the e-mail credential to that account, then moves the wizard's profile
// to it. Unlike RegisterEmailUserRoutine it refuses a guest too. The profile is taken from the hub
// before the sign-in, because a failed link clears the hub through SignOut and a successful one
// changes its user.
Routine LoginManager::SignUpNewEmailUserRoutine(QString code, QString email, QString password, Completion onComplete)
{
    if (user() || signedInAsGuest_) {
        Finished(onComplete, Localisation::Text("AUTH.ALREADY_SIGNED_IN"));
        co_return;
    }
    // The profile that the wizard has been filling in.
    const std::shared_ptr<UserProfile> pending = DataManager::Instance()->UserData_Value();

    const QFuture<std::optional<QString>> signIn = SignInWithPhoneNumberAsync(code);
    co_await UntilAnswered(signIn);
    const auto signedIn = Outcome(signIn);
    // Two optionals are nested here: an empty outer one means cancelled, an empty inner one means
    // success, and an inner text means failure. So {nullopt} goes on, while an empty outer one and
    // {"text"} both stop.
    if (!signedIn || *signedIn) {
        // The usual invalid-code text is swapped for the sign-up wording, which also serves a
        // cancelled request; other texts pass unchanged. The match is made on the localised text,
        // so it relies on SignInWithPhoneNumberAsync using the same term.
        Finished(onComplete, signedIn && *signedIn != Localisation::Text("AUTH.INVALID_CODE")
                                 ? **signedIn
                                 : Localisation::Text("AUTH.INVALID_CODE_SIGNUP"));
        co_return;
    }

    // A number that already belongs to an account with an e-mail address is that account's: it is
    // left as it is, and the wizard is told so.
    const auto account = user();
    // Any one sign of an e-mail login is enough. A new number's account has an empty address and
    // no password provider, so taken is false and linking goes ahead.
    const bool taken = !account || !account->email.isEmpty() ||
                       account->HasProvider(QString::fromLatin1(Backend::Provider::kPassword));
    std::optional<QString> linkFailure;
    if (taken) {
        linkFailure = QStringLiteral("the number belongs to an account with an e-mail address");
    } else {
        const QFuture<std::optional<QString>> link = LinkCredentialWithAccountAsync(Credential::Email(email, password));
        co_await UntilAnswered(link);
        const auto linked = Outcome(link);
        // Flattens the nested optional: cancelled becomes a text, and otherwise the inner value is
        // taken over, where nullopt means linked.
        linkFailure = !linked ? std::optional(QStringLiteral("cancelled")) : *linked;
    }
    if (linkFailure) {
        qWarning().noquote() << "The e-mail address could not be linked: " + *linkFailure;
        // Undoes the phone sign-in made earlier in this routine and clears the hub, which is why
        // the pending profile has to be put back afterwards.
        SignOut(true);
        // The typed profile comes back for the next try; it is kept as the guest copy only when no
        // guest has one, so that a failed link never overwrites a guest's own profile.
        DataManager* hub = DataManager::Instance();
        if (pending && !hub->UserData->HasGuestData())
            hub->UserData->SetValue(pending);
        else if (pending)
            hub->UserData->SetValueWithoutNotify(pending);
        // The detailed reason goes only to the log; the wizard gets this one text for every link
        // failure.
        Finished(onComplete, Localisation::Text("AUTH.PHONE_IN_USE"));
        co_return;
    }

    // The same steps as TakeAccount, except that its closing accountChanged is held back until the
    // profile has been written.
    SetGuestSignInState(false);
    const QString uid = account->uid;
    DataManager::Instance()->SetUserID(uid);
    // Waits until the hub has fetched the new user's data, so that the pending profile is set
    // after that fetch and not before it.
    co_await DataManager::Instance()->UserData->UntilFetch();
    if (pending) {
        // The profile was filled in before the account existed, so it gets its id and its creation
        // time, in UTC, only now.
        pending->id = uid;
        pending->SetCreatedAt(QDateTime::currentDateTimeUtc());
        DataManager::Instance()->UserData->SetValue(pending);
    }
    const QFuture<bool> written = DataManager::Instance()->UserData->WriteChanges();
    // The signal and the completion below wait for the write to end, so the wizard does not move
    // on while it is still running.
    co_await UntilAnswered(written);
    emit accountChanged();
    Finished(onComplete, std::nullopt);
}

void LoginManager::ChangePhoneNumber(const QString& verificationCode, Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this, ChangePhoneNumberRoutine(verificationCode, std::move(onComplete)));
}

Routine LoginManager::ChangePhoneNumberRoutine(QString code, Completion onComplete)
{
    // A guest is turned away as well, and a user here means that auth_ is set for the call below.
    if (!user()) {
        Finished(onComplete, Localisation::Text("AUTH.NOT_SIGNED_IN"));
        co_return;
    }
    const QFuture<AuthResult> update = auth_->UpdatePhoneNumber(PhoneCredential(code));
    co_await UntilAnswered(update);
    const auto updated = Outcome(update);
    if (!updated || !updated->IsOk()) {
        qWarning() << "Failed to verify";
        // An invalid code is the assumed cause, also for a cancelled request; only a number that
        // belongs to another account changes the text.
        QString text = Localisation::Text("AUTH.INVALID_CODE");
        if (updated && updated->error == AuthError::CredentialInUse)
            text = Localisation::Text("AUTH.PHONE_IN_USE");
        Finished(onComplete, AuthTexts::Failure(updated ? updated->error : AuthError::None, text));
        co_return;
    }
    emit accountChanged();
    Finished(onComplete, std::nullopt);
}

void LoginManager::SignInForMigration(const QString& verificationCode, Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this, SignInForMigrationRoutine(verificationCode, std::move(onComplete)));
}

Routine LoginManager::SignInForMigrationRoutine(QString code, Completion onComplete)
{
    // The number is proved for this sign-in rather than signed in to: the account that migrates
    // keeps its sign-in and its right to write what the migration brings.
    if (!user()) {
        Finished(onComplete, Localisation::Text("AUTH.NOT_SIGNED_IN"));
        co_return;
    }
    // ConfirmPhoneNumber is used instead of SignIn, and neither the hub's user nor the guest flag
    // is touched. Success therefore sends no accountChanged; the completion is the only sign of
    // it.
    const QFuture<AuthResult> confirm = auth_->ConfirmPhoneNumber(PhoneCredential(code));
    co_await UntilAnswered(confirm);
    const auto confirmed = Outcome(confirm);
    if (!confirmed || !confirmed->IsOk()) {
        qWarning() << "Failed to verify";
        Finished(onComplete, AuthTexts::Failure(confirmed ? confirmed->error : AuthError::None,
                                                Localisation::Text("AUTH.INVALID_CODE")));
        co_return;
    }
    Finished(onComplete, std::nullopt);
}
