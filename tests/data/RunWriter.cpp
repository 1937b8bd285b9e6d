// Writes training runs through the real data hub, one after another, and prints "saved <id>" for
// each run once the hub has acknowledged it. The durability test kills it at random moments.
//
//     quorvalen-run-writer DATA_DIR guest|USER_NAME
//
// A user signs in for real: the first start makes the account "<name>@example.com", and later
// starts over the same folder take up its kept sign-in.
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

std::shared_ptr<MatchPlayerDetails> Result(const UserSession& run, int shots)
{
    auto result = MatchPlayerDetails::New(run);
    for (int i = 0; i < shots; ++i) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = i % 11;
        hit->time = 0.5f + float(i);
        result->sessionHits.push_back(hit);
    }
    result->noOfShots = shots;
    result->ComputeScoreCountsFromSessionHits();
    return result;
}

Routine WriteRuns(bool guest, const QString& name)
{
    DataManager* hub = DataManager::Instance();
    if (!guest) {
        co_await FirebaseManager::Instance()->UntilReady();
        Backend::Auth& auth = FirebaseManager::Instance()->App().Accounts();
        if (auth.CurrentUser().IsNone()) {
            QFuture<Backend::AuthResult> made =
                auth.CreateUser(name + QStringLiteral("@example.com"), QStringLiteral("writer-pass"));
            co_await YieldTask{made};
            if (!made.result().IsOk()) {
                std::fprintf(stdout, "failed to sign in\n");
                std::fflush(stdout);
                QCoreApplication::exit(1);
                co_return;
            }
        }
        hub->SetUserID(auth.CurrentUser().uid);
    }
    co_await hub->UntilPersistentDataReady();
    auto library = hub->Templates->Value();
    auto tmpl = UserSession::New(hub->UserID());
    library->GetTrainingTemplates()->templates.push_back(tmpl);
    for (int n = 0;; ++n) {
        auto run = hub->NewTraining(tmpl);
        run->session->postName = QStringLiteral("run %1").arg(n);
        for (int i = 0; i < 3; ++i)
            run->AddSessionDetail(Result(*run->session, 5 + i));
        QFuture<bool> saved = hub->EndTraining();
        co_await YieldTask{saved};
        if (!saved.result()) {
            std::fprintf(stdout, "failed %s\n", qPrintable(run->session->ID()));
            std::fflush(stdout);
            QCoreApplication::exit(1);
            co_return;
        }
        std::fprintf(stdout, "saved %s\n", qPrintable(run->session->ID()));
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quorvalen-run-writer DATA_DIR guest|USER_NAME\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString who = QString::fromLocal8Bit(argv[2]);
    Runtime runtime(RuntimeOptions{dir, nullptr, true});
    RegisterDataServices(runtime, [dir] { return Backend::MakeEmbeddedClient({dir}); });
    QTimer::singleShot(0, &app, [&] {
        runtime.Frames().StartRoutine(DataManager::Instance(), WriteRuns(who == QLatin1String("guest"), who));
    });
    return app.exec();
}
