/*
 * Looks up older data by phone number and migrates it if the lookup reports no problem, turning
 * two callback-style calls into steps a routine can await.
 */
#include "accounts/signup/LegacyMigration.h"

#include "data/hub/DataManager.h"

#include <QDebug>
#include <QPointer>

#include <memory>
#include <optional>

namespace {

// One completion's answer, awaited by a routine.
struct Reported {
    // Kept apart from the text because an answer without text means success, which would otherwise
    // look like no answer yet.
    bool done = false;
    std::optional<QString> text;
};

WaitUntil Answered(const std::shared_ptr<Reported>& answer)
{
    return WaitUntil{[answer] { return answer->done; }};
}

DataManager::Completion Into(const std::shared_ptr<Reported>& answer)
{
    return [answer](const std::optional<QString>& text) {
        answer->text = text;
        answer->done = true;
    };
}

} // namespace

Routine MigrateLegacyDataAfterSignUp(QString codePhoneNumber)
{
    QPointer<DataManager> hub = DataManager::Instance();
    auto found = std::make_shared<Reported>();
    hub->GetOldData(codePhoneNumber, Into(found));
    co_await Answered(found);
    if (found->text) {
        qInfo().noquote() << QStringLiteral("Migration skipped. Reason: ") + *found->text;
        co_return;
    }
    // The hub may have been destroyed during the wait, so the guarded pointer is tested again
    // before use.
    if (!hub)
        co_return;
    auto migrated = std::make_shared<Reported>();
    hub->DoMigration(Into(migrated));
    co_await Answered(migrated);
    qInfo().noquote() << QStringLiteral("Migration result: ") + migrated->text.value_or(QStringLiteral("SUCCESS"));
}
