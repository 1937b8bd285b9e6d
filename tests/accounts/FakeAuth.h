/*
 * Plays the authentication backend for tests: a test sets the current user and queues answers,
 * runs the code that signs in, then reads back the recorded calls and credentials. Requests that
 * give an AuthResult share one path, which records the call, takes the next queued answer and, on
 * success, updates the user and signals the change. Phone codes and the e-mail check bypass that
 * queue. Futures are already finished when returned, so no request stays pending.
 */
#pragma once

#include "backend/auth/Auth.h"

#include <QPromise>
#include <QtCore/qfuture.h>

#include <deque>
#include <optional>

// An authentication service that answers what the test tells it, and records what it was asked.
// An answer that is none plays a cancelled request.
class FakeAuth final : public Backend::Auth {
public:
    using Answer = std::optional<Backend::AuthResult>;

    // Assigning this directly starts a test with somebody signed in, but emits no userChanged,
    // unlike a successful request.
    Backend::AuthUser current;
    std::deque<Answer> answers; // the next answers, in order; when empty every request succeeds
    QList<Backend::Credential> presented;
    QStringList calls;
    int codeRequests = 0;

    // The result reaches the caller as built here, since Next() fills in a user only on success.
    static Backend::AuthResult Failure(Backend::AuthError error)
    {
        Backend::AuthResult r;
        r.error = error;
        r.message = QStringLiteral("refused by the test");
        return r;
    }
    static Backend::AuthUser User(const QString& uid, const QString& email = {}, QStringList providers = {})
    {
        Backend::AuthUser u;
        u.uid = uid;
        u.email = email;
        u.providers = std::move(providers);
        return u;
    }
    // The account that a successful sign-in, link or confirmation leaves.
    Backend::AuthUser nextUser = User(QStringLiteral("uid-1"));

    Backend::AuthUser CurrentUser() const override { return current; }
    // Only this and SignIn pass true and so replace the current user with nextUser; the other
    // requests act on whoever is already signed in.
    QFuture<Backend::AuthResult> CreateUser(const QString&, const QString&) override
    {
        return Next("CreateUser", true);
    }
    QFuture<Backend::AuthResult> SignIn(const Backend::Credential& c) override { return Present("SignIn", c, true); }
    QFuture<Backend::AuthResult> Link(const Backend::Credential& c) override { return Present("Link", c, false); }
    QFuture<Backend::AuthResult> Reauthenticate(const Backend::Credential& c) override
    {
        return Present("Reauthenticate", c, false);
    }
    void SignOut() override
    {
        calls << QStringLiteral("SignOut");
        current = {};
    }
    QFuture<Backend::AuthResult> Reload() override { return Next("Reload", false); }
    QFuture<Backend::AuthResult> UpdatePassword(const QString&) override { return Next("UpdatePassword", false); }
    QFuture<Backend::AuthResult> UpdateEmail(const QString&) override { return Next("UpdateEmail", false); }
    QFuture<Backend::AuthResult> UpdatePhoneNumber(const Backend::Credential& c) override
    {
        return Present("UpdatePhoneNumber", c, false);
    }
    QFuture<Backend::AuthResult> UpdateProfile(const QString&, const QString&) override
    {
        return Next("UpdateProfile", false);
    }
    QFuture<Backend::AuthResult> ConfirmPhoneNumber(const Backend::Credential& c) override
    {
        return Present("ConfirmPhoneNumber", c, false);
    }
    // Takes nothing from answers, so a queued failure waits for the next AuthResult request. The
    // ids count up, request-1 and then request-2, which lets a test tell which request a
    // credential belongs to.
    QFuture<Backend::CodeRequest> SendPhoneCode(const QString&) override
    {
        calls << QStringLiteral("SendPhoneCode");
        Backend::CodeRequest r;
        r.verificationId = QStringLiteral("request-%1").arg(++codeRequests);
        r.validSeconds = 120;
        return QtFuture::makeReadyFuture(r);
    }
    QFuture<Backend::AuthResult> SendPasswordReset(const QString&) override { return Next("SendPasswordReset", false); }
    QFuture<Backend::AuthResult> SendEmailVerification() override { return Next("SendEmailVerification", false); }
    QFuture<Backend::AuthResult> ConfirmPasswordReset(const QString&, const QString&) override
    {
        return Next("ConfirmPasswordReset", false);
    }
    QFuture<Backend::AuthResult> ApplyEmailVerification(const QString&) override
    {
        return Next("ApplyEmailVerification", false);
    }
    QFuture<Backend::EmailCheck> IsEmailRegistered(const QString&) override
    {
        return QtFuture::makeReadyFuture(Backend::EmailCheck{});
    }

private:
    QFuture<Backend::AuthResult> Present(const char* call, const Backend::Credential& c, bool signsIn)
    {
        // Kept before the answer is known, so refused and cancelled credentials are recorded too.
        presented << c;
        return Next(call, signsIn);
    }
    QFuture<Backend::AuthResult> Next(const char* call, bool signsIn)
    {
        calls << QString::fromLatin1(call);
        Answer answer = Backend::AuthResult{};
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        // The future is taken and cancelled before the promise finishes, so the caller gets one
        // that is both cancelled and finished and holds no result to read.
        if (!answer) {
            QPromise<Backend::AuthResult> promise;
            QFuture<Backend::AuthResult> cancelled = promise.future();
            promise.start();
            cancelled.cancel();
            promise.finish();
            return cancelled;
        }
        if (answer->IsOk()) {
            if (signsIn)
                current = nextUser;
            // Read after the sign-in above, so the answer carries the new user; this replaces any
            // user the test put in the answer.
            answer->user = current;
            // A success with nobody signed in, such as a password reset asked for by a guest,
            // changes no user and stays silent.
            if (signsIn || !current.IsNone())
                emit userChanged();
        }
        return QtFuture::makeReadyFuture(*answer);
    }
};
