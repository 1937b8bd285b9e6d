#include "backend/embedded/EmbeddedClient.h"

#include "backend/embedded/EmbeddedDatabase.h"
#include "backend/embedded/EmbeddedFiles.h"

#include <QDir>
#include <QFileInfo>

namespace Backend {

namespace {

class EmbeddedClient final : public Client {
public:
    explicit EmbeddedClient(const EmbeddedOptions& options)
        : db_(QFileInfo(QDir(options.dataDir).filePath(QStringLiteral("backend.db"))).absoluteFilePath(),
              options.maxDatabasePages),
          files_(QDir(options.dataDir).absoluteFilePath(QStringLiteral("files")), options.maxStorageBytes)
    {
    }

    QFuture<DependencyCheck> CheckDependencies() override
    {
        if (!check_.isValid()) {
            const QString filesProblem = files_.Prepare();
            check_ = db_.Check().then([filesProblem](DependencyCheck check) {
                if (check.IsAvailable() && !filesProblem.isEmpty())
                    check = {DependencyStatus::StorageUnavailable, filesProblem};
                return check;
            });
        }
        return check_;
    }

    Database& Db() override { return db_; }
    FileStorage& Files() override { return files_; }

private:
    EmbeddedDatabase db_;
    EmbeddedFiles files_;
    QFuture<DependencyCheck> check_;
};

} // namespace

std::unique_ptr<Client> MakeEmbeddedClient(const EmbeddedOptions& options)
{
    return std::make_unique<EmbeddedClient>(options);
}

} // namespace Backend
