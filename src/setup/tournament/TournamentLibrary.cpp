#include "setup/tournament/TournamentLibrary.h"

#include "data/hub/DataManager.h"
#include "data/text/StringConversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Localisation.h"

#include <QLocale>

namespace {

QString Term(const QString& term)
{
    return Localisation::Text(term.toUtf8().constData());
}

void Write()
{
    DataManager::Instance()->Templates->WriteChanges();
}

QString CreatedText(const QString& formatTerm, const Compete::TournamentTemplate& t)
{
    return Term(formatTerm) + Dates::Long(t.CreatedAt().date(), QLocale());
}

void OpenEditor(TemplatePopupContainer* popups, const QString& tournamentId)
{
    if (popups && popups->tournamentEditor)
        QMetaObject::invokeMethod(popups->tournamentEditor, "Activate", Q_ARG(QString, tournamentId));
}

} // namespace

// The list.

void TournamentFolderController::OnEnable()
{
    listener_ = DataManager::Instance()->Templates->AddListener(
        this, [this](const std::shared_ptr<UserTemplates>& templates) { HandleTemplates(templates); });
}

void TournamentFolderController::OnDisable()
{
    if (listener_)
        DataManager::Instance()->Templates->RemoveListener(listener_);
    listener_ = 0;
}

void TournamentFolderController::HandleTemplates(const std::shared_ptr<UserTemplates>& templates)
{
    if (!IsActive() || !templates)
        return;
    library_ = templates;
    ids_.clear();
    for (const auto& t : templates->tournaments)
        if (t)
            ids_.push_back(t->ID());
    loaded_ = true;
    emit tilesChanged();
}

TournamentTemplatePtr TournamentFolderController::Find(const QString& id) const
{
    if (library_)
        for (const auto& t : library_->tournaments)
            if (t && t->ID() == id)
                return t;
    return nullptr;
}

void TournamentFolderController::CreateNewTemplate()
{
    if (!popups || !popups->stringPrompt)
        return;
    QPointer<TemplatePopupContainer> hub = popups;
    popups->stringPrompt->Activate(
        StringPopupController::LocalizedConfig{titleText, placeholderText, buttonText},
        [hub](const QString& name) {
            if (hub && hub->tournamentEditor)
                QMetaObject::invokeMethod(hub->tournamentEditor, "ActivateNew", Q_ARG(QString, name.trimmed()));
        },
        QString(), false);
}

// The tile.

void TournamentFolderEntry::SetFolderView(TournamentFolderController* view)
{
    if (folderView_)
        disconnect(folderView_, nullptr, this, nullptr);
    folderView_ = view;
    if (view)
        connect(view, &TournamentFolderController::tilesChanged, this, &TournamentFolderEntry::Reconfigure);
    Reconfigure();
}

void TournamentFolderEntry::SetTournamentId(const QString& id)
{
    id_ = id;
    Reconfigure();
}

void TournamentFolderEntry::Reconfigure()
{
    if (folderView_ && !id_.isEmpty())
        Configure(folderView_->Find(id_));
}

void TournamentFolderEntry::Configure(const TournamentTemplatePtr& tournament)
{
    template_ = tournament;
    previews_.clear();
    if (!tournament)
        return;
    name_ = tournament->name.value_or(QString());
    date_ = CreatedText(createdFormatText, *tournament);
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
    const TournamentTemplatePtr tournament = template_;
    popups_->stringPrompt->Activate(
        renameConfig,
        [tournament](const QString& name) {
            tournament->name = name.trimmed();
            Write();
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
            auto copy = Compete::TournamentTemplate::Duplicate(*tournament);
            copy->name = name.trimmed();
            DataManager::Instance()->Templates->Value()->tournaments.push_back(copy);
            Write();
        },
        Localisation::Format(Term(duplicateNameFormat), {tournament->name.value_or(QString())}), false);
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
            std::erase(DataManager::Instance()->Templates->Value()->tournaments, tournament);
            Write();
        },
        nullptr);
    Hide();
}
