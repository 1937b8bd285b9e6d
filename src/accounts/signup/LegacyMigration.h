#pragma once

#include "platform/runtime/Routine.h"

#include <QString>

// The sign-up's last step before the account details: data of the older generation of the app
// kept under this phone number is carried into the new account. Its outcome is only logged; it
// never stops the sign-up.
Routine MigrateLegacyDataAfterSignUp(QString codePhoneNumber);
