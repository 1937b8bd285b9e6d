/*
 * Joins the database, the file storage and the accounts into one client under a shared access
 * policy. When the accounts report a new identity, it is handed to both the database and the
 * files, so their later requests are made as that user. The start-up check prepares the three
 * parts, writes the seeds where nothing is stored, and answers once the last seed is settled.
 */
#include "backend/embedded/EmbeddedClient.h"

#include "backend/core/AccessRules.h"
#include "backend/embedded/EmbeddedAuth.h"
#include "backend/embedded/EmbeddedDatabase.h"
#include "backend/embedded/EmbeddedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPromise>

#include "platform/async/Then.h"

namespace Backend {

namespace {

class EmbeddedClient final : public Client {
public:
    // Members are built in the order of their declaration, and this relies on it: the database and
    // the files refer to the policy, the files also read the database's tree, and the accounts'
    // callback uses both. Moving a declaration could hand out a reference to something not yet
    // built.
    explicit EmbeddedClient(const EmbeddedOptions& options)
        : policy_(options.openAccess ? std::unique_ptr<AccessPolicy>(std::make_unique<AllowEverything>())
                                     : std::make_unique<AccessRules>(options.clock ? options.clock : SystemClock())),
          db_(!options.database.isEmpty()
                  ? options.database
                  : QFileInfo(QDir(options.dataDir).filePath(QStringLiteral("backend.db"))).absoluteFilePath(),
              options.maxDatabasePages, *policy_),
          files_(QDir(options.dataDir).absoluteFilePath(QStringLiteral("files")), options.maxStorageBytes, *policy_,
                 db_.Tree()),
          auth_(options.dataDir, options.database, options.clock,
                MakeProviderVerifier(options.providers, options.clock),
                [this](const Identity& caller) {
                    db_.SetCaller(caller);
                    files_.SetCaller(caller);
                }),
          seeds_(options.seeds)
    {
    }

    QFuture<DependencyCheck> CheckDependencies() override
    {
        // The check runs once; later calls get the same future, whether it is pending or finished.
        if (check_.isValid())
            return check_;
        auto promise = std::make_shared<QPromise<DependencyCheck>>();
        promise->start();
        check_ = promise->future();
        const QString filesProblem = files_.Prepare();
        QFuture<DependencyCheck> tree = db_.Check();
        // The kept sign-in is taken up before the check answers, so the app knows who is there.
        Then(auth_.Start(), &context_, [this, tree, promise, filesProblem](DependencyCheck accounts) {
            Then(tree, &context_, [this, promise, filesProblem, accounts](DependencyCheck check) {
                // One answer has to stand for three parts: a database problem comes first, then
                // the files, then the accounts. If the files and the accounts both fail,
                // StorageUnavailable is reported.
                Seed(promise, check.IsAvailable() && !filesProblem.isEmpty()
                                  ? DependencyCheck{DependencyStatus::StorageUnavailable, filesProblem}
                              : check.IsAvailable() ? accounts
                                                    : check);
            });
        });
        return check_;
    }

    Database& Db() override { return db_; }
    FileStorage& Files() override { return files_; }
    Auth& Accounts() override { return auth_; }

private:
    void Seed(const std::shared_ptr<QPromise<DependencyCheck>>& promise, const DependencyCheck& check)
    {
        // An empty seed list has to be answered here, because the countdown below would never
        // start.
        if (!check.IsAvailable() || seeds_.isEmpty()) {
            promise->addResult(check);
            promise->finish();
            return;
        }
        // Each seed goes in only where nothing is stored yet, so a later start changes nothing.
        auto left = std::make_shared<qsizetype>(seeds_.size());
        // Counts down on the main thread, so it needs no lock: with 3 seeds, the third call
        // reaches 0 and completes the promise. A refused seed counts as well, and does not alter
        // the check's answer.
        auto done = [promise, left, check] {
            if (--*left == 0) {
                promise->addResult(check);
                promise->finish();
            }
        };
        for (const auto& [path, value] : seeds_)
            Then(db_.Seed(Path(path), value), &context_, [done](const WriteResult&) { done(); });
    }

    // Destroyed in reverse order, so the policy outlives the parts that refer to it.
    std::unique_ptr<AccessPolicy> policy_;
    EmbeddedDatabase db_;
    EmbeddedFiles files_;
    EmbeddedAuth auth_;
    QList<QPair<QString, QJsonValue>> seeds_;
    QFuture<DependencyCheck> check_;
    // Continuations of the check run on the main thread while the client lives; made last and so
    // destroyed first, so that none runs while the database finishes its pending futures.
    QObject context_;
};

} // namespace

std::unique_ptr<Client> MakeEmbeddedClient(const EmbeddedOptions& options)
{
    return std::make_unique<EmbeddedClient>(options);
}

} // namespace Backend
