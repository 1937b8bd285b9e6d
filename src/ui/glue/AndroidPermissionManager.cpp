/*
 * Asks for Android permissions one at a time and answers through a callback.
 * GetContactsPermissions chains two requests through GetPermission, contacts first and phone state
 * second, and keeps the overall answer as a refusal flag in the preferences. The callback can run
 * before the call returns, for instance when the permission is already held.
 */
#include "ui/glue/AndroidPermissionManager.h"

#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

AndroidPermissionManager& AndroidPermissionManager::Instance()
{
    static AndroidPermissionManager manager;
    return manager;
}

// The limit itself is excluded: with 29, level 28 passes and level 29 does not.
bool AndroidPermissionManager::SystemSupportsContacts() const
{
    return Runtime::Current().GetDevice().GetSystemInfo().SystemLevel() < maxAPILevelForContacts;
}

bool AndroidPermissionManager::GetUserDeniedContacts() const
{
    return Runtime::Current().Preferences().HasKey(contactsDeniedPlayerPref);
}

// The key's presence is the flag, whatever its value, so clearing the flag means deleting the key;
// storing 0 would still read as refused.
void AndroidPermissionManager::SetUserDeniedContacts(bool value)
{
    PreferenceStore& prefs = Runtime::Current().Preferences();
    if (value)
        prefs.SetInt(contactsDeniedPlayerPref, 1);
    else
        prefs.DeleteKey(contactsDeniedPlayerPref);
}

void AndroidPermissionManager::GetPermission(const QString& permissionName, std::function<void(bool)> onComplete)
{
    Permissions& permissions = Runtime::Current().GetDevice().GetPermissions();
    if (permissions.IsGranted(permissionName)) {
        onComplete(true);
        return;
    }
    permissions.Request(permissionName, [permissionName, onComplete = std::move(onComplete)](Permissions::Outcome o) {
        switch (o) {
        case Permissions::Outcome::Granted:
            qInfo().noquote() << permissionName + QStringLiteral(" PermissionCallbacks_PermissionGranted");
            onComplete(true);
            break;
        case Permissions::Outcome::Denied:
            qInfo().noquote() << permissionName + QStringLiteral(" PermissionCallbacks_PermissionDenied");
            onComplete(false);
            break;
        // A lasting refusal differs from a plain one only in the log; the caller gets false for
        // both.
        case Permissions::Outcome::DeniedForGood:
            qInfo().noquote() << permissionName + QStringLiteral(" PermissionDeniedAndDontAskAgain");
            onComplete(false);
            break;
        }
    });
}

void AndroidPermissionManager::GetContactsPermissions(std::function<void(bool)> onComplete)
{
    // The flag is written after `onComplete` has run, so a callback that reads
    // GetUserDeniedContacts() sees the answer from before this request.
    auto finish = [this, onComplete = std::move(onComplete)](bool granted) {
        onComplete(granted);
        SetUserDeniedContacts(!granted);
    };
    if (!SystemSupportsContacts()) {
        finish(false);
        return;
    }
    GetPermission(QStringLiteral("android.permission.READ_CONTACTS"), [this, finish](bool contacts) {
        if (!contacts) {
            finish(false);
            return;
        }
        GetPermission(QStringLiteral("android.permission.READ_PHONE_STATE"), finish);
    });
}
