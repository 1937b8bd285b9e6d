/*
 * Carries out account operations on a worker thread and brings their answers back to the main
 * thread. A request is posted to the thread as a closure, works on the shared State (the core and
 * the sign-in token), and posts its answer through the mailbox. On the main thread the answer
 * first updates the current user and the identity used for requests, then sends out messages, and
 * last completes the caller's future. Start has to come before the other requests, as it opens the
 * accounts and takes up the kept sign-in.
 */
#include "backend/embedded/EmbeddedAuth.h"

#include "backend/auth/DeviceCalls.h"
#include "backend/auth/DeviceToken.h"
#include "backend/core/PostgresConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSet>

namespace Backend {

namespace {

constexpr char kAccountsFile[] = "accounts.db";

// One connection per accounts file in this process, as for the tree's file.
QMutex openFilesMutex;
// Guarded by openFilesMutex. Start adds a path and ~State takes it out again.
QSet<QString> openFiles;

template <typename T>
T Unavailable()
{
    return BackendFailure<T>(Status::Fail(Error::Unavailable, QStringLiteral("the accounts store is not open")));
}

} // namespace

// The posted closures share this through a shared_ptr, so it lives as long as the last of them. A
// null core means that opening failed or that shutdown has begun; Run and RunSigned then answer
// Unavailable.
struct EmbeddedAuth::State {
    std::unique_ptr<AuthCore> core;
    QString accountsFile;
    DeviceToken tokenFile;
    QString token; // this device's sign-in; never leaves this thread but for its file
    // True just for the instance that entered the path in openFiles, so one that was refused does
    // not remove the entry of the one that holds the file.
    bool registered = false;

    ~State()
    {
        if (registered) {
            QMutexLocker lock(&openFilesMutex);
            openFiles.remove(accountsFile);
        }
    }

    // An outcome without a token leaves the present sign-in as it is. If the token cannot be
    // written to its file, the sign-in still holds for this run. The signedOut test comes last, so
    // it wins over a token in the same outcome.
    void Keep(const AuthCore::Outcome& o)
    {
        if (!o.token.isEmpty()) {
            token = o.token;
            if (!tokenFile.Keep(token))
                qWarning().noquote() << "Backend accounts: the sign-in could not be kept for the next start";
        }
        if (o.signedOut)
            Drop();
    }
    void Drop()
    {
        token.clear();
        tokenFile.Keep({});
    }
};

EmbeddedAuth::EmbeddedAuth(const QString& dataDir, const QString& database, WallClock clock,
                           std::unique_ptr<ProviderVerifier> providers, std::function<void(const Identity&)> follow)
    : follow_(std::move(follow)),
      state_(std::make_shared<State>()),
      receiver_(std::make_unique<QObject>()),
      mailbox_(std::make_shared<Mailbox>(receiver_.get())),
      thread_(QStringLiteral("backend-accounts"))
{
    const QDir dir(dataDir);
    // The path is made absolute because openFiles compares text: a relative and an absolute
    // spelling of one folder must give the same entry.
    state_->accountsFile = database.isEmpty() ? dir.absoluteFilePath(QString::fromLatin1(kAccountsFile)) : database;
    state_->tokenFile = DeviceToken(dataDir);
    state_->core = std::make_unique<AuthCore>(std::move(clock), std::move(providers));
    // Started last, once State is filled in, because from here on State belongs to that thread.
    thread_.start();
}

EmbeddedAuth::~EmbeddedAuth()
{
    // Everything asked for is carried out; the connection closes on its own thread.
    thread_.Post([state = state_] { state->core.reset(); });
    thread_.Finish();
    // Answers of the finished tasks may still be queued for the receiver. They run here, while the
    // members they use still exist and before the mailbox closes, so that their futures complete.
    QCoreApplication::sendPostedEvents(receiver_.get(), QEvent::MetaCall);
    mailbox_->Close();
}

QFuture<DependencyCheck> EmbeddedAuth::Start()
{
    auto promise = NewPromise<DependencyCheck>();
    thread_.Post([state = state_, promise, mailbox = mailbox_, this] {
        DependencyCheck check;
        AuthCore::Outcome kept;
        // A file has one writer in a process; a database of PostgreSQL has any number.
        const bool file = !Postgres::IsUrl(state->accountsFile);
        if (file) {
            QMutexLocker lock(&openFilesMutex);
            // Looking and inserting happen under one lock; otherwise two instances starting
            // together could both find the path free.
            state->registered = !openFiles.contains(state->accountsFile);
            if (state->registered)
                openFiles.insert(state->accountsFile);
        }
        if (file && !state->registered) {
            state->core.reset();
            check = {DependencyStatus::DatabaseUnavailable, QStringLiteral("accounts: already open in this process")};
        } else if (const QString problem = state->core->Open(state->accountsFile); !problem.isEmpty()) {
            state->core.reset();
            check = {DependencyStatus::DatabaseUnavailable, QStringLiteral("accounts: ") + problem};
        } else {
            if (const QString token = state->tokenFile.Read(); !token.isEmpty()) {
                // A refused token does not fail the start: the check is left as it was, and the
                // device begins signed out.
                kept = state->core->Resume(token);
                if (kept.result.IsOk())
                    state->token = token;
                else
                    state->Drop(); // ended elsewhere, or not a sign-in at all
            }
        }
        mailbox->Post([this, promise, check, kept] {
            // With no kept token, the outcome is a default one without a user and is skipped here.
            // Apply comes before Fulfil so that whoever waits for the check already finds the user
            // in CurrentUser().
            if (kept.result.IsOk() && !kept.result.user.IsNone())
                Apply(kept);
            Fulfil(promise, check);
        });
    });
    return promise->future();
}

// For work whose answer leaves this device's sign-in alone: the result is passed on without Keep
// or Apply. Messages are collected right after the work, so they go out with the operation that
// caused them, just before its future completes.
template <typename T>
QFuture<T> EmbeddedAuth::Run(std::function<T(State&)> work)
{
    auto promise = NewPromise<T>();
    thread_.Post([state = state_, work = std::move(work), promise, mailbox = mailbox_, this] {
        if (!state->core) {
            mailbox->Post([promise] { Fulfil(promise, Unavailable<T>()); });
            return;
        }
        T result = work(*state);
        QList<OutgoingMessage> messages = state->core->TakeMessages();
        mailbox->Post([this, promise, result, messages] {
            Deliver(messages);
            Fulfil(promise, result);
        });
    });
    return promise->future();
}

QFuture<AuthResult> EmbeddedAuth::RunSigned(std::function<AuthCore::Outcome(AuthCore&, const QString& token)> work)
{
    auto promise = NewPromise<AuthResult>();
    thread_.Post([state = state_, work = std::move(work), promise, mailbox = mailbox_, this] {
        if (!state->core) {
            mailbox->Post([promise] { Fulfil(promise, Unavailable<AuthResult>()); });
            return;
        }
        // The token is read when the work runs, not when it was asked for. A CreateUser followed
        // at once by an UpdateProfile therefore works: the second call runs with the token that
        // the first one obtained.
        AuthCore::Outcome outcome = work(*state->core, state->token);
        state->Keep(outcome);
        outcome.token.clear(); // the token stays on this thread
        QList<OutgoingMessage> messages = state->core->TakeMessages();
        mailbox->Post([this, promise, outcome, messages] {
            Apply(outcome);
            Deliver(messages);
            Fulfil(promise, outcome.result);
        });
    });
    return promise->future();
}

void EmbeddedAuth::Apply(const AuthCore::Outcome& outcome)
{
    // Only a sign-in (or its end) changes who this device speaks as.
    if (!outcome.signedOut && (!outcome.result.IsOk() || outcome.identity.IsNone()))
        return;
    const QString before = user_.uid;
    user_ = outcome.signedOut ? AuthUser{} : outcome.result.user;
    // The identity changes before the signal, so requests made by a handler of userChanged already
    // go out as the new user.
    if (follow_)
        follow_(outcome.signedOut ? Identity::None() : outcome.identity);
    // The uid decides: going from no user to "u1" emits, while a new display name for "u1" updates
    // user_ silently.
    if (user_.uid != before)
        emit userChanged();
}

void EmbeddedAuth::Deliver(const QList<OutgoingMessage>& messages)
{
    for (const OutgoingMessage& m : messages)
        emit messageSent(m);
}

QFuture<AuthResult> EmbeddedAuth::CreateUser(const QString& email, const QString& password)
{
    // The lambda copies its arguments, since it runs later on another thread, after the caller's
    // references may have gone. The other requests below do the same.
    return RunSigned(
        [=](AuthCore& core, const QString& token) { return DeviceCalls::CreateUser(core, token, email, password); });
}

QFuture<AuthResult> EmbeddedAuth::SignIn(const Credential& credential)
{
    return RunSigned(
        [=](AuthCore& core, const QString& token) { return DeviceCalls::SignIn(core, token, credential); });
}

QFuture<AuthResult> EmbeddedAuth::Link(const Credential& credential)
{
    return RunSigned([=](AuthCore& core, const QString& token) { return core.Link(token, credential); });
}

QFuture<AuthResult> EmbeddedAuth::Reauthenticate(const Credential& credential)
{
    return RunSigned([=](AuthCore& core, const QString& token) { return core.Reauthenticate(token, credential); });
}

void EmbeddedAuth::SignOut()
{
    // At once for this device: nothing more is asked as the user who leaves.
    AuthCore::Outcome out;
    out.signedOut = true;
    Apply(out);
    thread_.Post([state = state_] {
        // The core needs the token to end the sign-in, so Drop comes after it. Drop also runs
        // without a core, which clears the kept token even if the accounts never opened.
        if (state->core)
            state->core->SignOut(state->token);
        state->Drop();
    });
}

QFuture<AuthResult> EmbeddedAuth::Reload()
{
    // Resuming the token already held reads the account afresh, by the same call that Start makes
    // for a kept sign-in.
    return RunSigned([](AuthCore& core, const QString& token) { return core.Resume(token); });
}

QFuture<AuthResult> EmbeddedAuth::UpdatePassword(const QString& newPassword)
{
    return RunSigned([=](AuthCore& core, const QString& token) { return core.UpdatePassword(token, newPassword); });
}

QFuture<AuthResult> EmbeddedAuth::UpdateEmail(const QString& newEmail)
{
    return RunSigned([=](AuthCore& core, const QString& token) { return core.UpdateEmail(token, newEmail); });
}

QFuture<AuthResult> EmbeddedAuth::UpdatePhoneNumber(const Credential& phone)
{
    return RunSigned([=](AuthCore& core, const QString& token) { return core.UpdatePhoneNumber(token, phone); });
}

QFuture<AuthResult> EmbeddedAuth::UpdateProfile(const QString& displayName, const QString& photoUrl)
{
    return RunSigned(
        [=](AuthCore& core, const QString& token) { return core.UpdateProfile(token, displayName, photoUrl); });
}

QFuture<AuthResult> EmbeddedAuth::ConfirmPhoneNumber(const Credential& phone)
{
    return RunSigned([=](AuthCore& core, const QString& token) { return core.ConfirmPhoneNumber(token, phone); });
}

QFuture<CodeRequest> EmbeddedAuth::SendPhoneCode(const QString& phoneNumber)
{
    return Run<CodeRequest>([=](State& s) { return s.core->SendPhoneCode(phoneNumber); });
}

QFuture<AuthResult> EmbeddedAuth::SendPasswordReset(const QString& email)
{
    return Run<AuthResult>([=](State& s) { return s.core->SendPasswordReset(email); });
}

QFuture<AuthResult> EmbeddedAuth::SendEmailVerification()
{
    // Reads the token straight from State, which is allowed because the lambda runs on the
    // accounts' thread.
    return Run<AuthResult>([](State& s) { return s.core->SendEmailVerification(s.token); });
}

QFuture<AuthResult> EmbeddedAuth::ConfirmPasswordReset(const QString& linkCode, const QString& newPassword)
{
    // Goes through RunSigned, unlike the request that sends the link, because its outcome may
    // replace or end this device's sign-in.
    return RunSigned([=](AuthCore& core, const QString& token) {
        return DeviceCalls::ConfirmPasswordReset(core, token, linkCode, newPassword);
    });
}

QFuture<AuthResult> EmbeddedAuth::ApplyEmailVerification(const QString& linkCode)
{
    return RunSigned([=](AuthCore& core, const QString& token) {
        return DeviceCalls::ApplyEmailVerification(core, token, linkCode);
    });
}

QFuture<EmailCheck> EmbeddedAuth::IsEmailRegistered(const QString& email)
{
    return Run<EmailCheck>([=](State& s) { return s.core->IsEmailRegistered(email); });
}

} // namespace Backend
