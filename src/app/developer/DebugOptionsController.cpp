/*
 * Builds the developer's rows in two stages. TryOperation clears the list, writes what the hub,
 * the profile and the sign-in service hold, and announces it; the Facebook and firearm answers
 * then append sections of their own. Each change to the rows ends in entriesChanged, which has QML
 * read Entries again. The hub's switches are flipped in place, the profile's flags are also
 * written back, and both report through Told. Two small helpers at the end add sample firearms and
 * empty the preference store.
 */
#include "app/developer/DebugOptionsController.h"

#include "accounts/auth/FacebookManager.h"
#include "accounts/auth/LoginManager.h"
#include "app/developer/TestComponents.h"
#include "data/hub/DataManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Services.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QLocale>

namespace {

QString Yes(bool value)
{
    // Spelled out by hand because these rows hold text, not booleans.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QVariantList DebugOptionsController::Entries() const
{
    QVariantList list;
    for (const Entry& e : rows_)
        list << QVariantMap{{"name", e.name}, {"value", e.value}, {"header", e.header}};
    return list;
}

void DebugOptionsController::AddHeader(const QString& text)
{
    // A blank row goes before every header, the first one included: after the first call, row 0 is
    // blank and row 1 is the header. CopyToClipboard's index counts these blank rows too.
    rows_ << Entry{};
    rows_ << Entry{text, QString(), true};
}

void DebugOptionsController::AddRow(const QString& name, const QString& value)
{
    rows_ << Entry{name, value, false};
}

bool DebugOptionsController::TryOperation()
{
    // Start from nothing on every run, as everything below appends.
    rows_.clear();
    auto* hub = DataManager::Instance();

    AddHeader(QStringLiteral("DB Manager"));
    AddRow(QStringLiteral("User ID"), hub->UserID().value_or(QString()));

    // Without a profile the whole section is left out, header included. Within it, a missing
    // optional field shows as an empty value.
    if (const auto profile = hub->UserData->Value()) {
        AddHeader(QStringLiteral("Firebase DB"));
        AddRow(QStringLiteral("Name"), profile->name);
        AddRow(QStringLiteral("User ID"), profile->id.value_or(QString()));
        AddRow(QStringLiteral("Email"), profile->emailAddress.value_or(QString()));
        AddRow(QStringLiteral("Phone #"), profile->codePhoneNumber.value_or(QString()));
        AddRow(QStringLiteral("User Type"), UserTypeName(profile->userType));
        AddRow(QStringLiteral("Creation Date"), QLocale().toString(profile->CreatedAt().date(), QLocale::ShortFormat));
        AddRow(QStringLiteral("Facebook ID"), profile->facebookID.value_or(QString()));
    }

    // A guest has no account of the authentication service: its rows are left out.
    if (auto* login = ServiceIfAny<LoginManager>(); login && login->user()) {
        const auto user = *login->user();
        AddHeader(QStringLiteral("Firebase Auth"));
        AddRow(QStringLiteral("Name"), user.displayName);
        AddRow(QStringLiteral("Phone #"), user.phoneNumber);
        AddRow(QStringLiteral("Email"), user.email);
        AddRow(QStringLiteral("Email Verified"), Yes(user.emailVerified));
        AddRow(QStringLiteral("User ID"), user.uid);
        // At most the first 20 characters are kept and the dots are added whatever the length, so
        // copying this row gives the shortened text and not the full URL.
        AddRow(QStringLiteral("Photo URL"), user.photoUrl.left(20) + QStringLiteral("..."));
    }
    // Shows the rows known so far without waiting for the answers requested below.
    emit entriesChanged();

    QPointer<DebugOptionsController> self(this);
    if (auto* facebook = ServiceIfAny<FacebookManager>()) {
        // Each answer adds its header and rows together and then announces them, so a section
        // appears as a whole. The user ID is asked for only after a positive login answer, and
        // both callbacks check that the controller still exists.
        facebook->IsLoggedIn([self, facebook](bool loggedIn) {
            if (!self)
                return;
            if (!loggedIn) {
                self->AddHeader(QStringLiteral("Facebook"));
                self->AddRow(QStringLiteral("Logged in"), QStringLiteral("No"));
                emit self->entriesChanged();
                return;
            }
            facebook->GetUserID([self, facebook](const std::optional<QString>& id) {
                if (!self)
                    return;
                self->AddHeader(QStringLiteral("Facebook"));
                self->AddRow(QStringLiteral("Logged in"), QStringLiteral("Yes"));
                self->AddRow(QStringLiteral("User ID"), id.value_or(QString()));
                if (facebook->token)
                    self->AddRow(QStringLiteral("Permissions"), facebook->loginPermissions.join(','));
                emit self->entriesChanged();
            });
        });
    }

    // Unlike the Facebook callbacks, this one also drops its answer when the controller is no
    // longer active. The header is added even when there is no list, and null entries are skipped.
    hub->Firearms->AddOneTimeListener(this, [self](const auto& firearms) {
        if (!self || !self->IsActive())
            return;
        self->AddHeader(QStringLiteral("Firearms"));
        if (firearms)
            for (const auto& firearm : *firearms)
                if (firearm)
                    self->AddRow(firearm->name, firearm->ID());
        emit self->entriesChanged();
    });
    return true;
}

void DebugOptionsController::CopyToClipboard(int row)
{
    // The index comes from QML and may be out of range; such a call leaves both the clipboard and
    // the rows alone.
    if (row < 0 || row >= rows_.size())
        return;
    // The clipboard must take the value before the next line overwrites it with the confirmation
    // text, which stays until TryOperation rebuilds the rows.
    Runtime::Current().GetDevice().GetClipboard().SetText(rows_[row].value);
    rows_[row].value = Localisation::Text("DEV.COPIED");
    emit entriesChanged();
}

void DebugOptionsController::Told(const char* setting, bool value)
{
    // The signal goes out even without a toast, so bound switches always refresh. With the default
    // format, "hasMigrated" and true give "hasMigrated is now TRUE".
    emit switchesChanged();
    if (toast)
        toast->ShowToastWithFormat(Localisation::Format(
            toastFormat, {QLatin1String(setting), value ? QStringLiteral("TRUE") : QStringLiteral("FALSE")}));
}

bool DebugOptionsController::ForceEnableMultitarget() const
{
    return DataManager::Instance()->forceEnableMultitarget;
}

bool DebugOptionsController::ForceKeepTargetsVisible() const
{
    return DataManager::Instance()->forceKeepTargetsVisible;
}

bool DebugOptionsController::DoneWithSetup() const
{
    // With no profile at hand the switch reads as off, as it also does in HasMigrated.
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    return profile && profile->doneWithSetup;
}

bool DebugOptionsController::HasMigrated() const
{
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    return profile && profile->hasMigrated;
}

void DebugOptionsController::ToggleForceMultitarget()
{
    auto* hub = DataManager::Instance();
    // The flag is a field of the hub itself, so unlike the profile's flags it needs no profile and
    // no WriteChanges here.
    hub->forceEnableMultitarget = !hub->forceEnableMultitarget;
    Told("forceEnableMultitarget", hub->forceEnableMultitarget);
}

void DebugOptionsController::ToggleForceKeepTargetsVisible()
{
    auto* hub = DataManager::Instance();
    hub->forceKeepTargetsVisible = !hub->forceKeepTargetsVisible;
    Told("forceKeepTargetsVisible", hub->forceKeepTargetsVisible);
}

// The member pointer lets one routine serve several flags: given &UserProfile::doneWithSetup, it
// inverts that field of the hub's profile, writes the change and reports the new value under the
// given name. Without a profile nothing changes and no toast appears.
void DebugOptionsController::FlipProfile(bool UserProfile::*flag, const char* setting)
{
    auto* hub = DataManager::Instance();
    const auto profile = hub->UserData->Value();
    if (!profile)
        return;
    (*profile).*flag = !((*profile).*flag);
    hub->UserData->WriteChanges();
    Told(setting, (*profile).*flag);
}

void DebugOptionsController::ToggleDoneWithSetup()
{
    FlipProfile(&UserProfile::doneWithSetup, "doneWithSetup");
}

void DebugOptionsController::ToggleHasMigrated()
{
    FlipProfile(&UserProfile::hasMigrated, "hasMigrated");
}

QVariantList DebugOptionsController::Languages() const
{
    QVariantList list;
    const Localisation& text = Runtime::Current().Text();
    for (const QString& code : text.Languages())
        list << QVariantMap{{"code", code}, {"name", text.NativeName(code)}};
    return list;
}

void DebugOptionsController::SetLanguage(const QString& language)
{
    // A false result means the language was not accepted; it is logged and no signal is raised
    // here.
    if (!Runtime::Current().Text().SetLanguage(language))
        qCritical().noquote() << language + QStringLiteral(" doesn't exist!");
}

void DebugOptionsController::SyncFacebookData()
{
    auto* facebook = ServiceIfAny<FacebookManager>();
    auto* hub = DataManager::Instance();
    const auto profile = hub->UserData->Value();
    if (!profile)
        return;
    // Without the Facebook service or a token this clears the stored ID, so syncing while logged
    // out removes the link from the profile.
    profile->facebookID = facebook && facebook->token ? std::optional<QString>(facebook->token->userId) : std::nullopt;
    hub->UserData->WriteChanges();
}

void DebugOptionsController::GetFacebookFriends()
{
    auto* facebook = ServiceIfAny<FacebookManager>();
    if (!facebook)
        return;
    // Both requests go out at once and neither waits for the other, so the two log lines may come
    // in either order. A missing answer is logged as "none".
    facebook->GetUserID([](const std::optional<QString>& id) {
        qInfo().noquote() << QStringLiteral("Facebook user: ") + id.value_or(QStringLiteral("none"));
    });
    facebook->GetFriendIDs([](const std::optional<QStringList>& ids) {
        qInfo().noquote() << QStringLiteral("Facebook friends: ") +
                                 (ids ? ids->join(QStringLiteral(", ")) : QStringLiteral("none"));
    });
}

void GunGenerator::GenerateGuns()
{
    auto* hub = DataManager::Instance();
    auto list = hub->Firearms->Value();
    if (!list)
        return;
    // Nothing checks for earlier samples: starting from an empty list, two calls leave four
    // firearms. Both are added before the single write.
    list->push_back(Firearm::New(QStringLiteral("My First Gun")));
    list->push_back(Firearm::New(QStringLiteral("My Second Gun")));
    hub->Firearms->WriteChanges();
}

void DeleteAllPreferences::DeleteAll()
{
    qWarning().noquote() << QStringLiteral("Deleting all local preferences; you may want to sign out.");
    // Nothing here signs the user out, which is why the warning mentions it.
    Runtime::Current().Preferences().DeleteAll();
}
