/*
 * Finds people to follow in three ways: through the phone's contacts in the sign-up wizard,
 * through Facebook friends, and by name. The address book and provider settings must be ready
 * before the Journey is made, and the shooters are seeded before Nora signs up, so that there is
 * someone to match. Phone numbers tie the seeded people to the contacts, and a Facebook name ties
 * Kai to the friends list. The returned IDs then name the rows that the steps look for.
 */
#include "PeopleSteps.h"
#include "ProviderSteps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const account::Person kNora{QStringLiteral("Nora Lind"), QStringLiteral("nora.lind@example.com"), people::kPassword};

// The address book that Nora's phone exports: two shooters who train here, one whose profile is
// private, a number nobody has, a short local number and a card the phone wrote badly.
QByteArray AddressBook()
{
    // The numbers come in several shapes but have to match the plain digits seeded below: "+1
    // (555) 010-0001" must find 5550100001, and "555-010-0002" must find 5550100002. Pia's comes
    // as a tel: URI. The cards also mix vCard versions 2.1, 3.0 and 4.0.
    return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ortiz;Lena;;;\r\nTEL;CELL:+1 (555) 010-0001\r\nEND:VCARD\r\n"
           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Omar Haddad\r\nTEL;TYPE=HOME:555-010-0002\r\nTEL:555-0100\r\nEND:VCARD\r\n"
           "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Pia Sand\r\nTEL;VALUE=uri:tel:5550100003\r\nEND:VCARD\r\n"
           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Plumber\r\nTEL:5559990000\r\nEND:VCARD\r\n"
           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Half a card\r\nthis is not a line of a card\r\nEND:VCARD\r\n";
}

} // namespace

// Nora signs up; her wizard suggests the shooters among her contacts (never a private one), and
// she follows them all at once. Later she searches for a shooter by name and asks to follow him.
TEST(Journey, FindFriends)
{
    // The folder is deleted with this object. Declared before the Journey, it is destroyed after
    // it, so the address book outlasts the app's run.
    QTemporaryDir contacts;
    const QString book = contacts.filePath("contacts.vcf");
    {
        // The enclosing block closes the file, which flushes it to disk before the app can read
        // it.
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AddressBook());
    }
    const QJsonObject providers = ProviderAddresses();
    if (providers.isEmpty())
        GTEST_SKIP() << "the identity providers are not running (QUORVALEN_AUTH_MOCK_DIR)";
    QMap<QString, QString> settings = ProviderSettings(providers);
    settings.insert("contacts.file", book);
    Journey j({.size = {360, 640}, .settings = settings});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitUntil([] { return FirebaseManager::Instance()->IsReady(); }, "the backend"));
    const QString lena = people::Seed(j, {"Lena Ortiz", "lena@example.com", 0, "5550100001"});
    const QString omar = people::Seed(j, {"Omar Haddad", "omar@example.com", 1, "5550100002"});
    const QString pia = people::Seed(j, {"Pia Sand", "pia@example.com", 2, "5550100003"});
    // Tomás has neither a phone number nor a Facebook name, so the search by name is what finds
    // him. Kai has a Facebook name but no number, so the contacts cannot bring him up.
    const QString tomas = people::Seed(j, {"Tomás Reyes", "tomas@example.com", 0});
    const QString kai = people::Seed(j, {"Kai Brandt", "kai@example.com", 0, {}, "kai-on-facebook"});
    // An empty ID counts as a failed seeding. Going on would build row names such as "suggestion_"
    // with nobody behind them.
    ASSERT_FALSE(lena.isEmpty() || omar.isEmpty() || pia.isEmpty() || tomas.isEmpty() || kai.isEmpty());
    // Her Facebook account (every sign-in of the provider names "johndoe") has Kai as a friend.
    {
        // The friend's name here must equal the one in Kai's seed, or connecting Facebook would
        // find nobody.
        QFile friends(QDir(qEnvironmentVariable("QUORVALEN_AUTH_MOCK_DIR")).filePath("friends.json"));
        ASSERT_TRUE(friends.open(QIODevice::WriteOnly));
        friends.write(R"({"johndoe": ["kai-on-facebook"]})");
    }
    // Expected before the sign-up starts, so it does not matter at which step the address book is
    // read. The half card is the one meant.
    j.ExpectLog("cards of the address book could not be read");

    people::SignUp(j, kNora, "6125550199");
    if (HasFatalFailure())
        return;
    // Read after the sign-up, once the ID exists. It is needed below for the path of the stored
    // requests and for finding her own row.
    const QString nora = DataManager::Instance()->UserID().value_or(QString());
    j.Tap("detailsKitSingle");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsFirearmName"); }, "the firearm step"));
    j.Type("detailsFirearmName", "Carry 9mm");
    j.Tap("detailsAddFirearm");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("pictureChooseButton"); }, "the picture step"));
    j.Tap("detailsSkip");

    // The suggestions from her contacts.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsSuggestions"); }, "the suggestions step"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("suggestion_" + lena) && j.IsShown("suggestion_" + omar); },
                            "the contacts who train here"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("followAllButton") && j.Find("followAllButton")->isEnabled(); },
                            "every row loaded"));
    // Checked after the follow-all button is enabled; earlier, a missing row could just mean that
    // the list was still loading.
    EXPECT_FALSE(j.IsShown("suggestion_" + pia)) << "a private profile is never suggested";
    // Five cards give two people: Pia is private, the plumber's number belongs to nobody seeded,
    // and the half card cannot be read. Omar counts once despite his two numbers.
    EXPECT_EQ(j.Text("followAllLabel"), "2 Athletes to follow");
    j.Snapshot("suggestions");

    j.Tap("followAllButton");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("followAllRow"); }, "nobody left to ask"));
    // Lena's button is checked for its text and Omar's for being off, so both signs of a sent
    // request are covered.
    EXPECT_EQ(j.Find("suggestionFollow_" + lena)->property("text").toString(), "Requested");
    EXPECT_FALSE(j.Find("suggestionFollow_" + omar)->isEnabled());
    j.Snapshot("suggestions-requested");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Watch the tutorial?"); }, "the tutorial offer"));
    j.Tap("detailsSkip");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));

    // The buttons show what the screen believes; this reads the backend to see that the requests
    // were stored, under Nora's ID and then the ID of the person asked.
    for (const QString& asked : {lena, omar}) {
        const auto stored = account::Answer(
            j, FirebaseManager::Instance()->Db().Read(Backend::Path("v2/FollowData").Child(nora).Child(asked)),
            "the request");
        ASSERT_TRUE(stored);
        // A missing record fails here too: it reads as an empty object, whose toInt() gives 0.
        EXPECT_EQ(stored->snapshot.Value().toObject().value("followerOf").toInt(), 1);
    }

    // Her Facebook friends, once she connects Facebook.
    ASSERT_TRUE(people::OpenFindFriends(j));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("facebookBanner"); }, "the Facebook banner"));
    j.Snapshot("find-friends-facebook");
    // The browser's mode has to be set before the tap that starts the provider's sign-in.
    UseBrowser(HttpBrowser::Mode::SignIn);
    j.Tap("facebookConnect");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("suggestion_" + kai); }, "her Facebook friend"));
    // Lena and Omar have been asked already, which leaves Kai as the one to follow.
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("1 Athlete to follow"); }, "the follow-all row"));
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->facebookID, "johndoe");
    j.Snapshot("find-friends-facebook-friends");

    // A shooter found by name.
    j.Type("findFriendsSearch", "Tom");
    // "Tom" stops before the accent in "Tomás", so this checks a partial name and not how accents
    // are matched.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("suggestion_" + tomas); }, "the shooter found"));
    EXPECT_FALSE(j.IsShown("followAllRow")) << "a search offers no follow-all";
    j.Tap("suggestionFollow_" + tomas);
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("suggestionFollow_" + tomas) == "Requested"; }, "the request"));
    j.Snapshot("find-friends-search");

    // Herself: the button leads to her own profile.
    account::Retype(j, "findFriendsSearch", "Nora");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("suggestionFollow_" + nora); }, "her own row"));
    // Her own row uses the same button name as the others, so the text is what tells it apart
    // before the tap.
    EXPECT_EQ(j.Text("suggestionFollow_" + nora), "Your profile");
    j.Tap("suggestionFollow_" + nora);
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
}
