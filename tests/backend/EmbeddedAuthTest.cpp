// The embedded client's accounts: the kept sign-in, the caller of its requests, the outbox.
#include "BackendContract.h"

#include "backend/embedded/EmbeddedClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <sys/stat.h>

using namespace Backend;

namespace {

// Each test gets a data folder of its own. A second call of Start stands for a restart of the app:
// it opens a new client on the same folder, while the clock, the outbox and the change count
// belong to the fixture and carry on.
class EmbeddedAuthTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start()
    {
        // The old client must be gone before the next one opens the folder, because the database
        // takes one writer at a time.
        client.reset();
        EmbeddedOptions options{dir.path()};
        // The clock reads the field at every call, so a test moves time by adding to now, without
        // a restart.
        options.clock = [this] { return now; };
        client = MakeEmbeddedClient(options);
        QObject::connect(&client->Accounts(), &Auth::messageSent, &context,
                         [this](const OutgoingMessage& m) { outbox << m; });
        QObject::connect(&client->Accounts(), &Auth::userChanged, &context, [this] { ++changes; });
        ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
    }
    Auth& auth() { return client->Accounts(); }
    QString TokenFile() const { return QDir(dir.path()).filePath("signin.token"); }

    QTemporaryDir dir;
    // In milliseconds. A fixed start makes expiry depend only on what a test adds.
    qint64 now = 1'800'000'000'000;
    QObject context;
    QList<OutgoingMessage> outbox;
    int changes = 0;
    // Declared last, so it is destroyed first, while the folder, the outbox, the counter and the
    // clock's field that its callbacks use still exist.
    std::unique_ptr<Client> client;
};

TEST_F(EmbeddedAuthTest, TheSignInIsKeptAcrossARestartInAFileOnlyItsOwnerReads)
{
    EXPECT_TRUE(auth().CurrentUser().IsNone());
    const AuthResult made = Await(auth().CreateUser("ann@example.com", "secret-pass"));
    ASSERT_TRUE(made.IsOk()) << qPrintable(made.message);
    // Creating an account also signs it in, and the database takes the same user as the caller of
    // its requests without a further step.
    EXPECT_EQ(auth().CurrentUser().uid, made.user.uid);
    EXPECT_EQ(client->Db().Caller().uid, made.user.uid);
    EXPECT_EQ(changes, 1);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(TokenFile()).constData(), &info), 0);
    // The mask drops the file type bits from the mode. 0600 leaves reading and writing to the
    // owner and nothing to the group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    QFile token(TokenFile());
    ASSERT_TRUE(token.open(QIODevice::ReadOnly));
    const QByteArray secret = token.readAll().trimmed();
    // The length matters to the search further down as well: a very short token could turn up in
    // the files by chance.
    EXPECT_GE(secret.size(), 40);

    // No credential is given after this restart, so the user and the database's caller can only
    // come from what the folder keeps.
    Start();
    EXPECT_EQ(auth().CurrentUser().uid, made.user.uid);
    EXPECT_EQ(auth().CurrentUser().email, "ann@example.com");
    EXPECT_EQ(client->Db().Caller().uid, made.user.uid);

    // The backend keeps only a hash of the token, and no password in clear.
    client.reset();
    // The pattern also takes in files that lie beside the database under a longer name, such as a
    // journal, where written bytes can remain.
    for (const QString& name : QDir(dir.path()).entryList({"accounts.db*"}, QDir::Files)) {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(secret)) << qPrintable(name);
        EXPECT_FALSE(bytes.contains("secret-pass")) << qPrintable(name);
    }
    Start();
    auth().SignOut();
    EXPECT_TRUE(auth().CurrentUser().IsNone()); // at once
    EXPECT_TRUE(client->Db().Caller().IsNone());
    // The restart shows that the sign-out was lasting and did not just clear the user in memory.
    Start();
    EXPECT_TRUE(auth().CurrentUser().IsNone());
    EXPECT_FALSE(QFile::exists(TokenFile()));
}

TEST_F(EmbeddedAuthTest, CodesAndLinksReachTheAppThroughTheOutboxAndNoSecretIsLogged)
{
    QStringList logged;
    // Qt takes a plain function as message handler, so the lambda cannot capture the list. A
    // static pointer leads it there.
    static QStringList* sink = nullptr;
    sink = &logged;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });

    const CodeRequest request = Await(auth().SendPhoneCode("+15551234567"));
    ASSERT_TRUE(request.IsOk());
    ASSERT_EQ(outbox.size(), 1);
    const QString code = outbox[0].code;
    // A wrong code is refused without using up the request: the same verificationId signs in on
    // the next line with the right code.
    ASSERT_TRUE(Await(auth().SignIn(Credential::Phone(request.verificationId, "999999x"))).error ==
                AuthError::InvalidCredential);
    const AuthResult in = Await(auth().SignIn(Credential::Phone(request.verificationId, code)));
    ASSERT_TRUE(in.IsOk());
    ASSERT_TRUE(Await(auth().Link(Credential::Email("ann@example.com", "secret-pass"))).IsOk());
    // The account already has an email sign-in from the line before, so a second address is
    // refused although no account here uses it.
    EXPECT_EQ(Await(auth().Link(Credential::Email("bob@example.com", "secret-pass"))).error,
              AuthError::CredentialInUse);
    ASSERT_TRUE(Await(auth().SendPasswordReset("ann@example.com")).IsOk());
    // The phone code was the first message and the reset link is the second. Signing in and
    // linking sent nothing.
    ASSERT_EQ(outbox.size(), 2);
    // Takes what follows the first "code=": a link ending in code=abc gives abc.
    const QString link = outbox[1].link.section("code=", 1);
    ASSERT_TRUE(Await(auth().ConfirmPasswordReset(link, "other-pass")).IsOk());
    // A reset ends every sign-in of the account, this device's too.
    EXPECT_TRUE(auth().CurrentUser().IsNone());
    EXPECT_TRUE(client->Db().Caller().IsNone());
    // This sign-in also puts a new token in place of the one that the reset ended. The file read
    // below needs it.
    EXPECT_TRUE(Await(auth().SignIn(Credential::Email("ann@example.com", "other-pass"))).IsOk());
    EXPECT_EQ(Await(auth().IsEmailRegistered("ann@example.com")).registered, true);

    qInstallMessageHandler(previous);
    QFile token(TokenFile());
    ASSERT_TRUE(token.open(QIODevice::ReadOnly));
    const QString secrets[] = {code,          request.verificationId, link,
                               "secret-pass", "other-pass",           QString::fromLatin1(token.readAll().trimmed())};
    for (const QString& line : logged)
        for (const QString& secret : secrets)
            EXPECT_FALSE(line.contains(secret)) << qPrintable(line);
}

TEST_F(EmbeddedAuthTest, TheLegacyRecordsOfAConfirmedNumberAreReadableForAWhile)
{
    // The older app's tables, as a migration finds them (stored past the rules, as they came).
    {
        // The fixture's client makes way for one without access rules on the same folder, and that
        // one is closed again before Start.
        client.reset();
        EmbeddedOptions options{dir.path()};
        options.openAccess = true;
        auto open = MakeEmbeddedClient(options);
        ASSERT_TRUE(Await(open->CheckDependencies()).IsAvailable());
        ASSERT_TRUE(
            Await(open->Db().Set(Path("Users/old1"), QJsonObject{{"id", "old1"}, {"codePhoneNumber", "+15550001111"}}))
                .status.IsOk());
        ASSERT_TRUE(Await(open->Db().Set(Path("UserTemplates/old1/t1"), QJsonObject{{"name", "Draw"}})).status.IsOk());
        ASSERT_TRUE(
            Await(open->Db().Set(Path("Users/old2"), QJsonObject{{"id", "old2"}, {"codePhoneNumber", "+15550002222"}}))
                .status.IsOk());
        open.reset();
        Start();
    }
    // The same query is asked before and after the number is confirmed. Before, it is refused
    // outright and does not come back empty.
    const Query byNumber = Query(Path("Users")).OrderByChild("codePhoneNumber").EqualTo("+15550001111");
    ASSERT_TRUE(Await(auth().CreateUser("ann@example.com", "secret-pass")).IsOk());
    EXPECT_EQ(Await(client->Db().Read(byNumber)).status.error, Error::PermissionDenied);

    const CodeRequest request = Await(auth().SendPhoneCode("+15550001111"));
    // The number is confirmed for the account that is already signed in by email.
    ASSERT_TRUE(Await(auth().ConfirmPhoneNumber(Credential::Phone(request.verificationId, outbox.last().code))).IsOk());
    const ReadResult found = Await(client->Db().Read(byNumber));
    ASSERT_TRUE(found.status.IsOk()) << qPrintable(found.status.ToString());
    EXPECT_EQ(found.snapshot.ChildrenCount(), 1);
    // The templates carry no number themselves. They open because the record Users/old1 holds the
    // confirmed one; old2 has another number and stays closed.
    EXPECT_TRUE(Await(client->Db().Read(Path("UserTemplates/old1"))).status.IsOk());
    EXPECT_EQ(Await(client->Db().Read(Path("UserTemplates/old2"))).status.error, Error::PermissionDenied);
    EXPECT_EQ(Await(client->Db().Read(Query(Path("Users")).OrderByChild("codePhoneNumber").EqualTo("+15550002222")))
                  .status.error,
              Error::PermissionDenied);
    // The access is for reading only, even below a node that can be read.
    EXPECT_EQ(Await(client->Db().Set(Path("UserTemplates/old1/t1/name"), "x")).status.error, Error::PermissionDenied);
    // The migration keeps writing to its own account.
    const QString uid = auth().CurrentUser().uid;
    EXPECT_TRUE(
        Await(client->Db().Set(Path("v2/UserTemplates/" + uid + "/t1"), QJsonObject{{"name", "Draw"}})).status.IsOk());

    // Sixteen minutes, 960,000 ms, pass on the test's clock. The read that worked above is now
    // refused, with the same client and the same sign-in.
    now += 16 * 60 * 1000;
    EXPECT_EQ(Await(client->Db().Read(Path("UserTemplates/old1"))).status.error, Error::PermissionDenied);
}

} // namespace
