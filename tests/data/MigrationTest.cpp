/*
 * Tries the move of a legacy account into the tables of the current user, from look-up by phone
 * number to stored result. The backend is seeded with the legacy tables when it is made;
 * GetOldData finds the account and keeps it in oldData, and DoMigration then writes it under the
 * user's id. The helpers turn both completions into return values by running frames until they are
 * called. Results are read from the backend as well as from the hub's caches, and the legacy
 * tables are compared at the end to show they were left alone.
 */
#include "DataFixture.h"
#include "LegacySeed.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/text/Localisation.h"

namespace {

// What a completion said, once it was called: none for success.
using Report = std::optional<std::optional<QString>>;
// Holds an inner optional that is empty. Built from nullopt alone, the outer one would be empty,
// which means the completion was not called yet.
const Report kSuccess{std::in_place, std::nullopt};

} // namespace

// The hub over a backend that starts with a legacy account in its root tables.
class MigrationTest : public ::testing::Test {
protected:
    // extra lets a derived test add nodes. They must be given here, as the backend takes its seeds
    // when it is made.
    explicit MigrationTest(QList<QPair<QString, QJsonValue>> extra = {})
    {
        // The reports are compared as text, so the language is fixed.
        t.runtime().Text().SetLanguage(QStringLiteral("en"));
        const QString dir = t.dataDir();
        auto seeds = legacy.Nodes() + extra;
        // dir and seeds are captured by value, so the factory does not depend on the constructor's
        // locals still being there when it is called.
        RegisterDataServices(t.runtime(), [dir, seeds] {
            Backend::EmbeddedOptions options{dir};
            options.seeds = seeds;
            options.openAccess = true; // the hub's work, not the access rules, is tried here
            return Backend::MakeEmbeddedClient(options);
        });
    }
    void SetUp() override
    {
        ASSERT_TRUE(Until([] { return FirebaseManager::Instance()->IsReady(); }));
        // The id is set without a sign-in: the tables are reached by name, which the open access
        // allows.
        Hub().SetUserID(QStringLiteral("u1"));
    }

    DataManager& Hub() { return *DataManager::Instance(); }
    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }

    // Gives up with false after 20 seconds of wall time, so a hang fails the test instead of
    // blocking it; callers have to check the answer.
    bool Until(const std::function<bool()>& condition)
    {
        QElapsedTimer cap;
        cap.start();
        while (!condition()) {
            if (cap.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            t.Step();
        }
        return true;
    }
    Report GetOldData(const QString& number)
    {
        Report report;
        // Assigning an empty text still fills the outer optional, so success ends the wait just as
        // an error does. The completion writes to a local, which is why the wait comes before the
        // return.
        Hub().GetOldData(number, [&](const std::optional<QString>& text) { report = text; });
        EXPECT_TRUE(Until([&] { return report.has_value(); }));
        return report;
    }
    Report Migrate()
    {
        Report report;
        Hub().DoMigration([&](const std::optional<QString>& text) { report = text; });
        EXPECT_TRUE(Until([&] { return report.has_value(); }));
        return report;
    }
    QJsonValue Stored(const QString& path)
    {
        // Goes past the caches to the backend. A node that does not exist gives null, which the
        // tests use to show that nothing was written.
        auto read = Db().Read(Backend::Path(path));
        EXPECT_TRUE(Until([&] { return read.isFinished(); }));
        return read.result().snapshot.Value();
    }
    QStringList TrainingNames(const QJsonValue& library)
    {
        QStringList names;
        // Looks in the first folder, the training one. If a step of the path is missing the array
        // is empty, so the comparison fails with an empty list and not a crash.
        for (const QJsonValue& tmpl : library[QStringLiteral("folders")][0][QStringLiteral("templates")].toArray())
            names << tmpl[QStringLiteral("name")].toString();
        return names;
    }

    TestRuntime t;
    LegacySeed legacy;
};

TEST_F(MigrationTest, LegacyAccountIsFoundCountedAndCarriedIntoTheAccountOnce)
{
    ASSERT_EQ(GetOldData(legacy.codePhoneNumber), kSuccess);
    ASSERT_TRUE(Hub().oldData);
    // The look-up finishes before the legacy tables have been fetched, so the counts below have to
    // wait for both.
    ASSERT_TRUE(Until([&] { return Hub().oldData->sessions->FetchFinished(); }));
    ASSERT_TRUE(Until([&] { return Hub().oldData->templates->FetchFinished(); }));
    // The count includes the template that cannot be read, so seven are counted here and six are
    // carried over.
    EXPECT_EQ(Hub().oldData->TemplateCount(), 7); // two folders, of three and four
    EXPECT_EQ(Hub().oldData->SessionCount(), 2);

    EXPECT_EQ(Migrate(), kSuccess);
    // Every legacy template but the one that cannot be read, in the training folder.
    const QStringList expected{QStringLiteral("Old Bullseye"),  QStringLiteral("Old Timed"),
                               QStringLiteral("Garage Ten"),    QStringLiteral("Garage Twenty"),
                               QStringLiteral("Garage Thirty"), QStringLiteral("Garage Forty")};
    EXPECT_EQ(TrainingNames(Stored(QStringLiteral("v2/UserTemplates/u1"))), expected);
    // The keys are the same at each migration, which lets a second one write over these runs
    // rather than add more. QJsonObject gives its keys sorted.
    EXPECT_EQ(Stored(QStringLiteral("v2/UserSessions/u1")).toObject().keys(),
              (QStringList{QStringLiteral("legacy-run1"), QStringLiteral("legacy-run2")}));
    const QJsonValue result = Stored(QStringLiteral("v2/UserSessionDetails/u1/legacy-result2"));
    EXPECT_EQ(result[QStringLiteral("score")].toInt(), 82);
    EXPECT_EQ(result[QStringLiteral("secondsElapsed")].toInt(), 65);
    EXPECT_TRUE(Stored(QStringLiteral("v2/UserData/u1"))[QStringLiteral("hasMigrated")].toBool());
    // The caches show what was stored.
    EXPECT_TRUE(Hub().UserData->Value()->hasMigrated);
    EXPECT_EQ(Hub().Sessions->Value()->size(), 2u);
    EXPECT_EQ(Hub().Templates->Value()->GetTrainingTemplates()->templates.size(), 6u);

    // Migrating again, in this hub and in a fresh one, adds nothing.
    EXPECT_EQ(GetOldData(legacy.codePhoneNumber), kSuccess);
    EXPECT_EQ(Migrate(), kSuccess);
    // Going to guest and back makes the hub load the account again, so the repeat cannot lean on
    // what the first migration left in memory.
    Hub().SetUserID(std::nullopt);
    Hub().SetUserID(QStringLiteral("u1"));
    EXPECT_EQ(GetOldData(legacy.codePhoneNumber), kSuccess);
    EXPECT_EQ(Migrate(), kSuccess);
    EXPECT_EQ(TrainingNames(Stored(QStringLiteral("v2/UserTemplates/u1"))), expected);
    EXPECT_EQ(Stored(QStringLiteral("v2/UserSessions/u1")).toObject().size(), 2);
    EXPECT_EQ(Stored(QStringLiteral("v2/UserSessionDetails/u1")).toObject().size(), 2);
    EXPECT_EQ(Hub().SessionDetails->Value()->size(), 2u);

    // The legacy tables are as they were.
    for (const auto& [path, value] : legacy.Nodes())
        EXPECT_EQ(Stored(path), value) << path.toStdString();
}

TEST_F(MigrationTest, LookUpReportsWhatItFound)
{
    // A blank number has a report of its own, apart from that for a number no account has.
    EXPECT_EQ(GetOldData(QStringLiteral("  ")), Report(QStringLiteral("No phone number given")));
    EXPECT_EQ(GetOldData(QStringLiteral("+15559999999")), Report(QStringLiteral("No account found")));
    EXPECT_FALSE(Hub().oldData);
    // A number that only starts like the stored one is another number.
    EXPECT_EQ(GetOldData(legacy.codePhoneNumber.left(8)), Report(QStringLiteral("No account found")));
    // The screens show these texts as they come, so they are in the user's language.
    ASSERT_TRUE(t.runtime().Text().SetLanguage(QStringLiteral("es")));
    EXPECT_EQ(GetOldData(QStringLiteral("+15559999999")), Report(QStringLiteral("No se encontró ninguna cuenta")));
}

TEST_F(MigrationTest, MigrationWithoutLegacyDataOrForAnotherAccountWritesNothing)
{
    // No look-up has been made, so there is no legacy data to move.
    EXPECT_EQ(Migrate(), Report(QStringLiteral("Unknown error")));

    ASSERT_EQ(GetOldData(legacy.codePhoneNumber), kSuccess);
    // The look-up was made for u1. Changing the user afterwards must not carry its result into
    // another account, and the loop below checks that neither of the two got anything.
    Hub().SetUserID(QStringLiteral("u2"));
    EXPECT_EQ(Migrate(), Report(QStringLiteral("Unknown error")));
    for (const QString& user : {QStringLiteral("u1"), QStringLiteral("u2")}) {
        EXPECT_TRUE(Stored(QStringLiteral("v2/UserSessions/") + user).isNull());
        EXPECT_TRUE(Stored(QStringLiteral("v2/UserData/") + user).isNull());
    }
}

// A second legacy user whose record is not sound: the look-up fails rather than finds nothing.
class BrokenLegacyTest : public MigrationTest {
protected:
    // The id is a number here, so the record matches the phone number but cannot be read as a
    // user.
    BrokenLegacyTest()
        : MigrationTest({{QStringLiteral("Users/legacy-8"),
                          QJsonObject{{QStringLiteral("id"), 8},
                                      {QStringLiteral("codePhoneNumber"), QStringLiteral("+15550002222")}}}})
    {
    }
};

TEST_F(BrokenLegacyTest, FailedLookUpReportsUnknownError)
{
    EXPECT_EQ(GetOldData(QStringLiteral("+15550002222")), Report(QStringLiteral("Unknown error")));
    // A failed look-up leaves nothing behind that a migration could pick up.
    EXPECT_FALSE(Hub().oldData);
}
