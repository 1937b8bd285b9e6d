#include "accounts/auth/LoginManager.h"

#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
const QString kGuestKey = QStringLiteral("LoginManager/IsGuest");
}

LoginManager::LoginManager(Settings s, QObject* parent) : QObject(parent), settings(s)
{
    signedInAsGuest_ = GetGuestSignInState();
    WatchBackend();
}

void LoginManager::WatchBackend()
{
    FirebaseManager::Instance()->AddReadyListener(this, [this] { InitializeAuth(); });
}

LoginManager::~LoginManager() = default;

void LoginManager::InitializeAuth()
{
    if (ready_)
        return;
    // Accounts are kept by the hosted backend; on this phone only a guest is remembered.
    if (userId_)
        DataManager::Instance()->SetUserID(userId_);
    else if (signedInAsGuest_)
        DataManager::Instance()->SetUserID(std::nullopt);
    ready_ = true;
    emit readyChanged();
}

WaitUntil LoginManager::UntilReady() const
{
    QPointer<const LoginManager> self(this);
    return WaitUntil{[self] { return self && self->ready_; }};
}

void LoginManager::CheckNewUser(std::function<void(bool)> callback)
{
    if (!IsSignedIn()) {
        if (callback)
            callback(false);
        return;
    }
    DataManager::Instance()->UserData->AddOneTimeListener(this, [callback](const auto& profile) {
        if (callback)
            callback(!profile || !profile->doneWithSetup);
    });
}

bool LoginManager::SignInAsGuest()
{
    if (userId_ || signedInAsGuest_)
        return false;
    SetGuestSignInState(true);
    DataManager::RemakeInstance();
    // Until the frame ends the old hub still answers; it is the one that loads the guest copy.
    DataManager::Instance()->SetUserID(std::nullopt);
    DataManager::Instance()->UserData->LoadGuestData();
    return true;
}

void LoginManager::SignOut(bool informDataManager)
{
    Runtime::Current().Preferences().SetInt(QStringLiteral("newLoginWarning"), 1);
    userId_.reset();
    SetGuestSignInState(false);
    if (informDataManager)
        DataManager::Instance()->ClearAllData();
}

void LoginManager::SetGuestSignInState(bool signedIn)
{
    PreferenceStore& prefs = Runtime::Current().Preferences();
    if (signedIn)
        prefs.SetInt(kGuestKey, 1);
    else
        prefs.DeleteKey(kGuestKey);
    if (signedInAsGuest_ != signedIn) {
        signedInAsGuest_ = signedIn;
        emit accountChanged();
    }
}

bool LoginManager::GetGuestSignInState() const
{
    return Runtime::Current().Preferences().HasKey(kGuestKey);
}

bool LoginManager::CheckPassword(const QString& password, QString* reason) const
{
    if (password.size() < settings.minPasswordLength) {
        if (reason)
            *reason = QStringLiteral("Password too short");
        return false;
    }
    return true;
}

bool LoginManager::CheckEmail(const QString& email, QString* reason) const
{
    auto fail = [reason](const char* why) {
        if (reason)
            *reason = QString::fromLatin1(why);
        return false;
    };
    if (email.trimmed().isEmpty())
        return fail("Email empty");
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    if (at < 0)
        return fail("Invalid email");
    // The domain in its ASCII form, as a mail server would read it.
    const QByteArray domain = QUrl::toAce(email.mid(at + 1));
    if (domain.isEmpty())
        return fail("Invalid email");
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!pattern.match(email.left(at + 1) + QString::fromLatin1(domain)).hasMatch())
        return fail("Invalid email");
    return true;
}
