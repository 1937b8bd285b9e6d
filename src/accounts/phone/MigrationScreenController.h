#pragma once

#include "accounts/phone/PhoneCodeFlow.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/ConfirmationPopupController.h"

// The migration of an account of the older app, transient over the profile: a warning, the old
// number, the code sent to it, what was found, and the migration. The account that opened the
// screen stays signed in, so that the migration writes into it; once begun, every way out ends
// signed out on the sign-in screen.
class MigrationScreenController : public PhoneCodeFlow {
    Q_OBJECT
    Q_PROPERTY(BoolPopupController* boolPopup MEMBER boolPopup)
    Q_PROPERTY(ConfirmationPopupController* confirmationPopup MEMBER confirmationPopup)
    Q_PROPERTY(bool startedVerification READ StartedVerification NOTIFY pageChanged)
    // -1 until the legacy data has told.
    Q_PROPERTY(int templateCount READ TemplateCount NOTIFY countsChanged)
    Q_PROPERTY(int sessionCount READ SessionCount NOTIFY countsChanged)
    QML_ELEMENT

public:
    enum Pages { WarningPage = 0, PhonePage = 1, VerifyPage_ = 2, ConfirmationPage = 3 };
    Q_ENUM(Pages)

    explicit MigrationScreenController(QObject* parent = nullptr);

    QPointer<BoolPopupController> boolPopup;
    QPointer<ConfirmationPopupController> confirmationPopup;
    BoolPopupController::LocalizedConfig cancelPopupConfig{
        QStringLiteral("MIGRATION.CANCEL_TITLE"), QStringLiteral("MIGRATION.CANCEL_TEXT"),
        QStringLiteral("MIGRATION.CANCEL_YES"), QStringLiteral("MIGRATION.CANCEL_NO")};
    ConfirmationPopupController::LocalizedConfig migrationFailedPopupConfig{QStringLiteral("MIGRATION.FAILED_TITLE"),
                                                                            QStringLiteral("MIGRATION.FAILED_TEXT"),
                                                                            QStringLiteral("MIGRATION.SIGN_IN_AGAIN")};
    ConfirmationPopupController::LocalizedConfig migrationCompletePopupConfig{
        QStringLiteral("MIGRATION.DONE_TITLE"), QStringLiteral("MIGRATION.DONE_TEXT"),
        QStringLiteral("MIGRATION.SIGN_IN_AGAIN")};

    Q_INVOKABLE void StartMigration();
    Q_INVOKABLE void CompletePhoneVerification();
    Q_INVOKABLE void CompleteMigration();
    Q_INVOKABLE void CloseScreen();
    Q_INVOKABLE void ReturnToSignin();

    bool StartedVerification() const { return startedVerification_; }
    int TemplateCount() const { return templateCount_; }
    int SessionCount() const { return sessionCount_; }

signals:
    void countsChanged();

protected:
    int NumberPage() const override { return PhonePage; }
    int VerifyPage() const override { return VerifyPage_; }
    void OnDisable() override;

private:
    void ShowConfirmation();
    void StopListening();

    bool startedVerification_ = false;
    int templateCount_ = -1;
    int sessionCount_ = -1;
};
