#pragma once

#include "accounts/signup/WizardSteps.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BoolPopupController;

// The name step after the first sign-in with Google, Facebook or Apple: the account exists
// already; the name (and a guest's data, if the user agrees) goes into it before the account
// details open.
class SignUpProcessUIFlow_Social : public WizardSteps {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY inputChanged)
    Q_PROPERTY(int minNameLength MEMBER minNameLength CONSTANT)
    Q_PROPERTY(int maxNameLength MEMBER maxNameLength CONSTANT)
    Q_PROPERTY(bool nextEnabled READ NextEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool ready READ IsReady NOTIFY readyChanged)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY inputChanged)
    Q_PROPERTY(BoolPopupController* boolPopup MEMBER boolPopup)
    Q_PROPERTY(QString nextScene MEMBER nextScene)
    Q_PROPERTY(QString previousScene MEMBER previousScene)
    QML_ELEMENT

public:
    explicit SignUpProcessUIFlow_Social(QObject* parent = nullptr);

    QPointer<BoolPopupController> boolPopup;
    int minNameLength = 3;
    int maxNameLength = 32;
    QString nextScene = QStringLiteral("MenuInterface_SignUpProcess_AccountDetails");
    QString previousScene = QStringLiteral("MenuInterface_LandingScreen");

    QString Name() const { return name_; }
    // The name as typed, spaces counted, goes into the profile; an invalid one leaves it empty.
    void SetName(const QString& name);
    bool NextEnabled() const;
    bool IsReady() const { return ready_; }
    QString ErrorText() const { return errorText_; }

    Q_INVOKABLE void TryNextStep();
    Q_INVOKABLE void PreviousStep();
    Q_INVOKABLE void BeginGuestConversion();
    Q_INVOKABLE void SkipGuestConversion();
    Q_INVOKABLE void WriteProfile();

signals:
    void inputChanged();
    void readyChanged();

protected:
    void Start() override;

private:
    Routine Prepare();
    Routine Convert();
    Routine Finish();

    QString name_;
    QString errorText_;
    bool ready_ = false;
    bool working_ = false;
};
