/*
 * Small developer tools that read the hub, sign-in and device state and report through signals or
 * the log. Two of them guard their own order: the profile display restarts on each refresh and
 * switches itself off when done, and the migration stays unusable from the moment it starts until
 * its callback answers.
 */
#include "app/developer/TestComponents.h"

#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"
#include "platform/device/Device.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QPointer>
#include <QQuickItem>

QString UserTypeName(Constants::UserTypeValue type)
{
    // Any value other than Registered is named "Guest".
    return type == Constants::UserTypeValue::Registered ? QStringLiteral("Registered") : QStringLiteral("Guest");
}

void DatabaseTestingScript::Refresh()
{
    // Stopping first keeps an earlier Display that is still waiting from finishing beside the new
    // one. Enabling comes next, because a finished Display has switched the component off.
    StopAllRoutines();
    SetEnabled(true);
    if (IsActive())
        StartRoutine(Display());
}

Routine DatabaseTestingScript::Display()
{
    auto* hub = DataManager::Instance();
    co_await hub->UntilPersistentDataReady();
    const auto profile = hub->UserData->Value();
    // Without a profile the earlier values stay, and shown is still raised.
    if (profile) {
        name_ = profile->name;
        phone_ = profile->phoneNumber.value_or(QString());
        userID_ = profile->id.value_or(QString());
        type_ = UserTypeName(profile->userType);
    }
    emit shown();
    SetEnabled(false);
}

void TryMigration::OnEnable()
{
    forceMigration_ = false;
    SetUsable(true);
}

void TryMigration::SetUsable(bool usable)
{
    usable_ = usable;
    emit usableChanged();
}

void TryMigration::Migrate()
{
    // The usable flag also blocks a second press while a creation is running.
    if (!IsActive() || !usable_)
        return;
    // Creation binds the hub to the account it is given: with nobody signed in it would turn the
    // guest's own copies into an account of no one.
    auto* login = ServiceIfAny<LoginManager>();
    const auto user = login ? login->user() : std::nullopt;
    if (!user || user->IsNone()) {
        emit onFail(Localisation::Text("DEV.MIGRATE_NOBODY"));
        return;
    }
    NewUserData newUser(user->uid);
    newUser.name = user->displayName;
    newUser.phoneNumber = user->phoneNumber;
    // Must come before CreateNewUser, so that the callback's SetUsable(true) has the last word
    // even if it answers at once.
    SetUsable(false);
    QPointer<TryMigration> self(this);
    DataManager::Instance()->CreateNewUser(
        newUser,
        [self](const std::optional<QString>& error) {
            if (!self)
                return;
            self->SetUsable(true);
            if (!error) {
                emit self->onSuccess();
                return;
            }
            // Passed on at the next call, so the first try after enabling is unforced and one
            // after a failure is forced. It stays set until OnEnable clears it.
            self->forceMigration_ = true;
            emit self->usableChanged();
            emit self->onFail(*error);
        },
        forceMigration_);
}

// Once this destructor has finished, virtual calls no longer reach this class's overrides, so a
// base destructor could not produce these traces.
DebugActive::~DebugActive()
{
    // Destroyed while active, it stops being active first.
    if (IsActive())
        Trace("OnDisable");
    Trace("OnDestroy");
}

void DebugActive::Trace(const char* moment) const
{
    // The item's name is preferred, then the component's own. The pointer is logged too, which
    // tells apart objects with equal or empty names.
    const QObject* traced = Item() ? static_cast<const QObject*>(Item()) : this;
    const QString name = traced->objectName().isEmpty() ? objectName() : traced->objectName();
    qWarning().noquote() << QLatin1String(moment) + QStringLiteral(": ") + name << traced;
}

void TestSessionPostButton::Configure(std::shared_ptr<UserSession> session)
{
    session_ = std::move(session);
    qInfo().noquote() << QStringLiteral("Recieved ") + SessionID();
    emit configured();
}

bool TestSessionPostButton::ConfigureWithLatest()
{
    const auto sessions = DataManager::Instance()->Sessions->Value();
    std::shared_ptr<UserSession> latest;
    if (sessions)
        for (const auto& session : *sessions)
            if (session && (!latest || session->lastRun > latest->lastRun))
                latest = session;
    if (!latest)
        return false;
    Configure(latest);
    return true;
}

QString TestSessionPostButton::SessionID() const
{
    return session_ ? session_->ID() : QString();
}

void TimeoutCheck::Update(double)
{
    qInfo().noquote()
        << QStringLiteral("Sleep timeout: %1").arg(Runtime::Current().GetDevice().GetSleepTimeout().Value());
}
