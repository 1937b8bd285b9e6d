/*
 * Moves an account's records from the legacy tables into the current ones, in two calls.
 * GetOldData looks up the legacy id by phone number and fills oldData with four read-only caches;
 * DoMigration then waits for them, converts what is new and saves it in one update. Both run as
 * routines and give their outcome through a Completion: nullopt for success, otherwise a text to
 * show. The current account's caches take the migrated values only after the update has been
 * stored, and their listeners run once all four hold them.
 */
#include "data/hub/DataManager.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

#include <stdexcept>

namespace {

// The texts of the completions are for the user's eyes.
QString UnknownError()
{
    return Localisation::Text("DATA.UNKNOWN_ERROR");
}

// Builds one cache over a legacy table and starts its read. Origin, flags and table id are set
// before StartFetch, so that the read begins with all of them in place.
template <typename C>
std::unique_ptr<C> LegacyCache(QObject* owner, const QString& name, const char* table, const QString& oldID)
{
    auto cache = std::make_unique<C>(owner);
    cache->SetName(name);
    cache->SetOrigin(Backend::Path(QString::fromLatin1(table)));
    // Read once, and never written back: the legacy tables stay as they are.
    cache->Readonly = true;
    cache->_listenForRemoteUpdates = false;
    cache->SetTableID(oldID);
    cache->StartFetch();
    return cache;
}

void Report(const DataManager::Completion& completion, const std::optional<QString>& report)
{
    if (completion)
        completion(report);
}

} // namespace

// Starts all four reads at once for the same legacy id. forUser keeps the _userID of the moment of
// the request; DoMigrationRoutine compares it with the current one before it writes.
DataManager::OldDataContainer::OldDataContainer(QObject* owner, const QString& oldID, std::optional<QString> forUser)
    : forUserID(std::move(forUser))
{
    profile =
        LegacyCache<CachedValue<Old::Users>>(owner, QStringLiteral("Legacy profile"), Old::Names::UsersTable, oldID);
    templates = LegacyCache<CachedValue<Old::UserTemplates>>(owner, QStringLiteral("Legacy templates"),
                                                             Old::Names::UserTemplates, oldID);
    sessions = LegacyCache<CachedList<Old::UserSession>>(owner, QStringLiteral("Legacy sessions"),
                                                         Old::Names::UserSessionTable, oldID);
    sessionDetails = LegacyCache<CachedList<Old::UserSessionDetail>>(owner, QStringLiteral("Legacy session details"),
                                                                     Old::Names::UserSessionDetail, oldID);
}

DataManager::OldDataContainer::~OldDataContainer() = default;

// The reads are already under way, so waiting for them one after another takes about as long as
// the slowest, not the sum. Completion does not mean success, which is why DoMigrationRoutine asks
// FetchFailed() afterwards.
Routine DataManager::OldDataContainer::UntilFetchComplete()
{
    co_await profile->UntilFetch();
    co_await templates->UntilFetch();
    co_await sessions->UntilFetch();
    co_await sessionDetails->UntilFetch();
}

bool DataManager::OldDataContainer::FetchFailed() const
{
    return profile->FetchFailed() || templates->FetchFailed() || sessions->FetchFailed() ||
           sessionDetails->FetchFailed();
}

// Adds up the entries of the folders that exist: folders of 3 and 2 templates and one null folder
// give 5. Without a library the count is 0, so 0 does not tell an empty account from an unread
// one.
int DataManager::OldDataContainer::TemplateCount() const
{
    int count = 0;
    if (const auto library = templates->PeekValue())
        for (const auto& folder : library->folders)
            if (folder)
                count += int(folder->templates.size());
    return count;
}

int DataManager::OldDataContainer::SessionCount() const
{
    const auto list = sessions->PeekValue();
    return list ? int(list->size()) : 0;
}

void DataManager::GetOldData(const QString& codePhoneNumber, Completion completion)
{
    Runtime::Current().Frames().StartRoutine(this, GetOldDataRoutine(codePhoneNumber, std::move(completion)));
}

Routine DataManager::GetOldDataRoutine(QString codePhoneNumber, Completion completion)
{
    if (codePhoneNumber.trimmed().isEmpty()) {
        qWarning().noquote() << QStringLiteral("No phone number given, skipping migration");
        Report(completion, Localisation::Text("DATA.NO_PHONE_NUMBER"));
        co_return;
    }
    std::optional<QString> oldID;
    try {
        // An exception thrown inside the continuation of GetOldID travels through the future and
        // comes out here. A failed look-up is thus told apart from nullopt, which means that no
        // record has this number.
        oldID = co_await YieldTask{GetOldID(codePhoneNumber)};
    } catch (const std::exception& error) {
        qCritical().noquote() << QStringLiteral("The look-up of the phone number %1 failed: %2")
                                     .arg(codePhoneNumber, QString::fromUtf8(error.what()));
        Report(completion, UnknownError());
        co_return;
    }
    if (!oldID) {
        qWarning().noquote()
            << QStringLiteral("No old ID found for phone number %1, not getting data.").arg(codePhoneNumber);
        Report(completion, Localisation::Text("DATA.NO_ACCOUNT_FOUND"));
        co_return;
    }
    qWarning().noquote()
        << QStringLiteral("Phone number %1 yielded old ID of %2; getting data.").arg(codePhoneNumber, *oldID);
    PopulateOldData(*oldID);
    if (!oldData) {
        Report(completion, UnknownError());
        co_return;
    }
    // Only the profile is awaited here; the other three reads go on, and DoMigrationRoutine waits
    // for them itself.
    co_await oldData->profile->UntilFetch();
    Report(completion, std::nullopt);
}

// Resolves to the legacy id of the first matching record, to nullopt when none matches, or to an
// exception when there is no database, the read fails or a record met on the way is malformed.
QFuture<std::optional<QString>> DataManager::GetOldID(const QString& phoneNumber)
{
    auto* db = Sessions->GetDatabase();
    if (!db)
        return QtFuture::makeExceptionalFuture<std::optional<QString>>(
            std::make_exception_ptr(std::runtime_error("no database")));
    const auto query = Backend::Query(Backend::Path(QString::fromLatin1(Old::Names::UsersTable)))
                           .OrderByChild(QString::fromLatin1(Old::Names::CodePhoneNumber))
                           .EqualTo(phoneNumber);
    return db->Read(query).then(this, [phoneNumber](const Backend::ReadResult& result) -> std::optional<QString> {
        if (!result.status.IsOk())
            throw std::runtime_error(result.status.ToString().toStdString());
        qInfo().noquote() << QStringLiteral("Got back result of phone query, checking for matches...");
        for (const Backend::Snapshot& child : result.snapshot.Children()) {
            const QJsonValue value = child.Value();
            if (!value.isObject())
                throw std::runtime_error("a legacy user is not a record");
            const QJsonValue number = value[QString::fromLatin1(Old::Names::CodePhoneNumber)];
            if (!number.isString())
                throw std::runtime_error("a legacy user's phone number is not text");
            // The number is compared again as exact text, so a record that the query returned with
            // any other number is passed over.
            if (number.toString() != phoneNumber)
                continue;
            const QJsonValue id = value[QString::fromLatin1(Old::Names::UsersTableID)];
            if (!id.isString() || id.toString().trimmed().isEmpty())
                throw std::runtime_error("the legacy user's id is not text");
            return id.toString();
        }
        return std::nullopt;
    });
}

void DataManager::PopulateOldData(const QString& oldID)
{
    if (oldID.trimmed().isEmpty())
        return;
    oldData = std::make_unique<OldDataContainer>(this, oldID, _userID);
}

void DataManager::DoMigration(Completion completion)
{
    Runtime::Current().Frames().StartRoutine(this, DoMigrationRoutine(std::move(completion)));
}

namespace {

// Converts legacy records into current ones: one that cannot be converted, or that the account
// holds already (a second migration), is left out.
template <typename Made, typename Old, typename Convert, typename Held>
std::vector<std::shared_ptr<Made>> ConvertNew(const Json::List<Old>& legacy, const QString& what, Convert convert,
                                              Held held)
{
    std::vector<std::shared_ptr<Made>> made;
    // Ids already converted in this pass. Legacy ids A, A, B and C, with C held by the account,
    // give A and B: the second A is stopped by taken, and C by held.
    QSet<QString> taken;
    for (const auto& old : legacy) {
        if (!old)
            continue;
        auto converted = convert(*old);
        // For sessions and details the id becomes a child key in the database path, so a record
        // with an unsound id is dropped like one that failed to convert.
        if (!converted || !CachedList<Made>::IsSoundID(converted->ID())) {
            qWarning().noquote()
                << QStringLiteral("Skipping the legacy %1 %2, which cannot be converted").arg(what, old->ID());
            continue;
        }
        if (held(converted->ID()) || taken.contains(converted->ID()))
            continue;
        taken.insert(converted->ID());
        made.push_back(std::move(converted));
    }
    return made;
}

} // namespace

Routine DataManager::DoMigrationRoutine(Completion completion)
{
    if (!oldData) {
        qCritical().noquote() << QStringLiteral("Must call GetOldData before calling DoMigration!");
        Report(completion, UnknownError());
        co_return;
    }
    // The user can change during this wait, so the account is compared after it and not before.
    co_await oldData->UntilFetchComplete();
    // The legacy data was asked for by one account; it goes into that account or nowhere.
    if (IsGuest() || oldData->forUserID != _userID) {
        qCritical().noquote() << QStringLiteral("The legacy data was not read for this account; NOT migrating!");
        Report(completion, UnknownError());
        co_return;
    }
    // Without this stop, a read that failed could pass for an empty table, and the profile would
    // be marked as migrated without those records.
    if (oldData->FetchFailed()) {
        qCritical().noquote() << QStringLiteral("The legacy data could not be read; NOT migrating!");
        Report(completion, UnknownError());
        co_return;
    }
    // The account's own values first, so that nothing is written over what was not read.
    co_await UserData->UntilFetch();
    co_await Templates->UntilFetch();
    co_await Sessions->UntilFetch();
    co_await SessionDetails->UntilFetch();
    const auto profileAt = UserData->GetFirebaseReference();
    const auto templatesAt = Templates->GetFirebaseReference();
    const auto sessionsAt = Sessions->GetFirebaseReference();
    const auto detailsAt = SessionDetails->GetFirebaseReference();
    // A cache without a reference has no place in the database to write to, and one that refuses
    // writes could not read what is stored there. Either case in one of the four caches stops the
    // migration before an update is built.
    if (!profileAt || !templatesAt || !sessionsAt || !detailsAt || UserData->WriteRefused() ||
        Templates->WriteRefused() || Sessions->WriteRefused() || SessionDetails->WriteRefused()) {
        qCritical().noquote() << QStringLiteral("The account's data could not be read; NOT migrating!");
        Report(completion, UnknownError());
        co_return;
    }
    const QString newID = *_userID;

    // Everything is prepared on copies and written in one update; the caches take it only once
    // it is on disk.
    auto library = std::make_shared<UserTemplates>(*Templates->Value());
    library->PopulateMissingFolders();
    const auto storedTraining = library->GetTrainingTemplates();
    // Copying the library copies the pointers to its folders, so the training folder is cloned as
    // well and the clone put in its place. Otherwise the insert below would add templates to the
    // folder that the live cache holds, even if the save then failed.
    auto training = std::make_shared<TemplateFolder>(*storedTraining);
    std::replace(library->folders.begin(), library->folders.end(), storedTraining, training);
    Backend::Updates updates;
    if (const auto legacy = oldData->templates->PeekValue()) {
        Json::List<Old::UserSession> all;
        for (const auto& folder : legacy->folders)
            if (folder)
                all.insert(all.end(), folder->templates.begin(), folder->templates.end());
        const auto made = ConvertNew<UserSession>(
            all, QStringLiteral("template"),
            [&](const Old::UserSession& old) { return UserSession::FromLegacy(old, newID); },
            [&](const QString& id) { return Templates->Value()->FindTemplate(id) != nullptr; });
        training->templates.insert(training->templates.end(), made.begin(), made.end());
        // Templates are stored as one value, so the whole library is written, existing folders
        // included. Runs and results below get one path each and leave their stored neighbours
        // untouched.
        updates.append({templatesAt->ToString(), ToQJson(Json::Dump(*library))});
        if (debugMigration)
            qInfo().noquote() << QStringLiteral("Migrated templates");
    }
    std::vector<std::shared_ptr<UserSession>> runs;
    if (const auto legacy = oldData->sessions->PeekValue()) {
        runs = ConvertNew<UserSession>(
            *legacy, QStringLiteral("session"),
            [&](const Old::UserSession& old) { return UserSession::FromLegacy(old, newID); },
            [&](const QString& id) { return Sessions->Holds(id); });
        for (const auto& run : runs)
            updates.append({sessionsAt->Child(run->ID()).ToString(), ToQJson(Json::Dump(*run))});
        if (debugMigration)
            qInfo().noquote() << QStringLiteral("Migrated session data");
    }
    std::vector<std::shared_ptr<MatchPlayerDetails>> results;
    if (const auto legacy = oldData->sessionDetails->PeekValue()) {
        results = ConvertNew<MatchPlayerDetails>(
            *legacy, QStringLiteral("session detail"),
            [&](const Old::UserSessionDetail& old) { return MatchPlayerDetails::FromLegacy(old, newID); },
            [&](const QString& id) { return SessionDetails->Holds(id); });
        for (const auto& result : results)
            updates.append({detailsAt->Child(result->ID()).ToString(), ToQJson(Json::Dump(*result))});
        if (debugMigration)
            qInfo().noquote() << QStringLiteral("Migrated session details data");
    }
    // The flag travels in the same update as the records, so the account is not marked as migrated
    // without them. It also keeps updates from being empty, which SaveTogether would take for a
    // guest save.
    auto profile = std::make_shared<UserProfile>(*UserData->Value());
    profile->hasMigrated = true;
    updates.append({profileAt->ToString(), ToQJson(Json::Dump(*profile))});

    // The manager may be destroyed while the save is pending; the routine then ends without
    // touching a member and without calling the completion.
    QPointer<DataManager> self(this);
    const bool stored = co_await YieldTask{SaveTogether({}, updates, QStringLiteral("Migration into ") + newID)};
    if (!self)
        co_return;
    // After a change of user the caches may serve another account, so the records are kept out of
    // them and failure is reported, even if the update was stored.
    if (!stored || _userID != newID) {
        Report(completion, UnknownError());
        co_return;
    }
    // All four caches get their values before the first listener runs, so that a listener of one
    // cache which reads another finds the migrated state there too.
    Templates->SetValueWithoutNotify(library);
    for (const auto& run : runs)
        Sessions->AppendStaged(run);
    for (const auto& result : results)
        SessionDetails->AppendStaged(result);
    UserData->SetValueWithoutNotify(profile);
    Templates->InvokeListeners();
    Sessions->InvokeListeners();
    SessionDetails->InvokeListeners();
    UserData->InvokeListeners();
    Report(completion, std::nullopt);
}
