#pragma once

#include "data/records/RecordPointers.h"
#include "setup/compete/PlayerSelectionDropdown.h"
#include "ui/popups/ConfirmationPopupController.h"
#include "ui/widgets/FirearmDropdown.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

using TournamentTemplatePtr = std::shared_ptr<Compete::TournamentTemplate>;
Q_DECLARE_METATYPE(TournamentTemplatePtr)

// The opponent and the two players' firearms of one start, either chosen on the selection screen
// or in the match editor's compete rows.
class PlayerSettingsConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlayerSelectionDropdown* p2Profile MEMBER p2Profile)
    Q_PROPERTY(FirearmDropdown* p1Firearm MEMBER p1Firearm)
    Q_PROPERTY(FirearmDropdown* p2Firearm MEMBER p2Firearm)
    QML_ANONYMOUS

public:
    using QObject::QObject;
    QPointer<PlayerSelectionDropdown> p2Profile;
    QPointer<FirearmDropdown> p1Firearm;
    QPointer<FirearmDropdown> p2Firearm;

    bool Complete() const;
    // No opponent and no firearms, without a word to anyone listening.
    void Clear();
};

// Before a match or tournament: who plays against the user and with which firearms. It makes the
// run through the data hub only when the user starts, so backing out changes nothing, and opens
// the session screen of the template's target. A tournament whose matches are all gone is
// refused; matches since moved to another target are left out, and the user is told.
class PlayerSelectionController : public Component {
    Q_OBJECT
    Q_PROPERTY(QString singleTargetScene MEMBER singleTargetScene)
    Q_PROPERTY(QString multiCircleScene MEMBER multiCircleScene)
    Q_PROPERTY(QString multiHumanScene MEMBER multiHumanScene)
    Q_PROPERTY(PlayerSettingsConfig* earlySettings READ EarlySettings CONSTANT)
    Q_PROPERTY(PlayerSettingsConfig* normalSettings READ NormalSettings CONSTANT)
    Q_PROPERTY(ConfirmationPopupController* notice MEMBER notice)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(bool canStart READ CanStart NOTIFY canStartChanged)
    Q_PROPERTY(QString title READ Title NOTIFY shownChanged)
    Q_PROPERTY(QStringList matchNames READ MatchNames NOTIFY shownChanged)
    Q_PROPERTY(QString leftOutNotice READ LeftOutNotice NOTIFY shownChanged)
    QML_ELEMENT

public:
    explicit PlayerSelectionController(QObject* parent = nullptr);

    QString singleTargetScene = QStringLiteral("Compete-Standard");
    QString multiCircleScene = QStringLiteral("Training-Multi-Circle");
    QString multiHumanScene = QStringLiteral("Training-Multi-Humanoid");
    QPointer<ConfirmationPopupController> notice;
    // How a session screen is opened: the screen manager, unless a test looks on.
    std::function<void(const QString& scene, std::function<void()> loaded)> openScene;

    PlayerSettingsConfig* EarlySettings() const { return early_; }
    PlayerSettingsConfig* NormalSettings() const { return normal_; }

    void Activate(const UserSessionPtr& match);
    void Activate(const TournamentTemplatePtr& tournament);
    // The details popups and the editor hand their template over as an opaque value.
    Q_INVOKABLE void activateMatch(const QVariant& match);
    Q_INVOKABLE void activateTournament(const QVariant& tournament);
    Q_INVOKABLE void MoveToCalibration();
    void MoveToCalibration(PlayerSettingsConfig& config);
    Q_INVOKABLE void Close();

    bool IsShown() const { return shown_; }
    bool CanStart() const { return normal_->Complete(); }
    QString Title() const;
    QStringList MatchNames() const { return matchNames_; }
    QString LeftOutNotice() const { return leftOut_; }
    UserSessionPtr Match() const { return match_; }
    TournamentTemplatePtr Tournament() const { return tournament_; }

signals:
    void shownChanged();
    void canStartChanged();

protected:
    void Awake() override;

private:
    // The tournament's match templates that can be played on its target.
    Json::List<UserSession> PlayableMatches(QStringList* leftOut) const;
    void Begin();
    void SetShown(bool shown);
    void Watch(PlayerSettingsConfig* config);

    PlayerSettingsConfig* early_;
    PlayerSettingsConfig* normal_;
    UserSessionPtr match_;
    TournamentTemplatePtr tournament_;
    QStringList matchNames_;
    QString leftOut_;
    bool shown_ = false;
    bool starting_ = false; // a double tap starts one run
};
