/*
 * Wraps account calls for a device that may already hold a sign-in token, so that the answer also
 * settles that earlier sign-in. New sign-ins pass through Replacing; link calls ask Resume how the
 * device's own token stands afterwards.
 */
#include "backend/auth/DeviceCalls.h"

namespace Backend::DeviceCalls {

namespace {

// The new sign-in already exists when the earlier one ends, so a refused attempt leaves the device
// signed in as before. An empty outcome token means no new sign-in was made, and the earlier one
// stays.
AuthCore::Outcome Replacing(AuthCore& core, const QString& earlier, AuthCore::Outcome outcome)
{
    if (outcome.result.IsOk() && !outcome.token.isEmpty() && !earlier.isEmpty())
        core.SignOut(earlier);
    return outcome;
}

} // namespace

AuthCore::Outcome CreateUser(AuthCore& core, const QString& token, const QString& email, const QString& password)
{
    return Replacing(core, token, core.CreateUser(email, password));
}

AuthCore::Outcome SignIn(AuthCore& core, const QString& token, const Credential& credential)
{
    return Replacing(core, token, core.SignIn(credential));
}

AuthCore::Outcome ConfirmPasswordReset(AuthCore& core, const QString& token, const QString& linkCode,
                                       const QString& newPassword)
{
    // A reset ends every sign-in of its account, this device's too when it is that account's.
    AuthCore::Outcome o;
    o.result = core.ConfirmPasswordReset(linkCode, newPassword);
    if (o.result.IsOk() && !token.isEmpty()) {
        // Resume must follow the reset, because only then does it show whether this token outlived
        // it.
        const AuthCore::Outcome still = core.Resume(token);
        o.signedOut = still.signedOut;
        o.identity = still.identity;
        if (!still.signedOut)
            o.result.user = still.result.user;
    }
    return o;
}

AuthCore::Outcome ApplyEmailVerification(AuthCore& core, const QString& token, const QString& linkCode)
{
    AuthCore::Outcome o;
    o.result = core.ApplyEmailVerification(linkCode);
    if (o.result.IsOk() && !token.isEmpty()) {
        const AuthCore::Outcome now = core.Resume(token);
        o.signedOut = now.signedOut;
        o.identity = now.identity;
        o.result.user = now.result.user;
    }
    return o;
}

} // namespace Backend::DeviceCalls
