/*
 * Lists the stored tournaments as tiles and runs the popups reached from them. The folder keeps
 * the delivered templates and hands out ids; a tile resolves its id through Find and keeps the
 * tournament for its actions. The editor is opened by id, while the details and edit popups
 * receive the tournament pointer itself. Rename, duplicate and delete wait for a prompt's answer,
 * then change the library's objects and call WriteLibrary.
 */
#include "setup/tournament/TournamentLibrary.h"

#include "data/hub/DataManager.h"
#include "data/text/StringConversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Localisation.h"

#include <QLocale>

namespace {

// Any separator has to come from the localised text, as the date is appended directly.
QString CreatedText(const QString& formatTerm, const Compete::TournamentTemplate& t)
{
    return Localisation::Text(formatTerm) + Dates::Long(t.CreatedAt().date(), QLocale());
}

void OpenEditor(TemplatePopupContainer* popups, const QString& tournamentId)
{
    // The editor is called by method name, so renaming its invokable Activate would break this
    // only at run time.
    if (popups && popups->tournamentEditor)
        QMetaObject::invokeMethod(popups->tournamentEditor, "Activate", Q_ARG(QString, tournamentId));
}

} // namespace

// The list.

TournamentFolderController::TournamentFolderController(QObject* parent)
    : LibraryFolderView(
          QStringLiteral("TOURNAMENT.NEW_TITLE"), QStringLiteral("TOURNAMENT.NAME_PLACEHOLDER"),
          [](TemplatePopupContainer& hub, const QString& name) {
              if (hub.tournamentEditor)
                  QMetaObject::invokeMethod(hub.tournamentEditor, "ActivateNew", Q_ARG(QString, name));
          },
          parent)
{
}

void TournamentFolderController::Show(const std::shared_ptr<UserTemplates>& templates)
{
    // Kept before the ids are shown, so that tiles asking Find already search the new delivery.
    library_ = templates;
    QStringList ids;
    for (const auto& t : templates->tournaments)
        if (t)
            ids.push_back(t->ID());
    ShowIds(std::move(ids));
}

TournamentTemplatePtr TournamentFolderController::Find(const QString& id) const
{
    if (library_)
        for (const auto& t : library_->tournaments)
            if (t && t->ID() == id)
                return t;
    return nullptr;
}

// The tile.

void TournamentFolderEntry::Reconfigure()
{
    Configure(FolderView()->Find(EntryId()));
}

void TournamentFolderEntry::Configure(const TournamentTemplatePtr& tournament)
{
    // A tile whose id is no longer found ends up with a null template_, which turns Edit, Settings
    // and Details into no-ops.
    template_ = tournament;
    previews_.clear();
    if (!tournament)
        return;
    name_ = tournament->name.value_or(QString());
    date_ = CreatedText(createdFormatText, *tournament);
    // Matches "Open" and "Final" become "1. Open" and "2. Final". The number is filled in before
    // the name, so a percent sign in a name is not read as a placeholder.
    int number = 0;
    for (const auto& match : tournament->GetMatchTemplates())
        previews_.append(QStringLiteral("%1. %2").arg(++number).arg(match->name));
    emit shown();
}

void TournamentFolderEntry::Edit()
{
    if (template_)
        OpenEditor(popups, template_->ID());
}

void TournamentFolderEntry::Settings()
{
    if (auto* menu =
            popups ? qobject_cast<TournamentEditPopupController*>(popups->tournamentEditPopup.data()) : nullptr;
        menu && template_)
        menu->Activate(template_, popups);
}

void TournamentFolderEntry::Details()
{
    if (auto* view =
            popups ? qobject_cast<TournamentDetailsPopupController*>(popups->tournamentDetails.data()) : nullptr;
        view && template_)
        view->Activate(template_, popups);
}

// The details popup.

void TournamentDetailsPopupController::Activate(const TournamentTemplatePtr& tournament, TemplatePopupContainer* popups)
{
    template_ = tournament;
    popups_ = popups;
    if (!tournament)
        return;
    name_ = tournament->name.value_or(QString());
    date_ = CreatedText(createdFormatText, *tournament);
    target_ = StringConversions::ToString(tournament->target);
    matchList_.clear();
    for (const auto& match : tournament->GetMatchTemplates())
        matchList_ += match->name + QLatin1Char('\n');
    ShowPanel();
}

void TournamentDetailsPopupController::Edit()
{
    if (!IsShown() || !template_)
        return;
    Hide();
    OpenEditor(popups_, template_->ID());
}

void TournamentDetailsPopupController::Calibrate()
{
    if (!IsShown() || !template_)
        return;
    // A reference of its own, so that the signal carries this tournament whatever happens to
    // template_ while the popup hides.
    const TournamentTemplatePtr tournament = template_;
    Hide();
    emit calibrate(QVariant::fromValue(tournament));
}

// The edit menu.

void TournamentEditPopupController::Activate(const TournamentTemplatePtr& tournament, TemplatePopupContainer* popups)
{
    template_ = tournament;
    popups_ = popups;
    ShowPanel();
}

void TournamentEditPopupController::Edit()
{
    if (!IsShown() || !template_)
        return;
    OpenEditor(popups_, template_->ID());
    Hide();
}

void TournamentEditPopupController::Rename()
{
    if (!IsShown() || !popups_ || !popups_->stringPrompt || !template_)
        return;
    // The callback holds the tournament and not the menu, so the answer still reaches the right
    // one after the menu is hidden or opened for another.
    const TournamentTemplatePtr tournament = template_;
    popups_->stringPrompt->Activate(
        renameConfig,
        [tournament](const QString& name) {
            tournament->name = name.trimmed();
            WriteLibrary();
        },
        tournament->name.value_or(QString()), false);
    Hide();
}

void TournamentEditPopupController::Duplicate()
{
    if (!IsShown() || !popups_ || !popups_->stringPrompt || !template_)
        return;
    const TournamentTemplatePtr tournament = template_;
    popups_->stringPrompt->Activate(
        duplicateConfig,
        [tournament](const QString& name) {
            // The copy is made on the answer, from the tournament as it is then, and goes to the
            // end of the list.
            auto copy = Compete::TournamentTemplate::Duplicate(*tournament);
            copy->name = name.trimmed();
            DataManager::Instance()->Templates->Value()->tournaments.push_back(copy);
            WriteLibrary();
        },
        Localisation::Format(Localisation::Text(duplicateNameFormat), {tournament->name.value_or(QString())}), false);
    Hide();
}

void TournamentEditPopupController::Delete()
{
    if (!IsShown() || !popups_ || !popups_->boolPrompt || !template_)
        return;
    const TournamentTemplatePtr tournament = template_;
    popups_->boolPrompt->Activate(
        deleteConfig,
        [tournament] {
            // Compares pointers, not ids or names, so a duplicate with the same name stays.
            std::erase(DataManager::Instance()->Templates->Value()->tournaments, tournament);
            WriteLibrary();
        },
        nullptr);
    Hide();
}
