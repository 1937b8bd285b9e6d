/*
 * Turns a dependency status into its enumerator's name; the switch has no default, so a compiler
 * that warns about unhandled enumerators can point out a missing case.
 */
#include "backend/client/Client.h"

namespace Backend {

QString DependencyStatusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available: return QStringLiteral("Available");
    case DependencyStatus::DatabaseUnavailable: return QStringLiteral("DatabaseUnavailable");
    case DependencyStatus::DatabaseDamaged: return QStringLiteral("DatabaseDamaged");
    case DependencyStatus::DatabaseTooNew: return QStringLiteral("DatabaseTooNew");
    case DependencyStatus::MigrationFailed: return QStringLiteral("MigrationFailed");
    case DependencyStatus::StorageUnavailable: return QStringLiteral("StorageUnavailable");
    case DependencyStatus::ServerUnreachable: return QStringLiteral("ServerUnreachable");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QStringLiteral("Unknown");
}

} // namespace Backend
