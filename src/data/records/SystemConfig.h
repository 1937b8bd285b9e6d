#pragma once

#include "data/json/Fields.h"
#include "data/records/Firearm.h"

#include <memory>
#include <optional>

namespace SystemWide {
// The shared remote configuration; the app only reads it.
struct Config {
    bool multitargetEnabled = false;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("multitargetEnabled", r.multitargetEnabled);
    }
};
} // namespace SystemWide

// What a finished sign-up hands to account creation. In memory only.
struct NewUserData {
    std::optional<QString> id;
    std::optional<QString> facebookID;
    std::optional<QString> name;
    std::optional<QString> imageUrl;
    std::optional<QString> phoneNumber;
    std::optional<QString> countryCode;
    std::shared_ptr<Firearm> firearm;

    explicit NewUserData(std::optional<QString> userID) : id(std::move(userID)) {}
    // The country code followed by the number, with no separator; an absent part counts as empty.
    QString codePhoneNumber() const { return countryCode.value_or(QString()) + phoneNumber.value_or(QString()); }
};

// One line of a template's hit distribution. In memory only.
struct HitGroupingInfo {
    qint32 score = 0;
    bool secondary = false;
    qint32 count = 0;
    float percentage = 0;
};
