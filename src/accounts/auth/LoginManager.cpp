/*
 * Keeps track of who uses the app and changes the signed-in account, working over the backend's
 * authentication service. Once the backend is ready, InitializeAuth fetches that service; until
 * then user() is empty and account operations stop early. Sign-in, password, e-mail and profile
 * changes run as routines on the frame loop: each waits for a future, reads it through Outcome and
 * reports through Finished. A successful credential sign-in passes through TakeAccount, which ends
 * guest mode before the data hub gets the account's id. Guest mode is stored as a preference key
 * and mirrored in signedInAsGuest_, and both change together in SetGuestSignInState.
 */
#include "accounts/auth/LoginManager.h"

#include "accounts/auth/AuthTexts.h"
#include "accounts/auth/FacebookManager.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/config/Settings.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QJSValue>
#include <QRegularExpression>

using AuthTexts::Outcome;
using Backend::AuthError;
using Backend::AuthResult;
using Backend::Credential;

namespace {

// The key's presence is the flag, not its value: GetGuestSignInState asks HasKey, so a stored 0
// would still count as a guest. Leaving guest mode therefore has to delete the key.
const QString kGuestKey = QStringLiteral("LoginManager/IsGuest");

// Waits until a future has finished, cancelled or not.
WaitUntil UntilAnswered(const QFuture<AuthResult>& future)
{
    // The lambda holds its own QFuture, which shares its state with the caller's, so the condition
    // can be polled in later frames. A cancelled future ends the wait as well, so callers must
    // read the result through Outcome and handle an empty one.
    return WaitUntil{[future] { return future.isFinished(); }};
}

} // namespace

LoginManager::LoginManager(Settings s, QObject* parent, AuthSource auth)
    : QObject(parent),
      settings(s),
      authSource_(std::move(auth))
{
    // Restored before the backend is watched, because InitializeAuth reads this flag to decide
    // whether the hub is opened for a guest.
    signedInAsGuest_ = GetGuestSignInState();
    WatchBackend();
}

LoginManager::~LoginManager() = default;

void LoginManager::WatchBackend()
{
    // Registering again after a retry does not repeat the set-up: InitializeAuth returns at once
    // when ready_ is set, so the backend's signals are connected a single time.
    FirebaseManager::Instance()->AddReadyListener(this, [this] { InitializeAuth(); });
}

// Sets up the service once and tells the hub who the user is. An account gives its uid and a guest
// gives nullopt; with neither, SetUserID is not called and the hub waits for a later sign-in.
void LoginManager::InitializeAuth()
{
    if (ready_)
        return;
    // The constructor's auth argument defaults to an empty function, and calling an empty
    // std::function throws, so it is tested first. Without a service the manager still becomes
    // ready, with user() always empty.
    auth_ = authSource_ ? authSource_() : nullptr;
    if (auth_) {
        connect(auth_, &Backend::Auth::userChanged, this, &LoginManager::AuthStateChanged);
        connect(auth_, &Backend::Auth::messageSent, this, &LoginManager::messageSent);
        // Called once by hand, since a user who was there before the connections above were made
        // has sent this object no signal.
        AuthStateChanged();
    } else {
        qWarning() << "auth: none; only a guest can use the app";
    }
    // A sign-in kept from an earlier run wins over the guest key.
    if (const auto id = UserId())
        DataManager::Instance()->SetUserID(id);
    else if (signedInAsGuest_)
        DataManager::Instance()->SetUserID(std::nullopt);
    // Set after the hub has its user, so that whoever waits on UntilReady or on readyChanged finds
    // the hub already told.
    ready_ = true;
    emit readyChanged();
}

void LoginManager::AuthStateChanged()
{
    if (const auto id = UserId())
        qInfo().noquote() << "Signed in " + *id;
    else
        qInfo().noquote() << "Signed out ";
    // The signed-in, guest, name and address properties share this one notify signal, so a single
    // emit makes QML read them all again.
    emit accountChanged();
}

WaitUntil LoginManager::UntilReady() const
{
    // The condition may be polled after this service is gone. The QPointer is null then and the
    // condition answers false, where a plain this would dangle.
    QPointer<const LoginManager> self(this);
    return WaitUntil{[self] { return self && self->ready_; }};
}

// Turns both "no service" and "a service without a user" into nullopt. A value therefore also
// proves that auth_ was set at that moment, which is why methods that check user() first use auth_
// without a test of their own.
std::optional<Backend::AuthUser> LoginManager::user() const
{
    if (!auth_)
        return std::nullopt;
    Backend::AuthUser current = auth_->CurrentUser();
    if (current.IsNone())
        return std::nullopt;
    return current;
}

// Empty for a guest as well as for nobody; signedInAsGuest_ tells these two apart.
std::optional<QString> LoginManager::UserId() const
{
    const auto u = user();
    return u ? std::optional(u->uid) : std::nullopt;
}

QString LoginManager::DisplayName() const
{
    const auto u = user();
    return u ? u->displayName : QString();
}

QString LoginManager::EmailAddress() const
{
    const auto u = user();
    return u ? u->email : QString();
}

QUrl LoginManager::PhotoUrl()
{
    // The first address that is not empty is cached and stays until SetPhotoUrl replaces it or
    // SignOut clears it. An account without a picture leaves the cache empty, so the next call
    // asks the account again.
    if (photoUrl_.isEmpty()) {
        if (const auto u = user())
            photoUrl_ = QUrl(u->photoUrl);
    }
    return photoUrl_;
}

void LoginManager::Finished(const Completion& done, const std::optional<QString>& failure)
{
    // Completions are optional, and calling an empty std::function would throw, so results go
    // through here instead of calling done directly.
    if (done)
        done(failure);
}

// Adapts a QML callback to a Completion. Anything that is not callable, such as undefined, becomes
// an empty Completion, which Finished skips.
LoginManager::Completion LoginManager::FromScript(const QJSValue& callback)
{
    if (!callback.isCallable())
        return {};
    return [callback](const std::optional<QString>& failure) {
        QJSValue fn = callback;
        // Success reaches the script as null and a failure as a string, so the script can tell
        // them apart with a comparison to null.
        fn.call({failure ? QJSValue(*failure) : QJSValue(QJSValue::NullValue)});
    };
}

void LoginManager::CheckNewUser(std::function<void(bool)> callback)
{
    // With neither an account nor a guest the answer is false, and it comes before this method
    // returns. Otherwise it comes from the hub's profile listener.
    if (!IsSignedIn()) {
        if (callback)
            callback(false);
        return;
    }
    DataManager::Instance()->UserData->AddOneTimeListener(this, [callback](const auto& profile) {
        // A missing profile counts as new, as does one with doneWithSetup false; only a finished
        // profile answers false.
        if (callback)
            callback(!profile || !profile->doneWithSetup);
    });
}

void LoginManager::SignIn(const QString& email, const QString& password, const QJSValue& onComplete)
{
    SignIn(email, password, FromScript(onComplete));
}

void LoginManager::SignIn(const QString& email, const QString& password, Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(
        this, SignInWithCredential(Credential::Email(email, password), std::move(onComplete)));
}

// The parameters are taken by value because the routine is suspended while the backend answers,
// and references to the caller's arguments could be gone by then. Every way out calls Finished
// exactly once: no service, cancelled, refused or signed in.
Routine LoginManager::SignInWithCredential(Credential credential, Completion onComplete)
{
    if (!auth_) {
        Finished(onComplete, Localisation::Text("AUTH.UNKOWN_ERROR"));
        co_return;
    }
    const QFuture<AuthResult> signIn = auth_->SignIn(credential);
    co_await UntilAnswered(signIn);
    // Outcome leaves three cases to handle: empty for a cancelled request, a result that is not
    // IsOk for a refusal, and a result with the user.
    const auto outcome = Outcome(signIn);
    if (!outcome) {
        qCritical() << "SignInWithCredentialAsync was canceled.";
        Finished(onComplete, Localisation::Text("AUTH.UNKOWN_ERROR"));
        co_return;
    }
    if (!outcome->IsOk()) {
        // A wrong password or code is the user's, not the app's: a warning.
        qWarning().noquote() << "SignInWithCredentialAsync encountered an error: " + outcome->message;
        Finished(onComplete, AuthTexts::Failure(outcome->error, Localisation::Text("AUTH.INVALID_CODE")));
        co_return;
    }
    TakeAccount(outcome->user.uid);
    Finished(onComplete, std::nullopt);
}

void LoginManager::TakeAccount(const QString& uid)
{
    // Guest mode ends first, so signedInAsGuest_ is already false when the hub changes user. A
    // guest who signs in causes two accountChanged signals here, one from this call and one below;
    // the first comes while the hub still has the old user. Without guest mode only the last one
    // is sent.
    SetGuestSignInState(false);
    DataManager::Instance()->SetUserID(uid);
    emit accountChanged();
}

#ifdef QUORVALEN_DEVELOPER
void LoginManager::RegisterEmailUser(const QString& email, const QString& password, Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this, RegisterEmailUserRoutine(email, password, std::move(onComplete)));
}

Routine LoginManager::RegisterEmailUserRoutine(QString email, QString password, Completion onComplete)
{
    // A guest passes this check, because user() is empty for guests; TakeAccount then ends guest
    // mode once the account is made.
    if (user()) {
        Finished(onComplete, Localisation::Text("AUTH.ALREADY_SIGNED_IN"));
        co_return;
    }
    if (!auth_) {
        Finished(onComplete, Localisation::Text("AUTH.UNKOWN_ERROR"));
        co_return;
    }
    const QFuture<AuthResult> made = auth_->CreateUser(email, password);
    co_await UntilAnswered(made);
    const auto outcome = Outcome(made);
    if (!outcome || !outcome->IsOk()) {
        // A cancelled request has no error code of its own. It is treated as AuthError::None,
        // matches none of the cases below and ends with the general text.
        const AuthError error = outcome ? outcome->error : AuthError::None;
        const char* why = error == AuthError::CredentialInUse ? "AUTH.EMAIL_IN_USE"
                          : error == AuthError::WeakPassword  ? "AUTH.PASSWORD_TOO_SHORT"
                          : error == AuthError::InvalidEmail  ? "AUTH.INVALID_EMAIL"
                                                              : "AUTH.UNKNOWN_ERROR";
        Finished(onComplete, AuthTexts::Failure(error, Localisation::Text(why)));
        co_return;
    }
    TakeAccount(outcome->user.uid);
    Finished(onComplete, std::nullopt);
}
#endif

// Returns false and changes nothing when an account or a guest is already signed in. It needs no
// authentication service, so it also works when auth_ is null.
bool LoginManager::SignInAsGuest()
{
    if (user() || signedInAsGuest_)
        return false;
    // The flag was false up to here, so this sends accountChanged, before the hub has been
    // switched to the guest.
    SetGuestSignInState(true);
    DataManager::RemakeInstance();
    // Until the frame ends the old hub still answers; it is the one that loads the guest copy.
    DataManager::Instance()->SetUserID(std::nullopt);
    DataManager::Instance()->UserData->LoadGuestData();
    return true;
}

// Ends an account's session or guest mode alike; a missing service only skips the backend's part.
// With informDataManager false the hub keeps its data, and clearing it is left to the caller.
void LoginManager::SignOut(bool informDataManager)
{
    Runtime::Current().Preferences().SetInt(QStringLiteral("newLoginWarning"), 1);
    if (auth_)
        auth_->SignOut();
    SetGuestSignInState(false);
    FacebookManager::Instance()->Logout();
    // Without this, PhotoUrl would go on returning the previous account's picture after the next
    // sign-in.
    photoUrl_.clear();
    if (informDataManager)
        DataManager::Instance()->ClearAllData();
    // Sent after the hub has been cleared, so listeners that read it now no longer find the old
    // user's data.
    emit accountChanged();
}

void LoginManager::SetGuestSignInState(bool signedIn)
{
    PreferenceStore& prefs = Runtime::Current().Preferences();
    if (signedIn)
        prefs.SetInt(kGuestKey, 1);
    else
        prefs.DeleteKey(kGuestKey);
    // The preference is written on every call, but the signal goes out only on a real change.
    // SignOut for an account, for example, deletes a key that is not there and sends nothing from
    // here.
    if (signedInAsGuest_ != signedIn) {
        signedInAsGuest_ = signedIn;
        emit accountChanged();
    }
}

bool LoginManager::GetGuestSignInState() const
{
    return Runtime::Current().Preferences().HasKey(kGuestKey);
}

bool LoginManager::CheckPassword(const QString& password, int minLength, QString* reason)
{
    // Length is the only rule. QString::size counts UTF-16 units, so with a minimum of 8 "abcdefg"
    // (7) fails and "abcdefgh" (8) passes, while an emoji outside the basic plane counts as 2.
    if (password.size() < minLength) {
        if (reason)
            *reason = Localisation::Text("AUTH.PASSWORD_TOO_SHORT");
        return false;
    }
    return true;
}

bool LoginManager::CheckPassword(const QString& password, QString* reason) const
{
    return CheckPassword(password, settings.minPasswordLength, reason);
}

bool LoginManager::CheckEmail(const QString& email, QString* reason) const
{
    // Returns false itself, so each rule below can end the check in one statement; reason may be
    // null when the caller wants only the verdict.
    auto fail = [reason](const char* term) {
        if (reason)
            *reason = Localisation::Text(term);
        return false;
    };
    if (email.trimmed().isEmpty())
        return fail("AUTH.EMAIL_EMPTY");
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    if (at < 0)
        return fail("AUTH.INVALID_EMAIL");
    // The domain in its ASCII form, as a mail server would read it.
    const QByteArray domain = QUrl::toAce(email.mid(at + 1));
    // QUrl::toAce gives an empty result for a domain it cannot encode, and "a@" has no domain at
    // all; both end here. A valid international one goes on in its ASCII form: "bücher.de" becomes
    // "xn--bcher-kva.de".
    if (domain.isEmpty())
        return fail("AUTH.INVALID_EMAIL");
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!pattern.match(email.left(at + 1) + QString::fromLatin1(domain)).hasMatch())
        return fail("AUTH.INVALID_EMAIL");
    return true;
}

void LoginManager::ChangePassword(const QString& oldPassword, const QString& newPassword, Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this,
                                             ChangePasswordRoutine(oldPassword, newPassword, std::move(onComplete)));
}

// A Routine hands back no value here, so the result travels through the optional shared with the
// caller: still empty after the wait means the password was right. The caller supplies failureText
// because the password and e-mail changes word a wrong password differently.
Routine LoginManager::Reauthenticate(QString password, QString failureText,
                                     std::shared_ptr<std::optional<QString>> failure)
{
    const auto current = user();
    if (!current) {
        *failure = Localisation::Text("AUTH.NOT_SIGNED_IN");
        co_return;
    }
    const QFuture<AuthResult> proof = auth_->Reauthenticate(Credential::Email(current->email, password));
    co_await UntilAnswered(proof);
    const auto proved = Outcome(proof);
    // A cancelled proof counts as a failure too, with AuthError::None as its code, so a caller
    // never goes on with an unproved user.
    if (!proved || !proved->IsOk())
        *failure = AuthTexts::Failure(proved ? proved->error : AuthError::None, failureText);
}

Routine LoginManager::ChangePasswordRoutine(QString oldPassword, QString newPassword, Completion onComplete)
{
    auto failure = std::make_shared<std::optional<QString>>();
    co_await Reauthenticate(oldPassword, Localisation::Text("AUTH.INCORRECT_CURRENT_PASSWORD"), failure);
    // The change is sent only after the old password has been proved; a wrong one ends here with
    // the account untouched.
    if (*failure) {
        Finished(onComplete, *failure);
        co_return;
    }
    const QFuture<AuthResult> update = auth_->UpdatePassword(newPassword);
    co_await UntilAnswered(update);
    const auto updated = Outcome(update);
    if (!updated || !updated->IsOk()) {
        qWarning().noquote() << "The password was not changed: " +
                                    (updated ? updated->message : QStringLiteral("cancelled"));
        // Only a weak password has a text of its own; other refusals and a cancelled request share
        // the general one.
        const bool weak = updated && updated->error == AuthError::WeakPassword;
        Finished(onComplete,
                 weak ? Localisation::Text("AUTH.PASSWORD_TOO_SHORT") : Localisation::Text("AUTH.UNKNOWN_ERROR"));
        co_return;
    }
    // No accountChanged here, since none of the properties it notifies depends on the password.
    Finished(onComplete, std::nullopt);
}

void LoginManager::ChangeEmail(const QString& password, const QString& email, Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this, ChangeEmailRoutine(password, email, std::move(onComplete)));
}

Routine LoginManager::ChangeEmailRoutine(QString password, QString email, Completion onComplete)
{
    auto failure = std::make_shared<std::optional<QString>>();
    co_await Reauthenticate(password, Localisation::Text("AUTH.INCORRECT_PASSWORD"), failure);
    if (*failure) {
        Finished(onComplete, *failure);
        co_return;
    }
    const QFuture<AuthResult> update = auth_->UpdateEmail(email);
    co_await UntilAnswered(update);
    const auto updated = Outcome(update);
    if (!updated || !updated->IsOk()) {
        qWarning().noquote() << "The e-mail address was not changed: " +
                                    (updated ? updated->message : QStringLiteral("cancelled"));
        // The general text stands unless the backend names a cause the user can act on: an address
        // in use or a malformed one.
        QString text = Localisation::Text("AUTH.UNKNOWN_ERROR");
        if (updated && updated->error == AuthError::CredentialInUse)
            text = Localisation::Text("AUTH.EMAIL_IN_USE");
        else if (updated && updated->error == AuthError::InvalidEmail)
            text = Localisation::Text("AUTH.INVALID_EMAIL");
        Finished(onComplete, text);
        co_return;
    }
    // emailAddress is notified by this signal; it goes out before the completion, so directly
    // connected listeners have read the new address by then.
    emit accountChanged();
    Finished(onComplete, std::nullopt);
}

void LoginManager::UpdateProfile(const QString& username, const QUrl& profilePicture, Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this,
                                             UpdateProfileRoutine(username, profilePicture, std::move(onComplete)));
}

Routine LoginManager::UpdateProfileRoutine(QString username, QUrl profilePicture, Completion onComplete)
{
    // Nobody to update: its only live caller passes no completion, and the sign-up steps that wait
    // for it run only for a signed-in account.
    if (!user())
        co_return;
    // No picture is an empty address, which the accounts store keeps; a null one it refuses.
    const QString photo = profilePicture.isEmpty() ? QStringLiteral("") : profilePicture.toString();
    const QFuture<AuthResult> update = auth_->UpdateProfile(username, photo);
    co_await UntilAnswered(update);
    const auto updated = Outcome(update);
    if (!updated) {
        qCritical() << "Failed to set photo URI: cancelled";
        Finished(onComplete, Localisation::Text("AUTH.PROFILE_NOT_CHANGED"));
        co_return;
    }
    if (!updated->IsOk()) {
        qCritical().noquote() << "Failed to set photo URI: " + updated->message;
        // The backend's own message is preferred; the general text replaces it only when it is
        // empty, so the user never gets a blank failure.
        Finished(onComplete,
                 updated->message.isEmpty() ? Localisation::Text("AUTH.PROFILE_NOT_CHANGED") : updated->message);
        co_return;
    }
    qInfo() << "Updated profile";
    // The account is reloaded before accountChanged, so that DisplayName is read from refreshed
    // data. The new profile has been accepted by now, so the outcome of the reload does not decide
    // the completion.
    const QFuture<AuthResult> reload = auth_->Reload();
    co_await UntilAnswered(reload);
    emit accountChanged();
    Finished(onComplete, std::nullopt);
}

// Has no completion: the outcome appears only in the log. A missing address and an empty one are
// treated alike, and neither reaches the backend.
void LoginManager::GenerateResetPasswordLink(const std::optional<QString>& email)
{
    if (!email || email->isEmpty()) {
        qCritical() << "No password set. We should have some kind of UI hook for this.";
        return;
    }
    if (!auth_)
        return;
    // The continuation takes the QFuture and not its result, because Qt skips a continuation that
    // takes the value when the future is cancelled. It captures nothing, so it does not depend on
    // this object still being alive.
    auth_->SendPasswordReset(*email).then([](QFuture<AuthResult> sent) {
        const auto outcome = Outcome(sent);
        if (!outcome)
            qCritical() << "SendPasswordResetEmailAsync was canceled.";
        else if (!outcome->IsOk())
            qCritical().noquote() << "SendPasswordResetEmailAsync encountered an error: " + outcome->message;
        else
            qInfo() << "Password reset email sent successfully.";
    });
}

void LoginManager::VerifyEmail()
{
    // This covers a null auth_ as well, since user() is empty then.
    if (!user())
        return;
    auth_->SendEmailVerification().then([](QFuture<AuthResult> sent) {
        const auto outcome = Outcome(sent);
        if (!outcome)
            qCritical() << "SendEmailVerificationAsync was canceled.";
        else if (!outcome->IsOk())
            qCritical().noquote() << "SendEmailVerificationAsync encountered an error: " + outcome->message;
        else
            qInfo() << "Email sent successfully.";
    });
}

void LoginManager::ConfirmPasswordReset(const QString& linkCode, const QString& newPassword, Completion onComplete)
{
    // Only the service is required, not a signed-in user: the code from the link stands for the
    // account, so this works for somebody who is locked out.
    if (!auth_) {
        Finished(onComplete, Localisation::Text("AUTH.UNKNOWN_ERROR"));
        return;
    }
    AuthTexts::WhenAnswered(
        auth_->ConfirmPasswordReset(linkCode, newPassword), this,
        [this, done = std::move(onComplete)](const std::optional<AuthResult>& outcome) {
            if (outcome && outcome->IsOk()) {
                Finished(done, std::nullopt);
                return;
            }
            qWarning().noquote() << "The password was not reset: " +
                                        (outcome ? outcome->message : QStringLiteral("cancelled"));
            const AuthError error = outcome ? outcome->error : AuthError::None;
            // A weak password gets its own text because the user can try another one; other
            // failures pass the text about the link as their wording.
            Finished(done, error == AuthError::WeakPassword
                               ? Localisation::Text("AUTH.PASSWORD_TOO_SHORT")
                               : AuthTexts::Failure(error, Localisation::Text("AUTH.RESET_LINK_INVALID")));
        });
}

void LoginManager::ApplyEmailVerification(const QString& linkCode, Completion onComplete)
{
    if (!auth_) {
        Finished(onComplete, Localisation::Text("AUTH.UNKNOWN_ERROR"));
        return;
    }
    AuthTexts::WhenAnswered(auth_->ApplyEmailVerification(linkCode), this,
                            [this, done = std::move(onComplete)](const std::optional<AuthResult>& outcome) {
                                if (outcome && outcome->IsOk()) {
                                    // Announces the verified address before the completion runs.
                                    // Failures, cancelled ones included, share one text about the
                                    // link.
                                    emit accountChanged();
                                    Finished(done, std::nullopt);
                                    return;
                                }
                                qWarning().noquote() << "The address was not verified: " +
                                                            (outcome ? outcome->message : QStringLiteral("cancelled"));
                                Finished(done, Localisation::Text("AUTH.RESET_LINK_INVALID"));
                            });
}

std::optional<QString> LoginManager::GetProviderId(CredentialType type)
{
    // There is no default case, so compilers that check enum switches can warn when a new type is
    // not handled. NONE and values outside the enum fall out to nullopt.
    switch (type) {
    case CredentialType::PASSWORD: return QString::fromLatin1(Backend::Provider::kPassword);
    case CredentialType::GOOGLE: return QString::fromLatin1(Backend::Provider::kGoogle);
    case CredentialType::FACEBOOK: return QString::fromLatin1(Backend::Provider::kFacebook);
    case CredentialType::APPLE: return QString::fromLatin1(Backend::Provider::kApple);
    case CredentialType::PHONE: return QString::fromLatin1(Backend::Provider::kPhone);
    case CredentialType::NONE: break;
    }
    return std::nullopt;
}

bool LoginManager::IsLinkedTo(CredentialType type) const
{
    const auto current = user();
    const auto provider = GetProviderId(type);
    // False for a guest, for nobody and for NONE, as one of the two optionals is empty then.
    return current && provider && current->HasProvider(*provider);
}

bool LoginManager::IsLinkedToSocial() const
{
    // A password or a phone number does not count as social.
    return IsLinkedTo(CredentialType::GOOGLE) || IsLinkedTo(CredentialType::FACEBOOK) ||
           IsLinkedTo(CredentialType::APPLE);
}

// The future holds nullopt on success and a text on failure. A guest has no account to link to and
// gets the not-signed-in text in an already finished future, so a routine waiting on it goes
// straight on.
QFuture<std::optional<QString>> LoginManager::LinkCredentialWithAccountAsync(const Credential& credential)
{
    if (!auth_ || !user())
        return QtFuture::makeReadyFuture(std::optional(Localisation::Text("AUTH.NOT_SIGNED_IN")));
    return AuthTexts::AsText(auth_->Link(credential), this, [](const AuthResult& failed) {
        return failed.message.isEmpty() ? Localisation::Text("AUTH.UNKNOWN_ERROR") : failed.message;
    });
}

void RegisterAccountServices(Runtime& runtime, LoginManager::Settings settings, LoginManager::AuthSource auth)
{
    ServiceRegistry& services = runtime.Services();
    // Stores a factory and builds nothing yet. The settings and the auth source are copied into
    // it, so they need not outlive this call.
    services.AddTemplate(QStringLiteral("LoginManager"),
                         [settings, auth] { return new LoginManager(settings, nullptr, auth); });
    // The runtime is captured by reference and must outlive this factory. Facebook's settings are
    // read when the factory runs, not at registration.
    services.AddTemplate(QStringLiteral("FacebookManager"), [&runtime] {
        const Settings& values = runtime.GetSettings();
        return new FacebookManager(
            ProviderConfig::FromSettings(values, QStringLiteral("facebook"), QStringLiteral("email user_friends")),
            QUrl(values.Value(QStringLiteral("facebook.graphUrl"))), nullptr);
    });
}
