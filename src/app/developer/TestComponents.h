#pragma once

#include "data/records/Constants.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Services.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct UserSession;

// The service of that type, or none when this run was not given it (a test without Facebook).
template <typename T>
T* ServiceIfAny()
{
    return Runtime::Current().Services().HasTemplate(SingletonComponent<T>::Name()) ? SingletonComponent<T>::Instance()
                                                                                    : nullptr;
}

// "Registered" or "Guest", as the developer's lists name a profile's kind.
QString UserTypeName(Constants::UserTypeValue type);

// Who the hub's profile says the user is, read once the user's data has arrived. Shown once per
// refresh: it then switches itself off until the next.
class DatabaseTestingScript : public Component {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name NOTIFY shown)
    Q_PROPERTY(QString phone READ Phone NOTIFY shown)
    Q_PROPERTY(QString userID READ UserID NOTIFY shown)
    Q_PROPERTY(QString type READ Type NOTIFY shown)
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void Refresh();

    QString Name() const { return name_; }
    QString Phone() const { return phone_; }
    QString UserID() const { return userID_; }
    QString Type() const { return type_; }

signals:
    void shown();

protected:
    void Start() override { Refresh(); }

private:
    Routine Display();

    QString name_, phone_, userID_, type_;
};

// Tries the account creation of a finished sign-up again for the signed-in user. After a failure
// the next try forces the creation over whatever is stored.
class TryMigration : public Component {
    Q_OBJECT
    Q_PROPERTY(bool usable READ Usable NOTIFY usableChanged)
    Q_PROPERTY(bool forceMigration READ ForceMigration NOTIFY usableChanged)
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void Migrate();

    bool Usable() const { return usable_; }
    bool ForceMigration() const { return forceMigration_; }

signals:
    void onSuccess();
    void onFail(const QString& reason);
    void usableChanged();

protected:
    void OnEnable() override;

private:
    void SetUsable(bool usable);

    bool usable_ = false;
    bool forceMigration_ = false;
};

// Writes each moment of its item's life to the log as a warning, so that it stands out.
class DebugActive : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    ~DebugActive() override;

protected:
    void Awake() override { Trace("Awake"); }
    void Start() override { Trace("Start"); }
    void OnEnable() override { Trace("OnEnable"); }
    void OnDisable() override { Trace("OnDisable"); }

private:
    void Trace(const char* moment) const;
};

// The receiving end of a run handed over for a post: it keeps the run and says so in the log.
class TestSessionPostButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sessionID READ SessionID NOTIFY configured)
    QML_ELEMENT

public:
    using QObject::QObject;

    void Configure(std::shared_ptr<UserSession> session);
    // Hands over the user's most recently run session, if any.
    Q_INVOKABLE bool ConfigureWithLatest();

    const std::shared_ptr<UserSession>& Session() const { return session_; }
    QString SessionID() const;

signals:
    void configured();

private:
    std::shared_ptr<UserSession> session_;
};

// Writes the screen's sleep timeout to the log every frame while it is active.
class TimeoutCheck : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void OnEnable() override { SetReceivesUpdates(true); }
    void Update(double deltaTime) override;
};
