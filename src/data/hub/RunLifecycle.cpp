/*
 * Starts and ends the user's trainings, competitions and sightings, and saves what they produced.
 * Each New method replaces the current object of its kind, and the matching End method checks that
 * it is still active, stores its result and closes it. A training touches several caches, so
 * EndTraining stages its records there and leaves the write to SaveTogether. That method sends a
 * database update for a signed-in user; for a guest it writes a journal entry to the preferences,
 * which ApplyGuestJournal then spreads over the separate copies.
 */
#include "data/hub/DataManager.h"

#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QDebug>

std::shared_ptr<TrainingSession> DataManager::NewTraining(const std::shared_ptr<UserSession>& userSession)
{
    if (currentTraining && currentTraining->active)
        qWarning().noquote() << QStringLiteral("Starting new training session without ending old one! Old data will be "
                                               "DROPPED.");
    currentTraining = std::make_shared<TrainingSession>();
    currentTraining->SetUserSession(userSession);
    return currentTraining;
}

QFuture<bool> DataManager::EndTraining()
{
    if (!currentTraining) {
        qCritical().noquote() << QStringLiteral("The variable currentTraining is null.");
        return Answer(false);
    }
    if (!currentTraining->active) {
        qCritical().noquote() << QStringLiteral("Session already ended! NOT saving!");
        return Answer(false);
    }
    TrainingSession& run = *currentTraining;
    if (!run.session) {
        qCritical().noquote() << QStringLiteral("The training has no run to save.");
        return Answer(false);
    }

    // The records go into the stored template, found by id, so that a reload of the templates
    // during the run does not leave them on an object nobody stores.
    auto library = Templates->Value();
    std::shared_ptr<UserSession> stored =
        library && run.template_ ? library->FindTemplate(run.template_->ID()) : nullptr;
    // Without a stored match the run's own template is used, so that the records are still worked
    // out for SetRecords; they do not get into the library that is written. With no template at
    // all the run gets an empty RecordUpdates.
    if (!stored) {
        if (run.template_)
            qWarning().noquote() << QStringLiteral("The run's template %1 is not among the stored templates; its "
                                                   "records are not stored")
                                        .arg(run.template_->ID());
        stored = run.template_;
    }
    // The records have to be updated before the library is turned into JSON below, since a
    // template found there is part of that text.
    run.SetRecords(stored ? stored->UpdateRecords(run.sessionDetails) : RecordUpdates());
    run.SetActive(false);

    Json::List<MatchPlayerDetails> results;
    // Each result is stored under its id as a key, so null results and those with an unsound id
    // are left out, while the run itself is still saved.
    for (const auto& result : run.sessionDetails)
        if (result && CachedList<MatchPlayerDetails>::IsSoundID(result->ID()))
            results.push_back(result);
    if (!CachedList<UserSession>::IsSoundID(run.session->ID())) {
        qCritical().noquote() << QStringLiteral("The run's id is no database key; NOT saving!");
        return Answer(false);
    }
    const bool templatesWritable = !Templates->WriteRefused() && !Templates->Readonly;
    const auto sessionsAt = Sessions->GetFirebaseReference();
    const auto detailsAt = SessionDetails->GetFirebaseReference();
    // A guest's copies take the run as an addition when it is new to both lists.
    bool newToTheLists = !sessionsAt || !detailsAt;
    // Worked out before the staging below, after which Holds would find the run itself and the
    // answer would come out false. One result already held is enough to make it false, even if the
    // run and two other results are new. Only the guest branch uses the value.
    if (newToTheLists) {
        newToTheLists = !Sessions->Holds(run.session->ID());
        for (const auto& result : results)
            newToTheLists = newToTheLists && !SessionDetails->Holds(result->ID());
    }

    // The run, its results and the records reach the disk together, or none of them does.
    Sessions->AppendStaged(run.session);
    for (const auto& result : results)
        SessionDetails->AppendStaged(result);

    QFuture<bool> outcome;
    const auto templatesAt = Templates->GetFirebaseReference();
    if (sessionsAt && detailsAt) {
        // One set of paths makes the whole change a single request: with a writable library, a run
        // with 3 results gives 1 + 1 + 3 = 5 entries. The library is replaced whole, while the run
        // and its results go under their own keys beside what is stored. If the templates cannot
        // be written, the run and its results are still sent without them.
        Backend::Updates updates;
        if (templatesWritable && templatesAt && library)
            updates.append({templatesAt->ToString(), ToQJson(Json::Dump(*library))});
        else if (!templatesWritable)
            qCritical().noquote() << Templates->_name() + QStringLiteral(": the records are not stored, since the "
                                                                         "stored templates could not be read");
        updates.append({sessionsAt->Child(run.session->ID()).ToString(), ToQJson(Json::Dump(*run.session))});
        for (const auto& result : results)
            updates.append({detailsAt->Child(result->ID()).ToString(), ToQJson(Json::Dump(*result))});
        qWarning().noquote() << QStringLiteral("DataManager: Writing the run %1 with %2 results")
                                    .arg(run.session->ID())
                                    .arg(results.size());
        outcome = SaveTogether({}, updates, QStringLiteral("Run ") + run.session->ID());
    } else {
        // As for a signed-in user, only the run and its results are added to the stored lists.
        std::vector<std::pair<CacheBase*, GuestEdit>> edits;
        if (templatesWritable && library)
            edits.emplace_back(Templates, GuestEdit::Whole(Templates->WriteDataToJSON(library)));
        edits.emplace_back(Sessions, Sessions->GuestTextWith({run.session}, newToTheLists));
        edits.emplace_back(SessionDetails, SessionDetails->GuestTextWith(results, newToTheLists));
        outcome = SaveTogether(edits, {}, QStringLiteral("Run ") + run.session->ID());
    }
    // The caches already hold the run, so the listeners are told without waiting for the outcome,
    // which may still be pending.
    Templates->InvokeListeners();
    Sessions->InvokeListeners();
    SessionDetails->InvokeListeners();
    return outcome;
}

namespace {

// A journal entry: a whole text, or a splice of {"from", "keep", "text"}.
std::optional<GuestEdit> JournalEdit(const Json::Value& entry)
{
    // A plain string replaces the stored text, and an object describes a splice. An entry of
    // another type, such as a number, yields nullopt, and ApplyGuestJournal passes over it.
    // JournalEntry writes the same two forms, so a change to the format has to be made in both
    // functions.
    if (entry.is_string())
        return GuestEdit::Whole(Json::ToQString(entry.get<std::string>()));
    if (!entry.is_object() || !entry["text"].is_string() || !entry["from"].is_number_integer() ||
        !entry["keep"].is_number_integer())
        return std::nullopt;
    return GuestEdit{Json::ToQString(entry["text"].get<std::string>()), true, entry["from"].get<qsizetype>(),
                     entry["keep"].get<qsizetype>()};
}

Json::Value JournalEntry(const GuestEdit& edit)
{
    if (!edit.splice)
        return edit.text.toStdString();
    Json::Value entry = Json::Value::object();
    entry["from"] = edit.from;
    entry["keep"] = edit.keep;
    entry["text"] = edit.text.toStdString();
    return entry;
}

} // namespace

// Applies the pending guest save, if there is one. The presence of the journal key is the signal:
// it is removed only at the end, so the early return after a failed write leaves it for another
// attempt. SaveTogether calls this right after writing the journal and then looks at the key.
void DataManager::ApplyGuestJournal()
{
    auto& prefs = Runtime::Current().Preferences();
    if (!prefs.HasKey(GuestJournalKey()))
        return;
    const auto journal = Json::Parse(prefs.GetString(GuestJournalKey()).toUtf8(), QStringLiteral("DataManager"));
    if (journal && journal->is_object()) {
        for (auto it = journal->begin(); it != journal->end(); ++it) {
            const auto edit = JournalEdit(it.value());
            if (!edit)
                continue;
            const QString key = Json::ToQString(it.key());
            const QString stored = prefs.GetString(key);
            const std::optional<QString> text = edit->ApplyTo(stored);
            if (!text) {
                qCritical().noquote() << QStringLiteral("DataManager: the pending save does not fit the stored %1; "
                                                        "it is left as it is")
                                             .arg(key);
                continue;
            }
            // Nothing needs writing when the text is already in place, for instance from an
            // earlier pass that got this far before it was cut short.
            if (text->size() == stored.size() && *text == stored)
                continue;
            if (text->isEmpty())
                prefs.DeleteKey(key);
            else if (!prefs.SetString(key, *text))
                return; // kept for the next start
        }
    }
    prefs.DeleteKey(GuestJournalKey());
}

// The updates decide the route: if there are any, they go to the database in one request and
// guestEdits is not looked at. With empty updates the guest route runs, so EndTraining fills one
// of the two and leaves the other empty.
QFuture<bool> DataManager::SaveTogether(const std::vector<std::pair<CacheBase*, GuestEdit>>& guestEdits,
                                        const Backend::Updates& updates, const QString& what)
{
    if (!updates.isEmpty()) {
        auto* db = Sessions->GetDatabase();
        if (!db)
            return Answer(false);
        // The root path is the base because each update carries its own full path, which lets one
        // request span several tables.
        return Acknowledge(db->Update(Backend::Path(), updates), what);
    }
    // The guest copies live in separate entries: the whole change is written as one entry first,
    // and applied from there, so that a save cut short is finished at the next start.
    Json::Value journal = Json::Value::object();
    for (const auto& [cache, edit] : guestEdits)
        journal[cache->GetGuestPlayerPref().toStdString()] = JournalEntry(edit);
    auto& prefs = Runtime::Current().Preferences();
    if (!prefs.SetString(GuestJournalKey(), Json::ToQString(journal.dump()))) {
        qCritical().noquote() << what + QStringLiteral(": the guest copies could not be stored");
        if (Toasts* toasts = Runtime::Current().GetDevice().GetToasts())
            toasts->Show(Localisation::Text("DATA.SAVE_FAILED"), true);
        return Answer(false);
    }
    ApplyGuestJournal();
    // ApplyGuestJournal returns nothing, so the key tells the result: if it is still there, a copy
    // could not be written. The answer is then false, though the journal stays and the save can be
    // finished later.
    const bool applied = !prefs.HasKey(GuestJournalKey());
    for (const auto& [cache, edit] : guestEdits)
        if (applied)
            cache->NoteGuestText(cache->GuestText());
    return Answer(applied);
}

std::shared_ptr<CompeteSession> DataManager::NewMatch(const std::shared_ptr<UserSession>& matchTemplate)
{
    if (currentTraining && currentTraining->active)
        qWarning().noquote() << QStringLiteral("Starting new training session without ending old one! Old data will be "
                                               "DROPPED.");
    currentCompetition = CompeteSession::FromMatch(matchTemplate);
    return currentCompetition;
}

std::shared_ptr<CompeteSession> DataManager::NewTournament(const Compete::TournamentTemplate& tournamentTemplate)
{
    if (currentTraining && currentTraining->active)
        qWarning().noquote() << QStringLiteral("Starting new training session without ending old one! Old data will be "
                                               "DROPPED.");
    if (!Templates->HasValue()) {
        qCritical().noquote() << QStringLiteral("Cannot create new tournament until the templates are loaded!");
        return nullptr;
    }
    currentCompetition = CompeteSession::FromTournament(tournamentTemplate);
    return currentCompetition;
}

QFuture<bool> DataManager::EndCompetition()
{
    if (!currentCompetition) {
        qCritical().noquote() << QStringLiteral("No competition was started; NOT saving!");
        return Answer(false);
    }
    if (!currentCompetition->active) {
        qCritical().noquote() << QStringLiteral("Competition already ended! NOT saving!");
        return Answer(false);
    }
    // Not yet read back for this user: the run stays open, so that ending it again once the
    // history has arrived still stores it.
    auto history = CompeteHistory->Value();
    if (!history) {
        qCritical().noquote() << CompeteHistory->_name() + QStringLiteral(": not loaded yet; NOT saving!");
        return Answer(false);
    }
    currentCompetition->active = false;
    auto tournament = currentCompetition->tournament;
    // A tournament is kept as one entry in its own list. Otherwise the tournament object is only
    // the wrapper, and its matches are lifted out of it: a wrapper with 1 match adds 1 entry to
    // history->matches and none to history->tournaments.
    if (currentCompetition->isTourney) {
        history->tournaments.push_back(tournament);
    } else {
        // With no matches there is nothing to store, which counts as success; the competition is
        // closed all the same.
        if (!tournament || tournament->matches.empty())
            return Answer(true);
        for (const auto& match : tournament->matches)
            history->matches.push_back(match);
    }
    return CompeteHistory->WriteChanges();
}

std::shared_ptr<SightingSession> DataManager::NewSighting(const QString& firearmID)
{
    if (currentSighting && currentSighting->active)
        qWarning().noquote() << QStringLiteral("Starting new sighting session without ending old one! Old data may be "
                                               "DROPPED.");
    currentSighting = std::make_shared<SightingSession>(firearmID);
    return currentSighting;
}

QFuture<bool> DataManager::EndSighting()
{
    if (!currentSighting) {
        qCritical().noquote() << QStringLiteral("No sighting was started; NOT saving!");
        return Answer(false);
    }
    if (!currentSighting->active) {
        qCritical().noquote() << QStringLiteral("Sighting already ended! NOT saving!");
        return Answer(false);
    }
    // The firearm may have gone from the store during the sighting. Returning before active is
    // cleared leaves the sighting open, with its calibration data still in currentSighting.
    auto firearm = currentSighting->GetFirearm();
    if (!firearm) {
        qCritical().noquote() << QStringLiteral("The sighted firearm %1 is no longer stored; NOT saving!")
                                     .arg(currentSighting->firearmID.value_or(QString()));
        return Answer(false);
    }
    firearm->calibration = currentSighting->portCalData;
    firearm->landscapedCalibration = currentSighting->landCalData;
    firearm->_lastCalibrated = Json::NowMs();
    auto outcome = Firearms->WriteChanges();
    // Cleared without waiting for the outcome, so a second call is turned away as already ended
    // even while the write is pending.
    currentSighting->active = false;
    return outcome;
}
