/*
 * Drives the developer tools against the fixture's hub: account creation, the display of the
 * stored profile, the lifecycle logger, the session receiver and the scoring of clicks. The first
 * three are attached to an item through Show and then moved along with t.Step or awaited with
 * Until, while the other two are called directly with no item. Sign-in state comes from the
 * scripted service that the fixture registers. Where a tool's result is what it logs, LogLines
 * takes over Qt's message handler for its lifetime and the test compares the lines it caught.
 */
#include "DataFixture.h"
#include "FakeAuth.h"

#include "accounts/auth/LoginManager.h"
#include "app/developer/Clicker.h"
#include "app/developer/TestComponents.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>

namespace {

// The lines the components write while one is alive.
class LogLines {
public:
    LogLines()
    {
        // Set before the handler is installed, so that a message arriving at once already finds
        // its collector.
        current_ = this;
        // Qt takes a plain function pointer here, so the lambda can capture nothing and reaches
        // the object through the static current_. Lines are kept and not passed on to the previous
        // handler, so they are missing from the test's output.
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            current_->lines << std::pair{type, text};
        });
    }
    ~LogLines()
    {
        // The old handler goes back first; with current_ cleared before that, a message in between
        // would go through a null pointer.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    // Gives the texts of one type in the order they were written.
    QStringList Of(QtMsgType type) const
    {
        QStringList of;
        for (const auto& [t, text] : lines)
            if (t == type)
                of << text;
        return of;
    }
    QList<std::pair<QtMsgType, QString>> lines;

private:
    // Shared by all instances, so two must not be alive together: the end of the inner one would
    // leave the outer one's handler with a null pointer.
    static inline LogLines* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

} // namespace

// The backend's own rules are off, so that the account of the scripted sign-in service can be
// written as the hub is told to; the sign-in service answers as the test says.
class TestComponents : public DataFixture {
protected:
    TestComponents() : DataFixture(true)
    {
        t.runtime().Text().SetLanguage("en");
        // The factory hands out the address of a member, so the fixture keeps owning the sign-in
        // service.
        RegisterAccountServices(t.runtime(), {}, [this] { return &auth; });
    }
    // Runs before the members are destroyed, so the registered services are cleared while auth
    // still exists.
    ~TestComponents() override { t.runtime().Services().Clear(); }

    // On a shown item, as a screen would make it.
    void Show(Component& component, QQuickItem& item)
    {
        // The item is set before completion, so that the component already has it when its
        // start-up begins.
        component.SetItem(&item);
        component.componentComplete();
        t.Step();
    }

    QQuickItem screen;
    FakeAuth auth;
};

TEST_F(TestComponents, AccountCreationRefusesNobodyAndForcesItselfAfterAFailure)
{
    ASSERT_TRUE(Until([] { return LoginManager::Instance()->IsReady(); }));
    TryMigration migration;
    QStringList outcomes;
    QObject::connect(&migration, &TryMigration::onSuccess, [&] { outcomes << QStringLiteral("success"); });
    QObject::connect(&migration, &TryMigration::onFail, [&](const QString& why) { outcomes << why; });
    Show(migration, screen);
    ASSERT_TRUE(migration.Usable());

    // A guest: nothing reaches the hub.
    migration.Migrate();
    EXPECT_EQ(outcomes, QStringList({Localisation::Text("DEV.MIGRATE_NOBODY")}));
    EXPECT_FALSE(Hub().UserID().has_value());
    EXPECT_FALSE(migration.ForceMigration());

    // An account whose profile is stored: the plain try leaves it, the one after it forces the
    // creation over it.
    const auto stored = FirebaseManager::Instance()->Db().SetRawJson(Backend::Path(QStringLiteral("v2/UserData/uid-7")),
                                                                     R"({"id":"uid-7","name":"Old name"})");
    // The write is asynchronous; without the wait the first try might find no profile to refuse
    // over.
    ASSERT_TRUE(Until([&] { return stored.isFinished(); }));
    auth.current = FakeAuth::User(QStringLiteral("uid-7"), QStringLiteral("ada@example.com"));
    // Differs from the stored "Old name", so the profile's name tells below whether the creation
    // overwrote it.
    auth.current.displayName = QStringLiteral("Ada Lovelace");
    outcomes.clear();
    migration.Migrate();
    EXPECT_FALSE(migration.Usable());
    migration.Migrate(); // a second press while it runs starts nothing
    ASSERT_TRUE(Until([&] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QStringList({Localisation::Text("DATA.USER_EXISTS")}));
    EXPECT_TRUE(migration.Usable());
    // The refused try still leaves the hub on this account, with the stored profile loaded.
    EXPECT_EQ(Hub().UserID(), std::optional<QString>("uid-7"));
    EXPECT_EQ(Hub().UserData->Value()->name, "Old name");
    EXPECT_TRUE(migration.ForceMigration());

    outcomes.clear();
    migration.Migrate();
    ASSERT_TRUE(Until([&] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QStringList({"success"}));
    EXPECT_EQ(Hub().UserData->Value()->name, "Ada Lovelace");

    // A success leaves the force on; shown again, the tool starts unforced.
    EXPECT_TRUE(migration.ForceMigration());
    screen.setVisible(false);
    screen.setVisible(true);
    t.Step();
    EXPECT_FALSE(migration.ForceMigration());
}

TEST_F(TestComponents, TheStoredProfileShowsOnceTheDataIsThereAndAgainOnEachRefresh)
{
    Hub().UserData->Value()->name = QStringLiteral("Ada");
    Hub().UserData->Value()->phoneNumber = QStringLiteral("600123456");
    Hub().UserData->WriteChanges();
    DatabaseTestingScript script;
    Show(script, screen);
    // The script switches itself off once it has read the profile, so being disabled is the sign
    // that the fields are filled.
    ASSERT_TRUE(Until([&] { return !script.IsEnabled(); }));
    EXPECT_EQ(script.Name(), "Ada");
    EXPECT_EQ(script.Phone(), "600123456");
    EXPECT_EQ(script.Type(), "Guest");
    EXPECT_EQ(script.UserID(), Hub().UserData->Value()->id.value_or(QString()));

    Hub().UserData->Value()->name = QStringLiteral("Grace");
    t.Step();
    EXPECT_EQ(script.Name(), "Ada"); // switched off, it shows what it read
    script.Refresh();
    ASSERT_TRUE(Until([&] { return !script.IsEnabled(); }));
    EXPECT_EQ(script.Name(), "Grace");
}

TEST_F(TestComponents, TheLifecycleLoggerWarnsAtEachOfTheFiveMomentsInOrder)
{
    // Declared outside the block, so it is still listening when the tracer is destroyed and writes
    // its last line.
    LogLines log;
    {
        // Declared before the tracer and so destroyed after it: the item and its name are still
        // there for the OnDestroy line.
        QQuickItem traced;
        traced.setObjectName(QStringLiteral("traced"));
        DebugActive tracer;
        Show(tracer, traced);
        traced.setVisible(false);
        t.Step();
    }
    QStringList moments;
    // Other warnings may be caught as well, so lines are picked by the item's name and cut at the
    // first colon: "Awake: traced" gives "Awake".
    for (const QString& line : log.Of(QtWarningMsg))
        if (line.contains(QStringLiteral(": traced")))
            moments << line.section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(moments, QStringList({"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}));
}

TEST_F(TestComponents, ThePostReceiverKeepsTheMostRecentlyRunSession)
{
    TestSessionPostButton receiver;
    EXPECT_FALSE(receiver.ConfigureWithLatest());
    EXPECT_EQ(receiver.SessionID(), QString());

    // The latest run is pushed second of three, so a receiver that took the first or the last
    // session would fail. The first pair names the type for the braces after it.
    for (const auto& [name, lastRun] : {std::pair{"Old", 1000}, {"Newest", 3000}, {"Middle", 2000}}) {
        auto session = UserSession::New(std::nullopt);
        session->name = QString::fromLatin1(name);
        session->lastRun = lastRun;
        Hub().Sessions->Push(session);
    }
    // Starts after the sessions are pushed, because the info lines are compared as a whole list
    // below.
    LogLines log;
    ASSERT_TRUE(receiver.ConfigureWithLatest());
    ASSERT_TRUE(receiver.Session());
    EXPECT_EQ(receiver.Session()->name, "Newest");
    EXPECT_EQ(log.Of(QtInfoMsg), QStringList({"Recieved " + receiver.SessionID()}));
}

TEST_F(TestComponents, AClickScoresTheSilhouetteUnderItAndNoOther)
{
    MultiTargetManipulator board;
    board.SetCircles(false);
    Clicker clicker;
    clicker.SetHums(&board);
    clicker.SetViewSize(QSizeF(400, 320));

    // The centre of the first zone of the first silhouette, as the page draws it.
    const QVariantMap first = board.Overlays().front().toMap();
    const QVariantMap zone = board.Boxes().front().toMap();
    const QPointF centre = clicker.WorldToItem(QPointF(first["x"].toDouble(), first["y"].toDouble()));
    const double r = clicker.WorldLengthToItem(first["radius"].toDouble());
    // A zone's box is measured from the silhouette's centre in units of its radius, so its middle
    // is scaled by r. With x 0.1, w 0.2 and r 50, the press lands (0.1 + 0.1) * 50 = 10 to the
    // right of the centre.
    const QPointF inZone =
        centre +
        QPointF(zone["x"].toDouble() + zone["w"].toDouble() / 2, zone["y"].toDouble() + zone["h"].toDouble() / 2) * r;
    LogLines log;
    clicker.Press(inZone);
    const QVariantList scores = clicker.Scores();
    ASSERT_EQ(scores.size(), board.Overlays().size());
    for (int i = 0; i < scores.size(); ++i) {
        const QVariantMap row = scores[i].toMap();
        SCOPED_TRACE(row["name"].toString().toStdString());
        // Rows follow the order of the overlays, so row 0 is the silhouette that was pressed.
        EXPECT_EQ(row["score"].toInt(), i == 0 ? zone["score"].toInt() : 0);
        EXPECT_EQ(row["secondary"].toBool(), i == 0);
    }
    EXPECT_EQ(log.Of(QtInfoMsg).size(), scores.size());
    EXPECT_TRUE(log.Of(QtInfoMsg).front().startsWith("Vosk: "));

    // Scores do not add up over presses: a miss brings the first silhouette back to 0 too.
    clicker.Press(QPointF(1, 1)); // a corner of the view, off every silhouette
    for (const QVariant& row : clicker.Scores())
        EXPECT_EQ(row.toMap()["score"].toInt(), 0);
}
