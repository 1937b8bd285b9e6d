#pragma once

#include "data/records/Compete.h"
#include "platform/runtime/Component.h"
#include "ui/popups/StringPopupController.h"
#include "ui/widgets/DropdownControl.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

using PlayerDataPtr = std::shared_ptr<Compete::PlayerData>;
Q_DECLARE_METATYPE(PlayerDataPtr)

// The opponent chooser over the profile's players. Option 0 means no opponent and stands where
// the user's own entry would be, so the user is never their own opponent; the players follow in
// profile order; the last option adds a local player by name. Names are plain text, and two
// players of one name stay two options, told apart by their place.
class PlayerSelectionDropdown : public Component {
    Q_OBJECT
    Q_PROPERTY(DropdownControl* playerDropdown READ Dropdown CONSTANT)
    Q_PROPERTY(QString nullString MEMBER nullString)
    Q_PROPERTY(QString addString MEMBER addString)
    Q_PROPERTY(QColor nullStringColor MEMBER nullStringColor)
    Q_PROPERTY(StringPopupController* stringPopup MEMBER stringPopup)
    // The name prompt's terms: {title, placeholder, confirm}.
    Q_PROPERTY(QVariantMap stringPopupConfig READ StringPopupConfig WRITE SetStringPopupConfig)
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ SelectedName NOTIFY selectionChanged)
    QML_ELEMENT

public:
    explicit PlayerSelectionDropdown(QObject* parent = nullptr);

    QString nullString = QStringLiteral("COMPETE.NO_OPPONENT");
    QString addString = QStringLiteral("COMPETE.ADD_PLAYER");
    QColor nullStringColor = Qt::white;
    QPointer<StringPopupController> stringPopup;
    StringPopupController::LocalizedConfig stringPopupConfig{QStringLiteral("COMPETE.ADD_PLAYER_TITLE"),
                                                             QStringLiteral("COMPETE.ADD_PLAYER_PLACEHOLDER"),
                                                             QStringLiteral("WIDGET.ADD")};

    DropdownControl* Dropdown() const { return dropdown_; }
    PlayerDataPtr SelectedPlayer() const { return selectedPlayer_; }
    bool HasSelection() const { return selectedPlayer_ != nullptr; }
    QString SelectedName() const;
    int NullIndex() const { return 0; }
    int AddIndex() const { return dropdown_->Count() - 1; }

    void HandleProfile(const std::shared_ptr<UserProfile>& profile);
    // The name typed into the prompt: a new local player, stored and selected.
    Q_INVOKABLE void AddPlayer(const QString& name);
    // Back to no opponent, silently.
    Q_INVOKABLE void Clear();

    QVariantMap StringPopupConfig() const;
    void SetStringPopupConfig(const QVariantMap& config);

signals:
    void playerSelected(PlayerDataPtr player);
    void playerDeselected(PlayerDataPtr player);
    void selectionChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildOptions();
    void HandleValueChanged(int index);
    void SetSelectedPlayer(const PlayerDataPtr& player);

    DropdownControl* dropdown_;
    std::shared_ptr<UserProfile> profile_;
    PlayerDataPtr selectedPlayer_;
    int listener_ = 0;
};
