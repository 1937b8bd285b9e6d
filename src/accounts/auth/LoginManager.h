#pragma once

#include "platform/runtime/Routine.h"
#include "platform/runtime/Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The one service that knows who uses the app: a signed-in account, a guest whose data stays on
// the phone, or nobody yet. It becomes ready once the backend has passed its start-up check, and
// it hands the user to the data hub.
class LoginManager : public QObject, public SingletonComponent<LoginManager> {
    Q_OBJECT
    Q_PROPERTY(bool ready READ IsReady NOTIFY readyChanged)
    Q_PROPERTY(bool signedIn READ IsSignedIn NOTIFY accountChanged)
    Q_PROPERTY(bool signedInAsGuest READ IsSignedInAsGuest NOTIFY accountChanged)
    QML_ELEMENT
    QML_SINGLETON
    QUORVALEN_QML_SERVICE(LoginManager)

public:
    struct Settings {
        int minPasswordLength = 8;
    };
    LoginManager(Settings settings, QObject* parent);
    ~LoginManager() override;

    const Settings settings;

    bool IsReady() const { return ready_; }
    WaitUntil UntilReady() const;
    // The signed-in account's id; none for a guest or nobody.
    std::optional<QString> UserId() const { return userId_; }
    bool IsSignedIn() const { return userId_.has_value() || signedInAsGuest_; }
    bool IsSignedInAsGuest() const { return signedInAsGuest_; }

    // Calls back true when the account (or the guest) still has to finish setting up.
    void CheckNewUser(std::function<void(bool)> callback);
    bool SignInAsGuest();
    Q_INVOKABLE void SignOut(bool informDataManager);

    bool CheckPassword(const QString& password, QString* reason = nullptr) const;
    bool CheckEmail(const QString& email, QString* reason = nullptr) const;

    // Registers the initialisation with the current readiness service (again after a retry).
    void WatchBackend();

    void SetGuestSignInState(bool signedIn);
    bool GetGuestSignInState() const;

signals:
    void readyChanged();
    void accountChanged();

private:
    void InitializeAuth();

    bool ready_ = false;
    bool signedInAsGuest_ = false;
    std::optional<QString> userId_;
};
