#pragma once

#include "accounts/profile/AccountForm.h"
#include "accounts/profile/GunRowController.h"
#include "accounts/profile/ProgressController.h"
#include "data/records/UserSession.h"
#include "platform/runtime/Component.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/StringPopupController.h"
#include "ui/widgets/DropdownControl.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The Profile tab: who the shooter is, the kits owned, the distance unit, the weekly progress and
// the firearms on the first page; the tutorials; the settings with privacy, support and links.
// Everything shown follows the stored profile; each change is written at once.
class ProfileController : public Component {
    Q_OBJECT
    Q_PROPERTY(int page READ Page WRITE SetPage NOTIFY pageChanged)
    Q_PROPERTY(QString userName READ UserName NOTIFY profileChanged)
    Q_PROPERTY(QString email READ Email NOTIFY profileChanged)
    Q_PROPERTY(bool standardSystem READ StandardSystem NOTIFY profileChanged)
    Q_PROPERTY(bool proSystem READ ProSystem NOTIFY profileChanged)
    Q_PROPERTY(bool boardFeatures READ BoardFeatures NOTIFY profileChanged)
    Q_PROPERTY(QString currentUOMText READ CurrentUOMText NOTIFY profileChanged)
    Q_PROPERTY(bool guest READ Guest NOTIFY profileChanged)
    // A new list at each change, so that a view remakes its rows.
    Q_PROPERTY(QVariantList firearms READ FirearmObjects NOTIFY firearmsChanged)
    Q_PROPERTY(int firearmCount READ FirearmCount NOTIFY firearmsChanged)
    Q_PROPERTY(bool firearmsLoaded READ FirearmsLoaded NOTIFY firearmsChanged)
    Q_PROPERTY(DropdownControl* profileVisibilityDropdown READ ProfileVisibilityDropdown CONSTANT)
    Q_PROPERTY(DropdownControl* newPostVisibilityDropdown READ NewPostVisibilityDropdown CONSTANT)
    Q_PROPERTY(ProgressController* progress MEMBER progress)
    Q_PROPERTY(StringPopupController* stringPopup MEMBER stringPopup)
    Q_PROPERTY(BoolPopupController* boolPopup MEMBER boolPopup)
    Q_PROPERTY(AccountForm* passwordForm READ PasswordForm CONSTANT)
    Q_PROPERTY(AccountForm* emailForm READ EmailForm CONSTANT)
    // The password and e-mail changes are for accounts that sign in with them.
    Q_PROPERTY(bool emailLinked READ EmailLinked NOTIFY profileChanged)
    Q_PROPERTY(bool migrationShown READ MigrationShown NOTIFY profileChanged)
    Q_PROPERTY(QString phoneNumber READ PhoneNumber NOTIFY profileChanged)
    Q_PROPERTY(bool supportShown READ SupportShown CONSTANT)
    Q_PROPERTY(bool privacyShown READ PrivacyShown CONSTANT)
    Q_PROPERTY(bool licenceShown READ LicenceShown CONSTANT)
    Q_PROPERTY(bool inviteShown READ InviteShown CONSTANT)
    Q_PROPERTY(QString storeUrl READ StoreUrl CONSTANT)
    // The developer tools are reached from the settings of a developer build only.
    Q_PROPERTY(bool debugScreenShown READ DebugScreenShown CONSTANT)
    QML_ELEMENT

public:
    enum Pages { ProfilePage = 0, TutorialPage = 1, SettingsPage = 2 };
    Q_ENUM(Pages)

    explicit ProfileController(QObject* parent = nullptr);

    QPointer<ProgressController> progress;
    QPointer<StringPopupController> stringPopup;
    QPointer<BoolPopupController> boolPopup;
    // Terms of the popups.
    QString titleText = QStringLiteral("PROFILE.ADD_FIREARM_TITLE");
    QString placeholderText = QStringLiteral("PROFILE.ADD_FIREARM_PLACEHOLDER");
    QString buttonText = QStringLiteral("PROFILE.ADD_FIREARM_BUTTON");
    QString deleteTitle = QStringLiteral("PROFILE.DELETE_FIREARM_TITLE");
    QString deleteUnrefGunWarning = QStringLiteral("PROFILE.DELETE_FIREARM_UNUSED");
    QString deleteRefGunWarning = QStringLiteral("PROFILE.DELETE_FIREARM_USED");
    QString deleteConfirm = QStringLiteral("PROFILE.DELETE_FIREARM_CONFIRM");
    QString deleteCancel = QStringLiteral("COMMON.CANCEL");
    QStringList visibilityOptions{QStringLiteral("PROFILE.VISIBILITY_PUBLIC"),
                                  QStringLiteral("PROFILE.VISIBILITY_FRIENDS"),
                                  QStringLiteral("PROFILE.VISIBILITY_PRIVATE")};
    // Opens an address outside the app; a test records them instead.
    std::function<bool(const QUrl&)> openUrl;

    static QString JumpToTutorialKey() { return QStringLiteral("Profile.JumpToTutorial"); }
    static void SetJumpToTutorialFlag(bool jump);
    static bool GetJumpToTutorialFlag();

    Q_INVOKABLE void ResetToProfileTab();
    Q_INVOKABLE void ChangeUOM();
    Q_INVOKABLE void HasQuorvalenSingle(bool on);
    Q_INVOKABLE void HasQuorvalenMulti(bool on);
    void HandleProfileVisibilityChanged(int index);
    void HandleNewPostVisibilityChanged(int index);

    Q_INVOKABLE void ShowAddFireArmPopup();
    void AddFirearm(const QString& name);
    void PromptFirearmRemoval(GunRowController* row);
    void RemoveFirearm(GunRowController* row, const std::shared_ptr<Firearm>& firearm,
                       const Json::List<UserSession>& linked);

    // The account forms of the settings (ProfileAccount.cpp).
    Q_INVOKABLE void ValidateNewPassword(const QString& current, const QString& next, const QString& confirmation);
    Q_INVOKABLE void ChangePassword(const QString& current, const QString& next);
    Q_INVOKABLE void ValidateEmail(const QString& password, const QString& email);
    Q_INVOKABLE void ChangeEmail(const QString& password, const QString& email);
    Q_INVOKABLE void OpenChangePhoneNumber();
    Q_INVOKABLE void OpenMigration();
    Q_INVOKABLE void GoToDebugScreen();
    bool DebugScreenShown() const;
    AccountForm* PasswordForm() const { return passwordForm_; }
    AccountForm* EmailForm() const { return emailForm_; }
    bool EmailLinked() const;
    bool MigrationShown() const;
    QString PhoneNumber() const;

    // A guest who agrees leaves guest mode for the sign-up; the guest's data stays on the phone
    // for the sign-up to carry over.
    Q_INVOKABLE void StartGuestUpgrade();
    Q_INVOKABLE void EmailSupportTeam();
    Q_INVOKABLE void OpenPrivacyPolicy();
    Q_INVOKABLE void OpenEULA();
    // Only web and mail addresses leave the app.
    Q_INVOKABLE bool OpenBrowser(const QString& link);
    // The support mail's address, with its subject and body encoded.
    static QUrl SupportMail(const QString& address, const QString& id);

    int Page() const { return page_; }
    void SetPage(int page);
    QString UserName() const { return userName_; }
    QString Email() const { return email_; }
    bool StandardSystem() const;
    bool ProSystem() const;
    bool BoardFeatures() const;
    QString CurrentUOMText() const;
    bool Guest() const;
    QVariantList FirearmObjects() const;
    int FirearmCount() const { return int(rows_.size()); }
    bool FirearmsLoaded() const { return firearmsLoaded_; }
    const QList<GunRowController*>& Rows() const { return rows_; }
    DropdownControl* ProfileVisibilityDropdown() const { return profileVisibility_; }
    DropdownControl* NewPostVisibilityDropdown() const { return postVisibility_; }
    bool SupportShown() const;
    bool PrivacyShown() const;
    bool LicenceShown() const;
    bool InviteShown() const;
    QString StoreUrl() const;

signals:
    void pageChanged();
    void profileChanged();
    void firearmsChanged();
    void onJumpToTutorials();
    void onPasswordChanged();
    void onEmailChanged();
    // The profile page opens at its top.
    void scrollToTop();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshProfile();
    void BuildRows(const Json::List<Firearm>& firearms);
    void RenumberRows();
    bool SetKit(bool single, bool on);
    void WriteProfile();
    bool Open(const QUrl& url);
    QString Setting(const char* key) const;

    AccountForm* passwordForm_;
    AccountForm* emailForm_;
    DropdownControl* profileVisibility_;
    DropdownControl* postVisibility_;
    QList<GunRowController*> rows_;
    std::vector<QMetaObject::Connection> connections_;
    int profileListener_ = 0;
    int firearmsListener_ = 0;
    int configListener_ = 0;
    int page_ = ProfilePage;
    QString userName_, email_;
    bool firearmsLoaded_ = false;
    bool kitsChecked_ = false;
};
