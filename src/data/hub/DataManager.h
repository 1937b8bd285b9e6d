#pragma once

#include "backend/client/Client.h"
#include "data/cache/CachedList.h"
#include "data/cache/CachedValue.h"
#include "data/legacy/OldRecords.h"
#include "data/records/Compete.h"
#include "data/records/Firearm.h"
#include "data/records/MatchPlayerDetails.h"
#include "data/records/SystemConfig.h"
#include "data/records/UserProfile.h"
#include "data/records/UserSession.h"
#include "data/records/UserTemplates.h"
#include "data/runs/CompeteSession.h"
#include "data/runs/TrainingSession.h"
#include "data/social/SocialRecords.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Services.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Runtime;
template <typename T>
class CachedTable;
namespace DataManagement {
class MetricsTables;
}

// The one way screens and engines reach the user's stored data: one cache per user table and one
// for the shared configuration, pointed at the signed-in user or at the guest copies. It is remade
// at sign-out and at guest sign-in, so nothing should keep a pointer to it across those.
class DataManager final : public QObject, public SingletonComponent<DataManager> {
    Q_OBJECT
    Q_PROPERTY(bool persistentDataReady READ PersistentDataReady NOTIFY persistentDataReadyChanged)

public:
    explicit DataManager(QObject* parent = nullptr);
    ~DataManager() override;

    CachedValue<UserProfile>* UserData = nullptr;
    CachedList<UserSession>* Sessions = nullptr;
    CachedList<MatchPlayerDetails>* SessionDetails = nullptr;
    CachedValue<Compete::History>* CompeteHistory = nullptr;
    CachedValue<UserTemplates>* Templates = nullptr;
    CachedList<Firearm>* Firearms = nullptr;
    CachedValue<SystemWide::Config>* SystemConfig = nullptr;

    // Stored settings.
    bool debugLoading = false;
    bool debugMigration = false;
    bool reportSkippedReloads = false;
    bool forceEnableMultitarget = true;
    bool forceKeepTargetsVisible = false;
    int newFollowerFeedTimespan = 30;

    std::shared_ptr<UserProfile> UserData_Value() const;
    Json::List<UserSession> Sessions_Value() const;
    Json::List<MatchPlayerDetails> SessionDetails_Value() const;
    Json::List<Firearm> Firearms_Value() const;

    std::optional<QString> UserID() const { return _userID; }
    void SetUserID(const std::optional<QString>& value);
    bool IsGuest() const;
    // Until the configuration arrives, the last one this device received (false if none).
    bool IsMultitargetEnabled() const;
    // True once the configuration answer is the server's, not the remembered one: nothing should
    // rewrite stored data on a provisional answer.
    bool IsConfigurationKnown() const;
    bool KeepTargetsVisible() const;

    bool PersistentDataReady() const { return persistentDataReady_; }
    WaitUntil UntilPersistentDataReady();
    void ReloadPersistentData();
    // Sign-out: detaches from the user and remakes the hub at the end of the frame.
    void ClearAllData();
    const std::vector<ICache*>& UserOwnedCaches() const { return userOwnedCaches_; }

    // Runs.
    std::shared_ptr<TrainingSession> NewTraining(const std::shared_ptr<UserSession>& userSession);
    std::shared_ptr<TrainingSession> GetCurrentTraining() const { return currentTraining; }
    // Stores the run, its results and its template's records together; true once they are on
    // disk, false when refused or failed (logged, the user told).
    QFuture<bool> EndTraining();
    std::shared_ptr<CompeteSession> NewMatch(const std::shared_ptr<UserSession>& matchTemplate);
    std::shared_ptr<CompeteSession> NewTournament(const Compete::TournamentTemplate& tournamentTemplate);
    std::shared_ptr<CompeteSession> GetCurrentCompetition() const { return currentCompetition; }
    QFuture<bool> EndCompetition();
    std::shared_ptr<SightingSession> NewSighting(const QString& firearmID);
    std::shared_ptr<SightingSession> GetCurrentSighting() const { return currentSighting; }
    QFuture<bool> EndSighting();

    // Social half.
    CachedList<Notification>* Notifications = nullptr;
    CachedList<FollowData>* FollowerData = nullptr;
    CachedTable<FeedPostReference>* UserPosts = nullptr;
    CachedTable<FeedPostReference>* FeedTable = nullptr;
    std::vector<ICache*> InitSocialData();
    void ClearSocialData();
    std::map<QString, std::shared_ptr<CachedValue<UserProfile>>> otherUsers;
    std::map<QString, std::shared_ptr<CachedValue<FollowData>>> ourFollowerTable;
    std::map<QString, std::shared_ptr<CachedList<FollowData>>> followerLists;

    // Social reads (SocialAccess.cpp). Each is none for a guest; caches are made once per id and
    // kept until the user changes.
    // Another user's live, read-only profile; none without an id.
    std::shared_ptr<CachedValue<UserProfile>> GetOtherUserProfile(const std::optional<QString>& id);
    // The signed-in user's follow record with `otherID`, both states `No` until one is stored.
    // Its WriteChanges writes the record's `followerOf` with the other user's mirror, and
    // nothing else: the other direction belongs to the other user.
    std::shared_ptr<CachedValue<FollowData>> GetOurFollowData(const std::optional<QString>& otherID);
    // That user's follow records, live and read-only; `FollowerData` for the signed-in user.
    CachedList<FollowData>* GetFollowList(const QString& userID);
    // The posts shown on that user's profile: `UserPosts` for the signed-in user; else a new table
    // per call, owned by `owner`: a followed user's friends feed, anyone else's public feed.
    CachedTable<FeedPostReference>* GetPosts(const QString& userID, const FollowData& userFollowData, QObject* owner);
    // Copies the sender's posts of the last `newFollowerFeedTimespan` days, and those it adds later,
    // into the recipient's following feed, until the signed-in user changes. No sender: the
    // signed-in user.
    void GiveInitFeedPosts(const QString& recipientID, const std::optional<QString>& senderID = std::nullopt);

    // User searches. Each answers once (once per id for Facebook ids) with the profiles found that
    // are finished and not private, in the query's order, or with none for a guest or a failed
    // read. A name matches as a prefix, case-sensitive, at most `AccessRules::kMaxFound` of them.
    using SearchResultsHandler =
        std::function<void(const std::optional<std::vector<std::shared_ptr<CachedValue<UserProfile>>>>&)>;
    void SearchByName(const QString& name, SearchResultsHandler onComplete, bool absoluteMatch = false);
    void SearchByPhoneNumber(const QString& phoneNumber, SearchResultsHandler onComplete, bool includeCode = false);
    void SearchByFacebookID(const QStringList& IDs, SearchResultsHandler onComplete);
    void PerformSearch(const Backend::Query& searchQuery,
                       std::function<void(const std::optional<Backend::Snapshot>&)> onComplete);
    // Abandons every search still running: none of them answers.
    void StopAllSearches();
    std::vector<std::shared_ptr<CachedValue<UserProfile>>>
    ConvertResultsToProfile(const std::optional<Backend::Snapshot>& results);

    // Accounts (AccountCreation.cpp). A completion takes none for success, else a text for the user.
    using Completion = std::function<void(const std::optional<QString>&)>;
    // Whether a stored profile has exactly this e-mail address; `checked` is false when the
    // question could not be answered, which never counts as a free address.
    struct EmailUse {
        bool checked = false;
        bool used = false;
    };
    QFuture<EmailUse> CheckIfEmailUsed(const QString& email);
    // Switches the hub to the new id and creates its profile (and first firearm) unless a stored
    // profile with a name exists; answers once the writes are on disk.
    void CreateNewUser(const NewUserData& newUser, Completion completion, bool forceCreation = false);
    QFuture<bool> DoCreation(const NewUserData& newUser);
    // Carries the guest copies of the runs, results, compete history, templates and firearms
    // (and the runs' pictures) into the signed-in account. A table without a guest copy is left
    // as it is; the guest copies are removed only once every write is on disk.
    void ConvertAllGuestDataExceptProfile(Completion completion);

    // The journal of a guest save that had begun: applied before any guest copy is read.
    static QString GuestJournalKey() { return QStringLiteral("DataManager/PendingGuestSave"); }
    static void ApplyGuestJournal();

    // The data an account of the older generation of the app kept under its legacy id, read from
    // the root tables for migration and never written.
    class OldDataContainer {
    public:
        OldDataContainer(QObject* owner, const QString& oldID, std::optional<QString> forUserID);
        ~OldDataContainer();
        std::unique_ptr<CachedValue<Old::Users>> profile;
        std::unique_ptr<CachedValue<Old::UserTemplates>> templates;
        std::unique_ptr<CachedList<Old::UserSession>> sessions;
        std::unique_ptr<CachedList<Old::UserSessionDetail>> sessionDetails;
        // The account that asked for it: the only one the migration writes into.
        const std::optional<QString> forUserID;

        Routine UntilFetchComplete();
        // True when one of the four reads failed (refused or broken), rather than found nothing.
        bool FetchFailed() const;
        // What the legacy account holds: templates of every folder, and runs.
        int TemplateCount() const;
        int SessionCount() const;
    };
    std::unique_ptr<OldDataContainer> oldData;

    // Legacy migration (LegacyMigration.cpp). Each routine reports once through its completion.
    void GetOldData(const QString& codePhoneNumber, Completion completion);
    // The legacy id of the account with this number, or none; ends failed when the look-up does.
    QFuture<std::optional<QString>> GetOldID(const QString& phoneNumber);
    void PopulateOldData(const QString& oldID);
    void DoMigration(Completion completion);

    // The per-template metrics over these caches, made on first use and kept with the hub.
    DataManagement::MetricsTables* tables();

    // The app pauses: the local preferences are saved.
    void OnApplicationPaused();

signals:
    void persistentDataReadyChanged();
    // Subscribed to by data views; the hub itself never raises it.
    void onPersistentDataChanged();

private:
    template <typename C>
    C* MakeCache(const QString& name, const char* origin);
    void SetReady(bool ready);
    Routine LoadPersistentData();
    Routine CreateNewUserRoutine(NewUserData newUser, Completion completion, bool forceCreation);
    Routine ConvertGuestDataRoutine(Completion completion);
    Routine GetOldDataRoutine(QString codePhoneNumber, Completion completion);
    Routine DoMigrationRoutine(Completion completion);
    QFuture<bool> SaveTogether(const std::vector<std::pair<CacheBase*, GuestEdit>>& guestEdits,
                               const Backend::Updates& updates, const QString& what);

    std::optional<QString> _userID;
    std::vector<ICache*> userOwnedCaches_;
    bool persistentDataReady_ = false;
    RoutineHandle persistentDataRoutine_;
    bool persistentDataStarted_ = false;

    std::shared_ptr<TrainingSession> currentTraining;
    std::shared_ptr<CompeteSession> currentCompetition;
    std::shared_ptr<SightingSession> currentSighting;
    std::unique_ptr<DataManagement::MetricsTables> tables_;

    // What the social reads started for the signed-in user: the new-follower copies and the
    // running searches end with it.
    std::unique_ptr<QObject> socialScope_;
    std::vector<RoutineHandle> activeSearches;
};

template <typename C>
C* DataManager::MakeCache(const QString& name, const char* origin)
{
    auto* cache = new C(this);
    cache->SetName(name);
    cache->SetOrigin(Backend::Path(QString::fromLatin1(origin)));
    return cache;
}

// Registers the stored templates of the data services; the app calls it once at start. The
// backend client is made when the readiness service is first used.
void RegisterDataServices(Runtime& runtime, std::function<std::unique_ptr<Backend::Client>()> makeClient);
