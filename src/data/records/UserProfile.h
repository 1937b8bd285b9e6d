/*
 * Holds one user's identity, preferences and creation time, with a default for each setting so
 * that a fresh record is usable at once. The nested settings groups and the profile itself list
 * their members in Fields, which hands a visitor the stored name and a reference to the value. The
 * user searches query and filter profiles by some of these stored names, so the names are a
 * contract beyond this struct.
 */
#pragma once

#include "data/json/Fields.h"
#include "data/records/Compete.h"
#include "data/records/Constants.h"

#include <QDateTime>

#include <memory>
#include <optional>

// The user's profile, with the training and compete preferences.
struct UserProfile {
    struct TrainingSettingsContainer {
        // The defaults here are what a profile has until other values are assigned, so changing
        // one also changes what a new user starts with.
        qint32 countdownTimer = 20;
        Constants::GunShotSoundType gunShotSound = Constants::GunShotSoundType::GunShot;
        bool countdownSound = true;
        Constants::SoundModeType readySound = Constants::SoundModeType::Sound;
        Constants::SoundModeType fireSound = Constants::SoundModeType::Sound;
        bool shotScoreAudioFeedback = true;
        bool shotTimeAudioFeedback = false;

        template <typename R, typename V>
        static void Fields(R& r, V& v)
        {
            // The record type is a template parameter, so const and mutable records share this one
            // list. A member added to the struct but not here is not passed to the visitor.
            v("countdownTimer", r.countdownTimer);
            v("gunShotSound", r.gunShotSound);
            v("countdownSound", r.countdownSound);
            v("readySound", r.readySound);
            v("fireSound", r.fireSound);
            v("shotScoreAudioFeedback", r.shotScoreAudioFeedback);
            v("shotTimeAudioFeedback", r.shotTimeAudioFeedback);
        }
    };

    // Kept apart from the training group although several members have the same names: changing a
    // sound for training leaves the compete one as it was.
    struct CompeteSettingsContainer {
        qint32 breakTimeBetweenUsersSingleTarget = 20;
        qint32 matchCountdownTime = 20;
        qint32 breakTimeBetweenMatches = 30;
        Constants::GunShotSoundType gunShotSound = Constants::GunShotSoundType::GunShot;
        bool countdownSound = true;
        Constants::SoundModeType readySound = Constants::SoundModeType::Sound;
        Constants::SoundModeType fireSound = Constants::SoundModeType::Sound;

        template <typename R, typename V>
        static void Fields(R& r, V& v)
        {
            v("breakTimeBetweenUsersSingleTarget", r.breakTimeBetweenUsersSingleTarget);
            v("matchCountdownTime", r.matchCountdownTime);
            v("breakTimeBetweenMatches", r.breakTimeBetweenMatches);
            v("gunShotSound", r.gunShotSound);
            v("countdownSound", r.countdownSound);
            v("readySound", r.readySound);
            v("fireSound", r.fireSound);
        }
    };

    std::optional<QString> id;
    std::optional<QString> facebookID;
    // This default doubles as the marker for an unnamed user: ShownName compares against it, so
    // changing the text changes which stored names read as the guest.
    QString name = QStringLiteral("Guest");
    std::optional<QString> imageUrl;
    std::optional<QString> emailAddress;
    // Searches list a profile only once this is stored as true, so a new one stays out of the
    // results until then.
    bool doneWithSetup = false;
    bool hasMigrated = false;
    bool standardSystem = false;
    bool proSystem = false;
    Constants::UserTypeValue userType = Constants::UserTypeValue::Guest;
    std::optional<QString> phoneNumber;
    std::optional<QString> countryCode;
    std::optional<QString> codePhoneNumber;
    bool gunShotAudioEnabled = false;
    bool voiceFeedbackEnabled = false;
    Constants::DistanceType distanceMetric = Constants::DistanceType::Feet;
    Json::List<Compete::PlayerData> players;
    Constants::Visibility defaultPostVisibility = Constants::Visibility::Public;
    // Private keeps the profile out of search results; the check runs on the results after the
    // query has returned them.
    Constants::Visibility profileVisibility = Constants::Visibility::Public;
    TrainingSettingsContainer trainingSettings;
    CompeteSettingsContainer competeSettings;
    // Set on construction, so a profile made without New also has a time. Every default
    // construction reads the clock, even the temporary one in ShownName.
    qint64 created_at = Json::NowMs();

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        // The searches order by the literal names "name", "phoneNumber", "codePhoneNumber" and
        // "facebookID", and the filter reads "profileVisibility" and "doneWithSetup". Renaming one
        // here without changing it there would make the lookups miss.
        v("id", r.id);
        v("facebookID", r.facebookID);
        v("name", r.name);
        v("imageUrl", r.imageUrl);
        v("emailAddress", r.emailAddress);
        v("doneWithSetup", r.doneWithSetup);
        v("hasMigrated", r.hasMigrated);
        v("standardSystem", r.standardSystem);
        v("proSystem", r.proSystem);
        v("userType", r.userType);
        v("phoneNumber", r.phoneNumber);
        v("countryCode", r.countryCode);
        v("codePhoneNumber", r.codePhoneNumber);
        v("gunShotAudioEnabled", r.gunShotAudioEnabled);
        v("voiceFeedbackEnabled", r.voiceFeedbackEnabled);
        v("distanceMetric", r.distanceMetric);
        v("players", r.players);
        v("defaultPostVisibility", r.defaultPostVisibility);
        v("profileVisibility", r.profileVisibility);
        v("trainingSettings", r.trainingSettings);
        v("competeSettings", r.competeSettings);
        v("created_at", r.created_at);
    }

    UserProfile() = default;
    // The profile of this user, or of a guest when there is no id (an empty id counts as one).
    static std::shared_ptr<UserProfile> New(const std::optional<QString>& userID);
    // A name as the screens show it: an empty one, or the "Guest" that a profile is stored with
    // before its user names it, reads as the guest in the app's language.
    static QString ShownName(const QString& name);

    // The time is stored as milliseconds and becomes a local date and time only here; SetCreatedAt
    // is the way back.
    QDateTime CreatedAt() const { return Json::LocalTime(created_at); }
    void SetCreatedAt(const QDateTime& time) { created_at = Json::ToMs(time); }
    QString ToString() const { return Json::Pretty(*this); }
};
