/*
 * Collects the opponent and firearms for a match or tournament, creates the run and opens its
 * session screen. Activate stores the template and calls Begin, which either starts at once with
 * the early settings or clears the normal ones and shows the selection. Both ways meet in
 * MoveToCalibration, which takes the template from match_ or tournament_; Activate sets one and
 * nulls the other.
 */
#include "setup/compete/PlayerSelectionController.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"

#include <QQuickItem>

// A dropdown that is not assigned counts as a choice not made.
bool PlayerSettingsConfig::Complete() const
{
    return p2Profile && p2Profile->HasSelection() && p1Firearm && p1Firearm->Value() && p2Firearm && p2Firearm->Value();
}

// The firearms are reset without a signal, but the opponent dropdown still emits selectionChanged
// if it had a selection.
void PlayerSettingsConfig::Clear()
{
    if (p2Profile)
        p2Profile->Clear();
    for (FirearmDropdown* firearm : {p1Firearm.data(), p2Firearm.data()})
        if (firearm)
            firearm->SetValueWithoutNotify(nullptr);
}

PlayerSelectionController::PlayerSelectionController(QObject* parent)
    : Component(parent),
      early_(new PlayerSettingsConfig(this)),
      normal_(new PlayerSettingsConfig(this))
{
    openScene = [](const QString& scene, std::function<void()> loaded) {
        UIManager::Instance()->LoadUIScreen(scene, std::move(loaded), false);
    };
}

void PlayerSelectionController::Awake()
{
    if (Item())
        Item()->setVisible(false);
    Watch(normal_);
}

// Called from Awake and again from Begin, so that dropdowns assigned in between are connected too.
// Qt::UniqueConnection keeps the repeated call from doubling the connections already there.
void PlayerSelectionController::Watch(PlayerSettingsConfig* config)
{
    // The start button follows the three choices.
    if (config->p2Profile)
        connect(config->p2Profile, &PlayerSelectionDropdown::selectionChanged, this,
                &PlayerSelectionController::canStartChanged, Qt::UniqueConnection);
    for (FirearmDropdown* firearm : {config->p1Firearm.data(), config->p2Firearm.data()})
        if (firearm)
            connect(firearm, &FirearmDropdown::selectionChanged, this, &PlayerSelectionController::canStartChanged,
                    Qt::UniqueConnection);
}

void PlayerSelectionController::SetShown(bool shown)
{
    if (Item())
        Item()->setVisible(shown);
    if (shown_ != shown) {
        shown_ = shown;
        emit shownChanged();
    }
}

QString PlayerSelectionController::Title() const
{
    if (match_)
        return match_->name;
    if (tournament_)
        return tournament_->name.value_or(QString());
    return QString();
}

void PlayerSelectionController::activateMatch(const QVariant& match)
{
    Activate(match.value<UserSessionPtr>());
}

void PlayerSelectionController::activateTournament(const QVariant& tournament)
{
    Activate(tournament.value<TournamentTemplatePtr>());
}

void PlayerSelectionController::Activate(const UserSessionPtr& match)
{
    // The texts are set before Begin because title, matchNames and leftOutNotice all notify
    // through shownChanged, which SetShown emits.
    match_ = match;
    tournament_ = nullptr;
    matchNames_ = match ? QStringList{match->name} : QStringList();
    leftOut_.clear();
    Begin();
}

// Keeps the template order and filters by target. For a Single tournament with matches on Single,
// Multi1 and Single, the first and third are returned and the second's name goes to leftOut, which
// may be null when the names are not wanted.
Json::List<UserSession> PlayerSelectionController::PlayableMatches(QStringList* leftOut) const
{
    Json::List<UserSession> playable;
    if (!tournament_)
        return playable;
    for (const auto& match : tournament_->GetMatchTemplates()) {
        if (match->target == tournament_->target)
            playable.push_back(match);
        else if (leftOut)
            leftOut->append(match->name);
    }
    return playable;
}

void PlayerSelectionController::Activate(const TournamentTemplatePtr& tournament)
{
    match_ = nullptr;
    tournament_ = tournament;
    leftOut_.clear();
    matchNames_.clear();
    // A null tournament ends here, with the earlier match, names and notice already cleared.
    if (!tournament_)
        return;
    QStringList leftOut;
    for (const auto& match : PlayableMatches(&leftOut))
        matchNames_.append(match->name);
    if (matchNames_.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Tournament %1 has no match left to play").arg(tournament_->ID());
        if (notice)
            notice->Activate(nullptr, Localisation::Text("COMPETE.NO_MATCHES_TITLE"),
                             Localisation::Text("COMPETE.NO_MATCHES_MESSAGE"), Localisation::Text("COMMON.CONTINUE"));
        // Dropped so that no later start can find it; the selection screen is not shown.
        tournament_ = nullptr;
        return;
    }
    if (!leftOut.isEmpty())
        leftOut_ = Localisation::Format(Localisation::Text("COMPETE.LEFT_OUT"), {leftOut.join(QStringLiteral(", "))});
    Begin();
}

void PlayerSelectionController::Begin()
{
    // Each activation allows one new run. The flag is cleared before the early start below, which
    // would otherwise return at once after a previous run.
    starting_ = false;
    // Chosen already in the match editor: the run starts at once.
    if (early_->p2Profile && early_->p2Profile->HasSelection()) {
        // Only the opponent decides this path. Firearms not chosen in the editor are passed on as
        // null, whereas the selection screen demands both.
        MoveToCalibration(*early_);
        return;
    }
    Watch(normal_);
    normal_->Clear();
    SetShown(true);
    // Clearing the firearms raises no signal, so the start button is told here.
    emit canStartChanged();
}

void PlayerSelectionController::MoveToCalibration()
{
    if (!CanStart())
        return;
    MoveToCalibration(*normal_);
}

// Checks only the opponent and the profile, not Complete(), because the early settings may lack
// firearms.
void PlayerSelectionController::MoveToCalibration(PlayerSettingsConfig& config)
{
    if (starting_)
        return;
    auto* hub = DataManager::Instance();
    const auto profile = hub->UserData->Value();
    // The first player in the profile is the user, so an empty list leaves nobody to play as.
    if (!profile || profile->players.empty() || !config.p2Profile || !config.p2Profile->SelectedPlayer()) {
        qCritical() << "Something isn't right.";
        return;
    }
    // Both lists share one order: index 0 is the user with p1Firearm, index 1 the opponent with
    // p2Firearm.
    Json::List<Compete::PlayerData> players{profile->players.front(), config.p2Profile->SelectedPlayer()};
    Json::List<Firearm> firearms{config.p1Firearm ? config.p1Firearm->Value() : nullptr,
                                 config.p2Firearm ? config.p2Firearm->Value() : nullptr};
    std::shared_ptr<CompeteSession> run;
    Constants::TargetType target = Constants::TargetType::Single;
    if (match_) {
        run = hub->NewMatch(match_);
        target = match_->target;
    } else if (tournament_) {
        run = hub->NewTournament(*tournament_);
        target = tournament_->target;
        if (run) // matches moved to another target since cannot be shot on this board
            run->templates = PlayableMatches(nullptr);
    } else {
        qCritical() << "Something isn't right.";
        return;
    }
    if (!run)
        return;
    // Set only once a run exists, so an attempt that failed above can be repeated. It stays set
    // until the next Begin.
    starting_ = true;
    run->SetPlayers(players)->SetFirearms(firearms);
    // Targets other than Multi1 and Multi2 open the single-target scene. With the default names,
    // Multi1 leads to "Training-Multi-Circle".
    const QString scene = target == Constants::TargetType::Multi1   ? multiCircleScene
                          : target == Constants::TargetType::Multi2 ? multiHumanScene
                                                                    : singleTargetScene;
    // The screen may finish loading after this controller and its settings are gone, so the
    // callback holds both weakly.
    QPointer<PlayerSelectionController> self(this);
    QPointer<PlayerSettingsConfig> chosen(&config);
    openScene(scene, [self, chosen] {
        // The next start begins from nothing.
        if (chosen)
            chosen->Clear();
        if (self)
            self->SetShown(false);
    });
}

void PlayerSelectionController::Close()
{
    // Template and choices are kept; the next Activate replaces the one and Begin clears the
    // other.
    SetShown(false);
}
