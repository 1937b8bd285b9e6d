/*
 * Checks how an account comes into being: the email check, the creation of the profile, the move
 * of a guest's data into the account, and the cached profiles of other users. The tests put JSON
 * straight into the backend with Store(), run an operation of Hub() and compare what Stored() then
 * reads back. Operations that answer through a callback are waited for with Until(). Guest data is
 * written before SetUserID() names the account, because the same managers serve the guest first
 * and the account afterwards.
 */
#include "DataFixture.h"

#include "data/storage/StorageManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QImage>

// The test also plays other users and the backend, storing what they would have stored.
class AccountCreationTest : public DataFixture {
protected:
    // The language is fixed because tests below compare error messages with their English text.
    AccountCreationTest() : DataFixture(true) { t.runtime().Text().SetLanguage(QStringLiteral("en")); }
    void SetUp() override { Ready(); }

    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    void Store(const QString& path, const QByteArray& json)
    {
        // An ASSERT in a helper returns from the helper alone, so a test goes on after a failed
        // store, already marked as failed.
        ASSERT_TRUE(Result(Db().SetRawJson(Backend::Path(path), json)).status.IsOk());
    }
    // Returns the JSON as text, so the tests search it for exact bytes such as "name":"Ana Ruiz",
    // without spaces around the colon.
    QByteArray Stored(const QString& path) { return Result(Db().Read(Backend::Path(path))).snapshot.RawJson(); }

    // Runs an operation that answers through a completion; its report.
    std::optional<QString> Report(const std::function<void(DataManager::Completion)>& start)
    {
        // A flag apart from the report is needed because nullopt is itself an answer: it means
        // success.
        bool answered = false;
        std::optional<QString> report;
        start([&](const std::optional<QString>& r) {
            report = r;
            answered = true;
        });
        // After a timeout the report is still nullopt and would read as success; this expectation
        // is what fails the test then.
        EXPECT_TRUE(Until([&] { return answered; }));
        return report;
    }

    std::optional<QString> Create(const NewUserData& user, bool force = false)
    {
        return Report([&](DataManager::Completion done) { Hub().CreateNewUser(user, done, force); });
    }

    // The country code and the number are kept apart here and joined in the stored profile: "+34"
    // and "6001234567" become "+346001234567".
    static NewUserData NewUser(const QString& id)
    {
        NewUserData user(id);
        user.name = QStringLiteral("Ana Ruiz");
        user.countryCode = QStringLiteral("+34");
        user.phoneNumber = QStringLiteral("6001234567");
        return user;
    }
};

TEST_F(AccountCreationTest, TheEmailCheckMatchesStoredAddressesExactly)
{
    Store(QStringLiteral("v2/UserData/u1"), R"({"name":"Ana","emailAddress":"ana@example.com"})");
    Store(QStringLiteral("v2/UserData/u2"), R"({"name":"Bo","emailAddress":"bo@example.com"})");
    const struct {
        // The near misses differ in one capital letter or lack the last letter, so neither a
        // case-blind match nor a prefix match would pass.
        const char* address;
        bool used;
    } cases[] = {{"ana@example.com", true}, {"Ana@example.com", false}, {"ana@example.co", false}, {"", false}};
    for (const auto& c : cases) {
        const auto answer = Result(Hub().CheckIfEmailUsed(QString::fromLatin1(c.address)));
        // `checked` says that the question was answered and `used` what the answer was. Without
        // the first, a failed lookup would look like a free address.
        EXPECT_TRUE(answer.checked) << c.address;
        EXPECT_EQ(answer.used, c.used) << c.address;
    }
}

TEST_F(AccountCreationTest, AnAccountWithoutAStoredProfileIsCreatedWithItsFirearm)
{
    auto user = NewUser(QStringLiteral("n1"));
    user.firearm = Firearm::New(QStringLiteral("Glock 19"));
    EXPECT_EQ(Create(user), std::nullopt);

    // Creation also makes the new account the current user; the test never calls SetUserID itself.
    EXPECT_EQ(Hub().UserID(), QStringLiteral("n1"));
    const QByteArray profile = Stored(QStringLiteral("v2/UserData/n1"));
    EXPECT_TRUE(profile.contains(R"("name":"Ana Ruiz")")) << profile.toStdString();
    EXPECT_TRUE(profile.contains(R"("codePhoneNumber":"+346001234567")"));
    EXPECT_TRUE(profile.contains(R"("userType":1)"));
    EXPECT_TRUE(Stored(QStringLiteral("v2/UserFirearms/n1")).contains("Glock 19"));
}

TEST_F(AccountCreationTest, AStoredProfileIsKeptUnlessCreationIsForced)
{
    Store(QStringLiteral("v2/UserData/n2"), R"({"id":"n2","name":"Old name","emailAddress":"old@example.com"})");
    EXPECT_EQ(Create(NewUser(QStringLiteral("n2"))), QStringLiteral("Cannot create user; one already exists!"));
    EXPECT_TRUE(Stored(QStringLiteral("v2/UserData/n2")).contains("Old name"));
    // The refusal must come before anything is written, so the firearms table has no entry either.
    EXPECT_FALSE(Stored(QStringLiteral("v2/UserFirearms/n2")).contains("name"));

    // Forced: the new fields replace the old ones, the rest of the profile stays.
    EXPECT_EQ(Create(NewUser(QStringLiteral("n2")), true), std::nullopt);
    const QByteArray profile = Stored(QStringLiteral("v2/UserData/n2"));
    EXPECT_TRUE(profile.contains("Ana Ruiz"));
    // The new user has no email set, and an unset field must not wipe the stored address.
    EXPECT_TRUE(profile.contains("old@example.com"));
}

TEST_F(AccountCreationTest, AProfileThatCannotBeReadIsNotWrittenOver)
{
    // The stored value is a JSON text where an object is expected. Creation has to tell this from
    // "no profile", which would let it write, and from "already exists", which has a message of
    // its own.
    Store(QStringLiteral("v2/UserData/n3"), R"("not a record")");
    EXPECT_EQ(Create(NewUser(QStringLiteral("n3"))),
              QStringLiteral("Cannot create user; the stored account could not be read"));
    EXPECT_EQ(Stored(QStringLiteral("v2/UserData/n3")), R"("not a record")");
}

TEST_F(AccountCreationTest, AGuestsDataAndPicturesMoveIntoTheAccount)
{
    // A guest's run with a picture, and a template.
    auto tmpl = UserSession::New(std::nullopt);
    // No user id is set yet, so this template and the run and result below are saved as the
    // guest's.
    tmpl->name = QStringLiteral("Bill drill");
    Hub().Templates->Value()->GetTrainingTemplates()->templates.push_back(tmpl);
    ASSERT_TRUE(Result(Hub().Templates->WriteChanges()));
    auto run = tmpl->Copy();
    Hub().Sessions->Value()->push_back(run);
    ASSERT_TRUE(Result(Hub().Sessions->WriteChanges()));
    auto result = MatchPlayerDetails::New(*run);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    bool stored = false;
    StorageManager::Instance()->StorePicture(picture, result->ID(), StorageManager::PictureType::Session, nullptr,
                                             [&](const std::optional<QString>& address) {
                                                 // The address is known only once the picture is
                                                 // stored, so the result is added to SessionDetails
                                                 // after the wait; written earlier, it would be saved
                                                 // without its imageURL.
                                                 result->imageURL = address;
                                                 stored = true;
                                             });
    ASSERT_TRUE(Until([&] { return stored; }, 0));
    ASSERT_TRUE(result->imageURL);
    Hub().SessionDetails->Value()->push_back(result);
    ASSERT_TRUE(Result(Hub().SessionDetails->WriteChanges()));

    // The account already has a compete history, of which the guest has no copy.
    Store(QStringLiteral("v2/CompeteHistory/g1"), R"({"matches":[],"tournaments":[],"note":"kept"})");
    // Read back and not taken from the literal above, so the later comparison does not depend on
    // how the store writes its JSON.
    const QByteArray history = Stored(QStringLiteral("v2/CompeteHistory/g1"));
    // The move goes to the current user, so the id must be set before the conversion starts.
    Hub().SetUserID(QStringLiteral("g1"));
    EXPECT_EQ(Report([&](auto done) { Hub().ConvertAllGuestDataExceptProfile(done); }), std::nullopt);

    EXPECT_TRUE(Stored(QStringLiteral("v2/UserTemplates/g1")).contains("Bill drill"));
    EXPECT_TRUE(Stored(QStringLiteral("v2/UserSessions/g1")).contains(run->ID().toUtf8()));
    // The guest has nothing for this table, and an empty guest copy must not replace the account's
    // own; the extra "note" would be lost if it did.
    EXPECT_EQ(Stored(QStringLiteral("v2/CompeteHistory/g1")), history);
    const QByteArray details = Stored(QStringLiteral("v2/UserSessionDetails/g1"));
    EXPECT_TRUE(details.contains("imageURL")) << details.toStdString();
    // Guest copies lie in the preferences under the bare table name, with no user id. They must be
    // gone after the move, or they would remain beside the account's data.
    auto& prefs = t.runtime().Preferences();
    for (const char* table : {"v2/UserSessions", "v2/UserSessionDetails", "v2/UserTemplates"})
        EXPECT_FALSE(prefs.HasKey(QString::fromLatin1(table))) << table;

    // The moved picture is readable at the result's new address.
    const auto moved = Hub().SessionDetails->Get(result->ID());
    ASSERT_TRUE(moved && moved->imageURL);
    QImage read;
    bool answered = false;
    // Loads the picture through the address in the moved result, which shows that the address
    // leads to a picture and is not just a leftover text.
    StorageManager::Instance()->GetPicture(
        *moved->imageURL, nullptr,
        [&](const QImage& p) {
            read = p;
            answered = true;
        },
        true);
    ASSERT_TRUE(Until([&] { return answered; }, 0));
    // Compares the size, 64 by 48, and not the pixels.
    EXPECT_EQ(read.size(), picture.size());
}

TEST_F(AccountCreationTest, TheGuestCopiesStayWhenTheAccountCannotTakeThem)
{
    auto tmpl = UserSession::New(std::nullopt);
    tmpl->name = QStringLiteral("Mine");
    Hub().Templates->Value()->GetTrainingTemplates()->templates.push_back(tmpl);
    ASSERT_TRUE(Result(Hub().Templates->WriteChanges()));
    // Taken before the move, so that the check below can demand the very same text and not just
    // that some copy is left.
    const QString guestCopy = t.runtime().Preferences().GetString(QStringLiteral("v2/UserTemplates"));

    // The account's templates cannot be read, so they are not written over.
    Store(QStringLiteral("v2/UserTemplates/g2"), R"("broken")");
    Hub().SetUserID(QStringLiteral("g2"));
    // Here a report is the expected outcome: the caller has to hear that the move did not succeed
    // in full.
    EXPECT_TRUE(Report([&](auto done) { Hub().ConvertAllGuestDataExceptProfile(done); }).has_value());
    // Keeping the guest copy matters because the account never received the template, so this is
    // its one stored copy.
    EXPECT_EQ(t.runtime().Preferences().GetString(QStringLiteral("v2/UserTemplates")), guestCopy);
    EXPECT_TRUE(Stored(QStringLiteral("v2/UserTemplates/g2")).contains("broken"));
}

TEST_F(AccountCreationTest, OtherProfilesAreSharedReadOnlyCachesForSignedInUsers)
{
    EXPECT_EQ(Hub().GetOtherUserProfile(QStringLiteral("x")), nullptr); // a guest
    Hub().SetUserID(QStringLiteral("me"));
    // Signed in or not, there is no profile to give without an id.
    EXPECT_EQ(Hub().GetOtherUserProfile(std::nullopt), nullptr);
    // Stored before the first request, so that the fetch has a profile to find.
    Store(QStringLiteral("v2/UserData/x"), R"({"name":"Xavi"})");
    auto profile = Hub().GetOtherUserProfile(QStringLiteral("x"));
    ASSERT_TRUE(profile);
    // A second request gives the same object, so all users of a profile share one fetch and one
    // value.
    EXPECT_EQ(Hub().GetOtherUserProfile(QStringLiteral("x")), profile);
    EXPECT_TRUE(profile->Readonly);
    ASSERT_TRUE(Until([&] { return profile->FetchFinished(); }));
    EXPECT_EQ(profile->PeekValue()->name, "Xavi");
    Hub().ClearSocialData();
    // After clearing, the same id gets a new object; the old one is no longer handed out.
    EXPECT_NE(Hub().GetOtherUserProfile(QStringLiteral("x")), profile);
}

// Under the backend's rules, as the sign-up asks it: by nobody, answered yes or no.
class EmailCheckUnderRules : public DataFixture {
protected:
    void SetUp() override { Ready(); }
};

TEST_F(EmailCheckUnderRules, NobodyLearnsWhetherAnAddressIsTaken)
{
    const QString uid = SignIn(QStringLiteral("ana"));
    auto& db = FirebaseManager::Instance()->Db();
    // The profile is written while its owner is still signed in, under her own id, since this
    // fixture does not pass the `true` that the one above does.
    ASSERT_TRUE(Result(db.SetRawJson(Backend::Path(QStringLiteral("v2/UserData")).Child(uid),
                                     R"({"name":"Ana","emailAddress":"ana@example.com"})"))
                    .status.IsOk());
    // From here on nobody is signed in, which is the state in which a sign-up asks the question.
    FirebaseManager::Instance()->App().Accounts().SignOut();
    // Asks about one stored and one unknown address. Both must come back as checked, so a refusal
    // cannot pass for "not used".
    for (const auto& [address, used] : {std::pair{"ana@example.com", true}, std::pair{"bo@example.com", false}}) {
        const auto answer = Result(Hub().CheckIfEmailUsed(QString::fromLatin1(address)));
        EXPECT_TRUE(answer.checked) << address;
        EXPECT_EQ(answer.used, used) << address;
    }
}
