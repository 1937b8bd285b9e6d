#pragma once

#include "backend/auth/AuthCore.h"

namespace Backend::DeviceCalls {

// The account calls of one device, which holds `token` (empty: none), as every form of the
// backend makes them: a new sign-in ends the device's earlier one, and a reset or a verification
// tells how it left the device's own sign-in.
AuthCore::Outcome CreateUser(AuthCore& core, const QString& token, const QString& email, const QString& password);
AuthCore::Outcome SignIn(AuthCore& core, const QString& token, const Credential& credential);
AuthCore::Outcome ConfirmPasswordReset(AuthCore& core, const QString& token, const QString& linkCode,
                                       const QString& newPassword);
AuthCore::Outcome ApplyEmailVerification(AuthCore& core, const QString& token, const QString& linkCode);

} // namespace Backend::DeviceCalls
