#pragma once

#include "accounts/auth/LoginManager.h"
#include "platform/runtime/Component.h"
#include "ui/popups/ConfirmationPopupController.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The small controls of the account screens. Each holds only its configuration: the account
// operations are LoginManager's, the screen changes UIManager's and the overlay OverlayManager's.

// Signs in with the e-mail address and password as typed.
class LoginButton : public Component {
    Q_OBJECT
    Q_PROPERTY(QString email MEMBER email NOTIFY inputChanged)
    Q_PROPERTY(QString password MEMBER password NOTIFY inputChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY inputChanged)
    Q_PROPERTY(ConfirmationPopupController* badCredentialsPopup MEMBER badCredentialsPopup)
    Q_PROPERTY(QVariantMap badCredentialsPopupConf MEMBER badCredentialsPopupConf)
    QML_ELEMENT

public:
    using Component::Component;
    QString email, password;
    ConfirmationPopupController* badCredentialsPopup = nullptr;
    QVariantMap badCredentialsPopupConf;

    // White space counts: a password of one space is a password.
    bool Interactable() const { return !email.isEmpty() && !password.isEmpty(); }
    Q_INVOKABLE void HandleClick();

signals:
    void inputChanged();
};

// Sends a password-reset link to a well-formed address, and says that it was sent.
class PasswordResetButton : public Component {
    Q_OBJECT
    Q_PROPERTY(QString email MEMBER email NOTIFY emailChanged)
    Q_PROPERTY(bool interactable READ VerifyEmailAddressFormat NOTIFY emailChanged)
    Q_PROPERTY(ConfirmationPopupController* linkSentPopup MEMBER linkSentPopup)
    Q_PROPERTY(QVariantMap linkSentPopupConf MEMBER linkSentPopupConf)
    QML_ELEMENT

public:
    using Component::Component;
    QString email;
    ConfirmationPopupController* linkSentPopup = nullptr;
    QVariantMap linkSentPopupConf;

    bool VerifyEmailAddressFormat() const;
    Q_INVOKABLE void HandleClick();

signals:
    void emailChanged();
    void successful();
};

// Signs in with Google, Facebook or Apple; shown only where the installation has the provider's settings.
class SocialSignUpButton : public Component {
    Q_OBJECT
    Q_PROPERTY(LoginManager::ExternalCredentialType loginType MEMBER loginType NOTIFY loginTypeChanged)
    Q_PROPERTY(bool available READ Available NOTIFY loginTypeChanged)
    QML_ELEMENT

public:
    using Component::Component;
    LoginManager::ExternalCredentialType loginType = LoginManager::ExternalCredentialType::GOOGLE;

    bool Available() const;
    Q_INVOKABLE void DoSignIn();

signals:
    void loginTypeChanged();
};

// Shows or masks the password of a field.
class ToggleShowPassword : public Component {
    Q_OBJECT
    Q_PROPERTY(QString showText MEMBER showText)
    Q_PROPERTY(QString hideText MEMBER hideText)
    Q_PROPERTY(bool isShowing READ IsShowing NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    QML_ELEMENT

public:
    using Component::Component;
    QString showText, hideText;

    bool IsShowing() const { return isShowing_; }
    QString Label() const { return label_; }
    Q_INVOKABLE void ToggleShow();

signals:
    void changed();
    // The field should take the focus again, so that the keyboard stays on it.
    void selectField();

protected:
    void OnEnable() override;

private:
    bool isShowing_ = false;
    QString label_;
};

// Signs out and goes back to the sign-in screen.
class LogoutButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    Q_INVOKABLE void OnClick();
};

// Raises one of two signals each time it becomes active: whether the user is a guest.
class GuestConditional : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;

signals:
    void guest();
    void signedIn();

protected:
    void OnEnable() override;
};

// The user's name from their profile, "Guest" when it has none.
class GetUserName : public Component {
    Q_OBJECT
    Q_PROPERTY(QString userName READ UserName NOTIFY userNameChanged)
    QML_ELEMENT
public:
    using Component::Component;
    QString UserName() const { return name_; }

signals:
    void userNameChanged();

protected:
    void OnEnable() override;

private:
    void Show(const QString& name);
    QString name_;
};

// A button that once linked a Google account; it no longer links anything.
class GoogleLinkButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    Q_INVOKABLE void DoSignIn();
};

// An empty class that the Google sign-in once needed.
class GoogleManager {
public:
    GoogleManager() = default;
};
