#pragma once

#include <QString>

#include <functional>

// Runtime permission requests for the contacts search and the microphone, with a remembered
// refusal for contacts.
class AndroidPermissionManager final {
public:
    static AndroidPermissionManager& Instance();

    const int maxAPILevelForContacts = 29;
    const QString contactsDeniedPlayerPref = QStringLiteral("AndroidPermissionManager.ContactPermissionDenied");

    bool SystemSupportsContacts() const;
    bool GetUserDeniedContacts() const;
    void SetUserDeniedContacts(bool value);
    void GetContactsPermissions(std::function<void(bool)> onComplete);
    void GetPermission(const QString& permissionName, std::function<void(bool)> onComplete);
};
