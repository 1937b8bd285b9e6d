#include "accounts/signup/LegacyMigration.h"

#include <QDebug>

// The legacy look-up (DataManager::GetOldData, then DoMigration) is called from here, and from
// nowhere else in the sign-up. Until the hub offers it, a sign-up goes straight on.
Routine MigrateLegacyDataAfterSignUp(QString codePhoneNumber)
{
    Q_UNUSED(codePhoneNumber);
    qInfo().noquote() << QStringLiteral("Migration skipped. Reason: the legacy look-up is not available");
    co_return;
}
