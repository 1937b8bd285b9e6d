/*
 * Drives the profile screen from the hub's user record. OnEnable subscribes to the firearms, the
 * record and the system configuration; a change of either of the last two leads to RefreshProfile,
 * which copies the record into the texts and dropdowns. Edits go the other way: they change the
 * record in place and call WriteChanges, whose notification comes back through RefreshProfile.
 * OnDisable has to undo what OnEnable set up. Support and policy links come from the settings and
 * pass a check of their scheme in Open.
 */
#include "accounts/profile/ProfileController.h"

#include "accounts/auth/LoginManager.h"
#include "accounts/profile/ProgressController.h"
#include "data/hub/DataManager.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/StringPopupController.h"
#include "ui/widgets/DropdownControl.h"

#include <QDebug>
#include <QDesktopServices>

ProfileController::ProfileController(QObject* parent)
    : Component(parent),
      passwordForm_(new AccountForm(this)),
      emailForm_(new AccountForm(this)),
      profileVisibility_(new DropdownControl(this)),
      postVisibility_(new DropdownControl(this))
{
    // Open calls whatever is set here, and returns false if it is empty.
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void ProfileController::SetJumpToTutorialFlag(bool jump)
{
    PreferenceStore& preferences = Runtime::Current().Preferences();
    // The key's presence is the flag, as GetJumpToTutorialFlag asks only HasKey. Lowering it
    // therefore means deleting the key; a stored 0 would still read as raised.
    if (jump)
        preferences.SetInt(JumpToTutorialKey(), 1);
    else
        preferences.DeleteKey(JumpToTutorialKey());
}

bool ProfileController::GetJumpToTutorialFlag()
{
    return Runtime::Current().Preferences().HasKey(JumpToTutorialKey());
}

void ProfileController::Awake()
{
    QStringList options;
    // The order matters: the handlers cast a dropdown's index straight to Constants::Visibility,
    // so entry 0 has to be the text for value 0, and so on.
    for (const QString& term : visibilityOptions)
        options << Localisation::Text(term);
    for (DropdownControl* dropdown : {profileVisibility_, postVisibility_}) {
        // Awake runs again on a language change; without clearing, three options would become six.
        dropdown->ClearOptions();
        dropdown->AddOptions(options);
        // Set silently, so that this reset is not written to the record as a user's choice;
        // RefreshProfile puts the stored one back.
        dropdown->SetValueWithoutNotify(0);
    }
}

void ProfileController::Start()
{
    RefreshProfile();
}

void ProfileController::OnEnable()
{
    DataManager* hub = DataManager::Instance();
    QPointer<ProfileController> self(this);
    firearmsListener_ = hub->Firearms->AddOneTimeListener(this, [self](const auto& firearms) {
        if (!self)
            return;
        // A one-time listener is spent once it has fired, and 0 tells OnDisable that there is
        // nothing to remove.
        self->firearmsListener_ = 0;
        // A missing list is handled as an empty one, so the rows are built either way.
        self->BuildRows(firearms ? *firearms : Json::List<Firearm>{});
    });
    profileListener_ = hub->UserData->AddListener(this, [self](const auto&) {
        if (self)
            self->RefreshProfile();
    });
    // The kits are checked against the configuration once it has really arrived.
    configListener_ = hub->SystemConfig->AddListener(this, [self](const auto&) {
        if (self)
            self->RefreshProfile();
    });
    connections_.push_back(connect(profileVisibility_, &DropdownControl::valueChanged, this,
                                   &ProfileController::HandleProfileVisibilityChanged));
    connections_.push_back(connect(postVisibility_, &DropdownControl::valueChanged, this,
                                   &ProfileController::HandleNewPostVisibilityChanged));
    // The rows' and options' texts are the language's.
    connections_.push_back(connect(&Runtime::Current().Text(), &Localisation::languageChanged, this, [this] {
        // Awake has to come before RefreshProfile: it sets both dropdowns to 0, and the refresh
        // then restores the stored choices.
        Awake();
        RefreshProfile();
        RenumberRows();
    }));
    if (GetJumpToTutorialFlag()) {
        // Lowered as soon as it is read, so the jump happens for one enabling and the next opens
        // the profile tab.
        SetJumpToTutorialFlag(false);
        SetPage(TutorialPage);
        emit onJumpToTutorials();
    } else {
        qInfo().noquote() << QStringLiteral("reset to profile");
        ResetToProfileTab();
    }
}

void ProfileController::OnDisable()
{
    if (DataManager* hub = DataManager::Instance()) {
        if (firearmsListener_ != 0)
            hub->Firearms->RemoveOneTimeListener(firearmsListener_);
        if (profileListener_ != 0)
            hub->UserData->RemoveListener(profileListener_);
        if (configListener_ != 0)
            hub->SystemConfig->RemoveListener(configListener_);
    }
    // Back to 0, so that a second OnDisable does not remove the same listeners again.
    firearmsListener_ = profileListener_ = configListener_ = 0;
    // OnEnable connects anew each time; connections left in place would run each handler twice
    // after the second enabling, and write each choice twice.
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    if (progress)
        progress->Activate(false);
}

void ProfileController::SetPage(int page)
{
    if (page_ == page)
        return;
    page_ = page;
    emit pageChanged();
}

void ProfileController::ResetToProfileTab()
{
    SetPage(ProfilePage);
    // Emitted even if the profile page is already open, where SetPage returns without a signal.
    emit scrollToTop();
}

// Profile.

void ProfileController::RefreshProfile()
{
    DataManager* hub = DataManager::Instance();
    // The call from Start may come before the record has loaded; the listener on UserData calls
    // again when it arrives.
    if (!hub || !hub->UserData->HasValue())
        return;
    const auto profile = hub->UserData->PeekValue();
    // Without the board features only the single kit is offered; decided on the configuration
    // itself, never on a remembered guess, so that a slow answer never takes away a kit.
    if (!kitsChecked_ && hub->IsConfigurationKnown()) {
        // Set before the write, whose notification leads back into this method and has to find the
        // check done.
        kitsChecked_ = true;
        // With multitarget off, a profile owning both kits or neither ends up with the single one
        // alone; one that has just the single kit already fits and is not written.
        if (!hub->IsMultitargetEnabled() && (profile->proSystem || !profile->standardSystem)) {
            profile->standardSystem = true;
            profile->proSystem = false;
            hub->UserData->WriteChanges();
            return; // the write notifies again
        }
    }
    userName_ = UserProfile::ShownName(profile->name);
    email_ = profile->emailAddress.value_or(QString());
    // Both dropdowns are set without notifying. Otherwise showing a stored value would count as an
    // edit, be written back and bring on another refresh.
    profileVisibility_->SetValueWithoutNotify(int(profile->profileVisibility));
    postVisibility_->SetValueWithoutNotify(int(profile->defaultPostVisibility));
    emit profileChanged();
    if (progress)
        progress->Activate(true);
}

bool ProfileController::StandardSystem() const
{
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    return profile && profile->standardSystem;
}

bool ProfileController::ProSystem() const
{
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    return profile && profile->proSystem;
}

bool ProfileController::BoardFeatures() const
{
    return DataManager::Instance()->IsMultitargetEnabled();
}

QString ProfileController::CurrentUOMText() const
{
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    // Feet is also the answer while there is no profile.
    return profile && profile->distanceMetric == Constants::DistanceType::Yards
               ? Localisation::Text("PROFILE.UNIT_YARDS")
               : Localisation::Text("PROFILE.UNIT_FEET");
}

bool ProfileController::Guest() const
{
    return DataManager::Instance()->IsGuest();
}

void ProfileController::WriteProfile()
{
    DataManager::Instance()->UserData->WriteChanges();
}

void ProfileController::ChangeUOM()
{
    const auto profile = DataManager::Instance()->UserData->Value();
    profile->distanceMetric = profile->distanceMetric == Constants::DistanceType::Yards
                                  ? Constants::DistanceType::Feet
                                  : Constants::DistanceType::Yards;
    WriteProfile();
}

bool ProfileController::SetKit(bool single, bool on)
{
    const auto profile = DataManager::Instance()->UserData->Value();
    // A reference, so that the assignment below changes the profile itself; other is just a copy
    // for the check.
    bool& kit = single ? profile->standardSystem : profile->proSystem;
    const bool other = single ? profile->proSystem : profile->standardSystem;
    if (kit == on)
        return false;
    // With single on and multi off, switching single off is refused. The record still says true,
    // and profileChanged makes the switch read it again.
    if (!on && !other) {
        // At least one kit stays owned: the switch springs back.
        emit profileChanged();
        return false;
    }
    kit = on;
    WriteProfile();
    return true;
}

void ProfileController::HasQuorvalenSingle(bool on)
{
    SetKit(true, on);
}

void ProfileController::HasQuorvalenMulti(bool on)
{
    SetKit(false, on);
}

void ProfileController::HandleProfileVisibilityChanged(int index)
{
    DataManager::Instance()->UserData->Value()->profileVisibility = Constants::Visibility(index);
    WriteProfile();
}

void ProfileController::HandleNewPostVisibilityChanged(int index)
{
    DataManager::Instance()->UserData->Value()->defaultPostVisibility = Constants::Visibility(index);
    WriteProfile();
}

// Support and links.

QString ProfileController::Setting(const char* key) const
{
    return Runtime::Current().GetSettings().Value(QString::fromLatin1(key));
}

bool ProfileController::SupportShown() const
{
    return !Setting("supportEmail").isEmpty();
}

bool ProfileController::PrivacyShown() const
{
    return !Setting("privacyPolicyUrl").isEmpty();
}

bool ProfileController::LicenceShown() const
{
    return !Setting("licenceUrl").isEmpty();
}

bool ProfileController::InviteShown() const
{
    // Inviting needs both a store address and a share sheet; the latter is null on a device that
    // offers none.
    return !StoreUrl().isEmpty() && Runtime::Current().GetDevice().GetShareSheet() != nullptr;
}

QString ProfileController::StoreUrl() const
{
    return Setting("storeUrl");
}

QUrl ProfileController::SupportMail(const QString& address, const QString& id)
{
    const QString body = QStringLiteral("My ID is: ") + id +
                         QStringLiteral("\n(Please include this ID in your email; it will make it easier for the "
                                        "support team to assist you.)\n\nPlease explain your problem below:\n\n");
    // Each part is encoded by itself, since the text must not be read as link syntax: a space
    // becomes %20, a line break %0A, and an & in the body would otherwise begin a new field.
    const auto encode = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return QUrl(QStringLiteral("mailto:") + encode(address.trimmed()) + QStringLiteral("?subject=") +
                    encode(QStringLiteral("Quorvalen Support Request")) + QStringLiteral("&body=") + encode(body),
                QUrl::StrictMode);
}

void ProfileController::StartGuestUpgrade()
{
    // Does nothing without a popup or for a user who is no guest. The logout sits in the popup's
    // callback, so calling this method alone does not end the session.
    if (!boolPopup || !Guest())
        return;
    boolPopup->Activate(BoolPopupController::LocalizedConfig{QStringLiteral("PROFILE.UPGRADE_TITLE"),
                                                             QStringLiteral("PROFILE.UPGRADE_MESSAGE")},
                        [] { UIManager::Instance()->LogoutAndSignUp(); }, {});
}

void ProfileController::EmailSupportTeam()
{
    LoginManager* login = LoginManager::Instance();
    // A signed-in user without an ID gives an empty text, so the mail can still be written.
    const QString id = login->IsSignedInAsGuest() ? QStringLiteral("Guest") : login->UserId().value_or(QString());
    Open(SupportMail(Setting("supportEmail"), id));
}

void ProfileController::OpenPrivacyPolicy()
{
    OpenBrowser(Setting("privacyPolicyUrl"));
}

void ProfileController::OpenEULA()
{
    OpenBrowser(Setting("licenceUrl"));
}

bool ProfileController::OpenBrowser(const QString& link)
{
    // Strict parsing would reject blanks around a setting, so they are trimmed first. An address
    // that still does not parse becomes an invalid QUrl, which Open turns down.
    return Open(QUrl(link.trimmed(), QUrl::StrictMode));
}

bool ProfileController::Open(const QUrl& url)
{
    // Web links and the support mail both come through here, and only these three schemes go on to
    // openUrl. A file address is refused, and so is a bare terms.html, whose scheme is empty.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))) {
        qWarning().noquote() << QStringLiteral("Not opening an address that is no web or mail address");
        return false;
    }
    // Just the scheme is logged, because the body of a support mail contains the user's ID.
    qInfo().noquote() << QStringLiteral("Opening a %1 address").arg(scheme);
    return openUrl && openUrl(url);
}
