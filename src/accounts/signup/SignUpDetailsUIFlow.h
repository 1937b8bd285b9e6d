#pragma once

#include "accounts/signup/WizardSteps.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class GunRowController;
class ProfilePictureUploadButton;

// The kit choice of the account details: one toggle per kit; at least one must be on.
class SystemSelect : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool standardToggle MEMBER standardToggle NOTIFY changed)
    Q_PROPERTY(bool proToggle MEMBER proToggle NOTIFY changed)
    QML_ELEMENT

public:
    using QObject::QObject;
    bool standardToggle = false;
    bool proToggle = false;

signals:
    void changed();
};

// The firearms of the account details: one row per firearm of the hub's list, a field that adds
// one, and the field's placeholder that names the next firearm's place ("third").
class SignUpFirearm : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(int firearmCount READ FirearmCount NOTIFY rowsChanged)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY rowsChanged)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY rowsChanged)
    QML_ELEMENT

public:
    using Component::Component;

    // The end of editing the new firearm's name: a name of one character is dropped.
    Q_INVOKABLE void AddFirearm(const QString& name);
    void DeleteFirearm(const QString& firearmID);

    QVariantList Rows() const;
    int FirearmCount() const { return int(rows_.size()); }
    bool Loaded() const { return loaded_; }
    QString Placeholder() const;
    // "first", "third": a place in words, in the current language.
    static QString OrdinalWord(int number);

signals:
    void rowsChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildRows();

    QList<GunRowController*> rows_;
    bool loaded_ = false;
    int listener_ = 0;
};

// The account details, after either sign-up: the kits, the firearms, a picture, follow
// suggestions and the tutorial offer. Its last step marks the account as set up and opens the
// first working screen. Steps that do not apply here are passed over both ways.
class SignUpDetailsUIFlow : public WizardSteps {
    Q_OBJECT
    Q_PROPERTY(SystemSelect* systemSelect MEMBER systemSelect)
    Q_PROPERTY(SignUpFirearm* firearmController MEMBER firearmController)
    Q_PROPERTY(ProfilePictureUploadButton* profilePictureButton MEMBER profilePictureButton)
    Q_PROPERTY(bool nextEnabled READ NextEnabled NOTIFY nextEnabledChanged)
    Q_PROPERTY(bool skipVisible READ SkipVisible NOTIFY nextEnabledChanged)
    Q_PROPERTY(bool previousVisible READ PreviousVisible NOTIFY stepChanged)
    Q_PROPERTY(QString landingScene MEMBER landingScene)
    Q_PROPERTY(QString showTutorialScene MEMBER showTutorialScene)
    Q_PROPERTY(QString skipTutorialScene MEMBER skipTutorialScene)
    QML_ELEMENT

public:
    enum Step { SystemSelectStep = 0, Firearm = 1, ProfilePicture = 2, Suggestions = 3, Tutorial = 4 };
    Q_ENUM(Step)

    explicit SignUpDetailsUIFlow(QObject* parent = nullptr);

    QPointer<SystemSelect> systemSelect;
    QPointer<SignUpFirearm> firearmController;
    QPointer<ProfilePictureUploadButton> profilePictureButton;
    QString landingScene = QStringLiteral("MenuInterface_LandingScreen");
    QString showTutorialScene = QStringLiteral("MenuInterface_Profile");
    QString skipTutorialScene = QStringLiteral("MenuInterface_TrainingTemplates");

    Q_INVOKABLE void TryNextStep();
    Q_INVOKABLE void SkipStep();
    Q_INVOKABLE void PreviousStep();
    Q_INVOKABLE void CallNexxtStep();
    Q_INVOKABLE void WriteProfile();
    Q_INVOKABLE bool IsSkipped(int step) const;

    bool NextEnabled() const;
    bool SkipVisible() const;
    bool PreviousVisible() const { return true; }

signals:
    void nextEnabledChanged();

protected:
    void Start() override;

private:
    void Finish(bool tutorial);

    bool finishing_ = false;
};
