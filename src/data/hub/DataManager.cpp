#include "data/hub/DataManager.h"

#include "data/cache/CachedTable.h"
#include "data/hub/FirebaseManager.h"
#include "data/hub/Lookups.h"
#include "data/metrics/MetricsTables.h"
#include "data/storage/StorageManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

#include <QDebug>

#include <algorithm>

namespace {

// The last configuration this device received, for the answer given before the server's arrives.
const QString kLastMultitarget = QStringLiteral("DataManager/LastMultitargetEnabled");

template <typename T>
void SortByCreation(const std::shared_ptr<Json::List<T>>&, const std::shared_ptr<Json::List<T>>& current)
{
    if (!current)
        return;
    std::sort(current->begin(), current->end(), [](const auto& a, const auto& b) {
        return (a ? a->CreatedAt() : QDateTime()) < (b ? b->CreatedAt() : QDateTime());
    });
}

} // namespace

Backend::Database* CachedTableDatabase()
{
    auto* firebase = FirebaseManager::Instance();
    return firebase ? &firebase->Db() : nullptr;
}

bool CachedTableDebugMode()
{
    return DataManager::InstanceExists() && DataManager::Instance()->debugLoading;
}

DataManager::DataManager(QObject* parent) : QObject(parent)
{
    // A guest save cut short is finished before any guest copy is read.
    if (Runtime::Current().Preferences().HasKey(GuestJournalKey()))
        qInfo().noquote() << QStringLiteral("DataManager: finishing a save that was cut short");
    ApplyGuestJournal();

    SystemConfig =
        MakeCache<CachedValue<SystemWide::Config>>(QStringLiteral("System Config"), Constants::Tables::System::Config);
    SystemConfig->Readonly = true;
    SystemConfig->_fallbackFactory = [] {
        qCritical().noquote() << QStringLiteral("Could not load system data");
        return std::make_shared<SystemWide::Config>();
    };
    SystemConfig->SetTableID(QStringLiteral(""));
    SystemConfig->AddListener(this, [this](const std::shared_ptr<SystemWide::Config>& config) {
        if (config && !SystemConfig->_isNewValue())
            Runtime::Current().Preferences().SetInt(kLastMultitarget, config->multitargetEnabled ? 1 : 0);
    });

    UserData = MakeCache<CachedValue<UserProfile>>(QStringLiteral("User Data"), Constants::Tables::Profiles);
    UserData->_listenForRemoteUpdates = false;
    UserData->_fallbackFactory = [this] { return UserProfile::New(_userID); };

    Sessions = MakeCache<CachedList<UserSession>>(QStringLiteral("Sessions"), Constants::Tables::Sessions);
    Sessions->_postFetchOperation = SortByCreation<UserSession>;
    SessionDetails =
        MakeCache<CachedList<MatchPlayerDetails>>(QStringLiteral("Session details"), Constants::Tables::SessionDetails);
    SessionDetails->_postFetchOperation = SortByCreation<MatchPlayerDetails>;
    CompeteHistory =
        MakeCache<CachedValue<Compete::History>>(QStringLiteral("Compete history"), Constants::Tables::CompeteHistory);
    CompeteHistory->_fallbackFactory = [] { return std::make_shared<Compete::History>(); };
    Templates = MakeCache<CachedValue<UserTemplates>>(QStringLiteral("Templates"), Constants::Tables::Templates);
    Templates->_fallbackFactory = [] { return UserTemplates::New(); };
    Firearms = MakeCache<CachedList<Firearm>>(QStringLiteral("Firearms"), Constants::Tables::Firearms);
    Firearms->_postFetchOperation = SortByCreation<Firearm>;
    for (auto* list : std::initializer_list<CacheBase*>{Sessions, SessionDetails, Firearms})
        list->_listenForRemoteUpdates = false;
    CompeteHistory->_listenForRemoteUpdates = false;
    Templates->_listenForRemoteUpdates = false;
    Sessions->_fallbackFactory = [] { return std::make_shared<Json::List<UserSession>>(); };
    SessionDetails->_fallbackFactory = [] { return std::make_shared<Json::List<MatchPlayerDetails>>(); };
    Firearms->_fallbackFactory = [] { return std::make_shared<Json::List<Firearm>>(); };

    userOwnedCaches_ = {UserData, Sessions, SessionDetails, CompeteHistory, Templates, Firearms};
    for (ICache* cache : InitSocialData())
        userOwnedCaches_.push_back(cache);
    for (ICache* cache : userOwnedCaches_) {
        cache->SetTableID(_userID);
        if (_userID)
            cache->StartFetch();
    }
}

DataManager::~DataManager() = default;

DataManagement::MetricsTables* DataManager::tables()
{
    if (!tables_)
        tables_ = std::make_unique<DataManagement::MetricsTables>(this);
    return tables_.get();
}

std::shared_ptr<UserProfile> DataManager::UserData_Value() const
{
    return UserData ? UserData->Value() : nullptr;
}

namespace {
template <typename T>
Json::List<T> ListValue(CachedList<T>* cache)
{
    if (!cache)
        return {};
    auto value = cache->Value();
    return value ? *value : Json::List<T>{};
}
} // namespace

Json::List<UserSession> DataManager::Sessions_Value() const
{
    return ListValue(Sessions);
}
Json::List<MatchPlayerDetails> DataManager::SessionDetails_Value() const
{
    return ListValue(SessionDetails);
}
Json::List<Firearm> DataManager::Firearms_Value() const
{
    return ListValue(Firearms);
}

void DataManager::SetUserID(const std::optional<QString>& value)
{
    qInfo().noquote() << QStringLiteral("DataManager: User ID is now ") + value.value_or(QString());
    if (value == _userID)
        return;
    _userID = value;
    ClearSocialData();
    for (ICache* cache : userOwnedCaches_) {
        cache->SetTableID(value);
        cache->StartFetch();
    }
    SetReady(false);
    // A load that had begun waited for the previous user's data: begin it again for this one.
    if (persistentDataStarted_)
        ReloadPersistentData();
}

bool DataManager::IsGuest() const
{
    return !_userID || _userID->trimmed().isEmpty();
}

bool DataManager::IsConfigurationKnown() const
{
    return SystemConfig->FetchFinished() && !SystemConfig->_isNewValue();
}

bool DataManager::IsMultitargetEnabled() const
{
    if (Runtime::Current().IsDeveloperBuild() && forceEnableMultitarget)
        return true;
    if (!IsConfigurationKnown()) {
        if (SystemConfig->FetchFinished() && SystemConfig->PeekValue() && SystemConfig->FetchFailed())
            return SystemConfig->PeekValue()->multitargetEnabled;
        return Runtime::Current().Preferences().GetInt(kLastMultitarget, 0) == 1;
    }
    return SystemConfig->PeekValue() && SystemConfig->PeekValue()->multitargetEnabled;
}

bool DataManager::KeepTargetsVisible() const
{
    return Runtime::Current().IsDeveloperBuild() && forceKeepTargetsVisible;
}

void DataManager::SetReady(bool ready)
{
    if (persistentDataReady_ == ready)
        return;
    persistentDataReady_ = ready;
    emit persistentDataReadyChanged();
}

WaitUntil DataManager::UntilPersistentDataReady()
{
    if (!persistentDataStarted_)
        ReloadPersistentData();
    QPointer<DataManager> self(this);
    return WaitUntil{[self] { return !self || self->persistentDataReady_; }};
}

void DataManager::ReloadPersistentData()
{
    if (persistentDataStarted_) {
        qInfo().noquote() << QStringLiteral("DataManager: stopping the old persistent-data routine");
        persistentDataRoutine_.Stop();
    }
    qInfo().noquote() << QStringLiteral("DataManager: starting a new persistent-data routine");
    persistentDataStarted_ = true;
    persistentDataRoutine_ = Runtime::Current().Frames().StartRoutine(this, LoadPersistentData());
}

Routine DataManager::LoadPersistentData()
{
    SetReady(false);
    co_await FirebaseManager::Instance()->UntilReady();
    const std::vector<ICache*> caches = userOwnedCaches_;
    for (ICache* cache : caches)
        co_await cache->UntilFetch();
    SetReady(true);
}

void DataManager::ClearAllData()
{
    SetUserID(std::nullopt);
    ClearSocialData();
    RemakeInstance();
}

void DataManager::OnApplicationPaused()
{
    Runtime::Current().Preferences().Save();
}

std::shared_ptr<Firearm> FindFirearm(const std::optional<QString>& firearmID)
{
    if (!firearmID || !DataManager::Instance())
        return nullptr;
    return DataManager::Instance()->Firearms->Get(*firearmID);
}

std::optional<QString> FirearmName(const std::optional<QString>& firearmID)
{
    auto firearm = FindFirearm(firearmID);
    return firearm ? std::optional<QString>(firearm->name) : std::nullopt;
}

std::shared_ptr<Firearm> SightingSession::GetFirearm() const
{
    return FindFirearm(firearmID);
}

Json::List<UserSession> Compete::TournamentTemplate::GetMatchTemplates() const
{
    auto* hub = DataManager::Instance();
    if (!hub)
        return {};
    auto library = hub->Templates->Value();
    return library ? GetMatchTemplates(*library) : Json::List<UserSession>{};
}

void RegisterDataServices(Runtime& runtime, std::function<std::unique_ptr<Backend::Client>()> makeClient)
{
    runtime.Services().AddTemplate(QStringLiteral("FirebaseManager"),
                                   [makeClient] { return new FirebaseManager(makeClient()); });
    runtime.Services().AddTemplate(QStringLiteral("DataManager"), [] { return new DataManager; });
    runtime.Services().AddTemplate(QStringLiteral("StorageManager"), [] { return new StorageManager; });
}
