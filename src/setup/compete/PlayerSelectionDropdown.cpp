/*
 * Keeps the dropdown's options in step with the profile's players and turns the chosen index back
 * into a player. The profile arrives through a listener held from OnEnable to OnDisable, and
 * HandleProfile rebuilds the options from it. This relies on option and player sharing an index,
 * apart from the first and last options. AddPlayer only changes and writes the profile; the
 * delivery that follows rebuilds the list.
 */
#include "setup/compete/PlayerSelectionDropdown.h"

#include "data/hub/DataManager.h"
#include "ui/widgets/PopupTerms.h"

PlayerSelectionDropdown::PlayerSelectionDropdown(QObject* parent)
    : Component(parent),
      dropdown_(new DropdownControl(this))
{
    connect(dropdown_, &DropdownControl::valueChanged, this, &PlayerSelectionDropdown::HandleValueChanged);
}

void PlayerSelectionDropdown::OnEnable()
{
    listener_ = DataManager::Instance()->UserData->AddListener(
        this, [this](const std::shared_ptr<UserProfile>& profile) { HandleProfile(profile); });
}

void PlayerSelectionDropdown::OnDisable()
{
    if (listener_)
        DataManager::Instance()->UserData->RemoveListener(listener_);
    // Zero stands for no listener, so a second OnDisable removes nothing.
    listener_ = 0;
}

QString PlayerSelectionDropdown::SelectedName() const
{
    return selectedPlayer_ ? selectedPlayer_->name.value_or(QString()) : QString();
}

void PlayerSelectionDropdown::HandleProfile(const std::shared_ptr<UserProfile>& profile)
{
    profile_ = profile;
    if (!profile_)
        return;
    if (profile_->players.empty()) {
        // The user's own entry comes first in every list of players.
        profile_->players.push_back(Compete::PlayerData::Registered(*profile_));
        DataManager::Instance()->UserData->WriteChanges(); // delivers the profile here again
        return;
    }
    RebuildOptions();
}

void PlayerSelectionDropdown::RebuildOptions()
{
    // With the user, A and B in the profile, the options are no opponent, A, B and add, at 0 to 3.
    // A null player still gets an empty option, since skipping it would shift the indices after
    // it.
    QStringList options;
    for (const auto& player : profile_->players)
        options.append(player ? player->name.value_or(QString()) : QString());
    // HandleProfile calls this only with at least one player, so index 0 exists.
    options[0] = Localisation::Text(nullString);
    options.append(Localisation::Text(addString));
    dropdown_->ClearOptions();
    dropdown_->AddOptions(options);
    dropdown_->SetFirstOptionColor(nullStringColor);
    // Found again by id, so a rebuild keeps the choice; the value handler selects it anew.
    const PlayerDataPtr chosen = selectedPlayer_;
    // This can run HandleValueChanged and clear selectedPlayer_, hence the copy in chosen.
    dropdown_->SetValue(NullIndex());
    if (chosen)
        for (size_t i = 1; i < profile_->players.size() && dropdown_->CurrentIndex() == NullIndex(); ++i)
            if (profile_->players[i] && profile_->players[i]->ID() == chosen->ID())
                dropdown_->SetValue(int(i));
    // Reached with a player still selected when they are no longer in the profile and the handler
    // has not dropped them.
    if (dropdown_->CurrentIndex() == NullIndex() && selectedPlayer_) {
        selectedPlayer_ = nullptr;
        emit selectionChanged();
    }
}

void PlayerSelectionDropdown::HandleValueChanged(int index)
{
    if (!profile_)
        return;
    if (index == NullIndex()) {
        SetSelectedPlayer(nullptr);
        return;
    }
    if (index != AddIndex()) {
        SetSelectedPlayer(size_t(index) < profile_->players.size() ? profile_->players[size_t(index)] : nullptr);
        return;
    }
    // The add option is never left selected: the row returns to no opponent before the prompt
    // opens, so a cancelled prompt leaves it there.
    SetSelectedPlayer(nullptr);
    dropdown_->SetValue(NullIndex());
    if (!stringPopup)
        return;
    QPointer<PlayerSelectionDropdown> self(this);
    stringPopup->Activate(
        stringPopupConfig,
        [self](const QString& name) {
            if (self)
                self->AddPlayer(name);
        },
        QString(), false);
}

void PlayerSelectionDropdown::AddPlayer(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!profile_ || trimmed.isEmpty())
        return;
    auto player = Compete::PlayerData::Local(trimmed);
    // Chosen before the write, so that the rebuild the write causes selects its new option.
    selectedPlayer_ = player;
    profile_->players.push_back(player);
    DataManager::Instance()->UserData->WriteChanges();
}

void PlayerSelectionDropdown::SetSelectedPlayer(const PlayerDataPtr& player)
{
    // selectedPlayer_ already holds the new player when playerDeselected goes out, so the old one
    // travels as the argument. Choosing the same player again emits all the signals again.
    const PlayerDataPtr previous = selectedPlayer_;
    selectedPlayer_ = player;
    if (previous) {
        qInfo().noquote() << QStringLiteral("Old player is ") + previous->name.value_or(QString());
        emit playerDeselected(previous);
    }
    if (player) {
        qInfo().noquote() << QStringLiteral("New player is ") + player->name.value_or(QString());
        emit playerSelected(player);
    }
    emit selectionChanged();
}

void PlayerSelectionDropdown::Clear()
{
    // Bypasses HandleValueChanged, so playerDeselected is not emitted; selectionChanged is, if a
    // player was selected, to keep hasSelection and selectedName current.
    dropdown_->SetValueWithoutNotify(NullIndex());
    if (selectedPlayer_) {
        selectedPlayer_ = nullptr;
        emit selectionChanged();
    }
}

QVariantMap PlayerSelectionDropdown::StringPopupConfig() const
{
    return PopupTermsToMap(stringPopupConfig);
}

void PlayerSelectionDropdown::SetStringPopupConfig(const QVariantMap& config)
{
    stringPopupConfig = PopupTermsFromMap(config);
}
