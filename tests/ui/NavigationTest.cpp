/*
 * Tests moving between screens, each of them a small QML scene written to the data folder. The
 * fixture connects the scene loader, the overlay manager and the screen manager with a fake
 * sign-in. A test requests a screen, lets loads and routines settle, and then checks what is
 * loaded, visible and active. The last two tests need no scenes: they cover which handler receives
 * the back key and how a container opens on its first part.
 */
#include "TestRuntime.h"

#include "platform/runtime/Component.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/navigation/BackButtonHandler.h"
#include "ui/navigation/EnableFirstOnly.h"
#include "ui/navigation/SignInService.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Counts its activations, as a screen's orientation or wake lock would act on them.
class CountingComponent : public Component {
public:
    using Component::Component;
    // Shared by all instances, because the QML engine creates the component and the test has no
    // pointer to it. Nothing resets them, so another test using this type would start from the
    // counts left here.
    static inline int enables = 0, disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class FakeSignIn final : public SignInService {
public:
    bool guest = false, signedIn = false, newUser = false, done = true;
    int signOuts = 0;
    // Refuses while anyone is signed in, as a guest or otherwise. On success the assignment both
    // records the guest and gives the result, true.
    bool SignInAsGuest() override
    {
        if (guest || signedIn)
            return false;
        return guest = true;
    }
    bool SignedInAsGuest() const override { return guest; }
    // Answers at once, before returning, and reports a new user only if somebody is signed in with
    // an account.
    void CheckNewUser(std::function<void(bool)> cb) override { cb(signedIn && newUser); }
    void SignOut(bool) override
    {
        ++signOuts;
        guest = signedIn = false;
    }
    bool DoneWithSetup() const override { return done; }
};

// A screen manager over a folder of small scenes, with no window.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name :
             {"Start", "Home", "Tab2", "Setup", "Sighting", "Login", "First", "SignUp", "SignUpSocial"})
            Write(name);
        t.runtime().SetEngine(&engine);
        scenes().SetHost(&host);
        scenes().AddSceneFolder(QUrl::fromLocalFile(t.dataDir()));
        scenes().SetCurrentScene("Start");
        // Both factories are registered before the first call to ui(), which needs a manager it
        // can return.
        t.runtime().Services().AddTemplate("OverlayManager", [] { return new OverlayManager(nullptr); });
        t.runtime().Services().AddTemplate("UIManager", [this] {
            return new UIManager(scenes(), {"Login", "SignUp", "SignUpSocial", "First", "Home"});
        });
        ui()->SetSignInService(&signIn);
        Settle();
    }
    // The engine is declared after the runtime and so is destroyed before it. Detaching it here
    // keeps the runtime from holding a pointer to a dead engine.
    void TearDown() override { t.runtime().SetEngine(nullptr); }

    void Write(const char* name)
    {
        QFile file(QDir(t.dataDir()).filePath(QString::fromLatin1(name) + ".qml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem {}\n");
    }
    SceneLoader& scenes() { return t.runtime().Scenes(); }
    UIManager* ui() { return UIManager::Instance(); }
    // Loads finish between events, on another thread; routines between frames.
    void Settle()
    {
        QElapsedTimer limit;
        limit.start();
        // Steps at least once and goes on while a routine or a load is pending. The limit of 5 s
        // turns a load that never ends into a failed expectation instead of a hang.
        do {
            t.Step();
        } while ((t.frames().RoutineCount() > 0 || Loading()) && limit.elapsed() < 5000);
        t.Step();
    }
    // "Missing" is listed although no such scene is written, so that settling also waits for the
    // load that is bound to fail.
    bool Loading()
    {
        for (const char* name :
             {"Start", "Home", "Tab2", "Setup", "Sighting", "Login", "First", "SignUp", "SignUpSocial", "Missing"})
            if (scenes().IsLoading(name))
                return true;
        return false;
    }
    // False both for a scene without a root item and for one that is loaded but hidden; the tests
    // use IsLoaded to tell the two apart.
    bool Shown(const char* name)
    {
        QQuickItem* root = scenes().RootItem(name);
        return root && root->isVisible();
    }
    void Open(const char* name, bool transient = false)
    {
        ui()->LoadUIScreen(name, std::function<void()>(), transient);
        Settle();
    }

    TestRuntime t;
    QQmlEngine engine;
    QQuickItem host;
    FakeSignIn signIn;
};

} // namespace

TEST_F(Navigation, ShowsOneScreenAndUnloadsWhatItLeavesUnlessKept)
{
    EXPECT_TRUE(Shown("Start"));
    Open("Home");
    EXPECT_TRUE(Shown("Home"));
    EXPECT_FALSE(scenes().IsLoaded("Start")); // the start scene was Normal

    ui()->PreloadPersistentScreen("Tab2");
    Settle();
    EXPECT_TRUE(scenes().IsLoaded("Tab2"));
    EXPECT_FALSE(Shown("Tab2")); // loaded hidden
    Open("Tab2");
    // Home was opened in the ordinary way and is dropped when left, whereas the preloaded Tab2
    // survives being left below.
    EXPECT_FALSE(scenes().IsLoaded("Home"));
    Open("Home");
    EXPECT_TRUE(scenes().IsLoaded("Tab2")); // kept
    EXPECT_EQ(ui()->ActiveScreenName(), "Home");
}

TEST_F(Navigation, TransientScreensReturnToWhereTheyWereOpened)
{
    ui()->PreloadPersistentScreen("Home");
    Open("Home");
    Open("Setup", true);
    Open("Sighting", true);
    EXPECT_TRUE(scenes().IsLoaded("Setup")); // hidden under the second transient screen
    // The return target stays at Home even though Setup was showing when Sighting opened. One
    // return therefore skips Setup and unloads both transient screens.
    EXPECT_EQ(ui()->screenAfterTransient, "Home");
    ui()->UnloadTransientScreen();
    Settle();
    EXPECT_TRUE(Shown("Home"));
    EXPECT_FALSE(scenes().IsLoaded("Setup"));
    EXPECT_FALSE(scenes().IsLoaded("Sighting"));

    ui()->UnloadTransientScreen(); // not on a transient screen: nothing happens
    EXPECT_TRUE(Shown("Home"));
}

TEST_F(Navigation, AScreenTakenApartWakesNoneOfItsComponents)
{
    qmlRegisterType<CountingComponent>("NavigationTest", 1, 0, "Counting");
    // Overwrites the plain scene from SetUp. This has to happen, along with the type registration,
    // before the screen is first loaded.
    QFile file(QDir(t.dataDir()).filePath("Sighting.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nimport NavigationTest\nItem { Item { Item { Counting {} } } }\n");
    file.close();
    ui()->PreloadPersistentScreen("Home");
    Open("Home");
    Open("Sighting", true);
    ASSERT_EQ(CountingComponent::enables, 1);
    ui()->UnloadTransientScreen();
    Settle();
    // Carries out the pending deferred deletions now, so that the counts below also cover the
    // destruction of the item tree.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(scenes().IsLoaded("Sighting"));
    EXPECT_EQ(CountingComponent::disables, 1);
    EXPECT_EQ(CountingComponent::enables, 1) << "not again while its items are unparented";
}

TEST_F(Navigation, AScreenThatCannotLoadLeavesTheShownOneAndSkipsTheCallback)
{
    Open("Home");
    bool called = false;
    ui()->LoadUIScreen(
        "Missing", [&] { called = true; }, false);
    Settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(Shown("Home"));
}

TEST_F(Navigation, RequestingTheShownScreenShowsItAgainAndCallsBack)
{
    Open("Home");
    int hidden = 0;
    // The connection is to this very root item, so counting two changes also shows that the scene
    // was not replaced by a newly loaded one.
    QObject::connect(scenes().RootItem("Home"), &QQuickItem::visibleChanged, [&] { hidden += 1; });
    bool called = false;
    ui()->LoadUIScreen(
        "Home", [&] { called = true; }, false);
    Settle();
    EXPECT_TRUE(called);
    EXPECT_EQ(hidden, 2); // hidden, then shown
    EXPECT_TRUE(Shown("Home"));
}

TEST_F(Navigation, LoginRoutesByDeviceHistoryAndSetUp)
{
    // First login on this device, then every later one.
    ui()->LoginTransition(std::function<void()>(), true, false);
    Settle();
    EXPECT_EQ(ui()->ActiveScreenName(), "First");
    EXPECT_TRUE(t.runtime().Preferences().HasKey("ReturningLogin"));
    ui()->LogoutAndReturnToSignin();
    Settle();
    EXPECT_EQ(signIn.signOuts, 1);
    EXPECT_EQ(ui()->ActiveScreenName(), "Login");
    EXPECT_FALSE(OverlayManager::Instance()->IsLoadingOverlayShown());
    // The arguments are the same as for the first login; the stored ReturningLogin key is what now
    // leads to Home instead of First.
    ui()->LoginTransition(std::function<void()>(), true, false);
    Settle();
    EXPECT_EQ(ui()->ActiveScreenName(), "Home");

    // A signed-in user who never finished set-up goes on with the profile, also after an e-mail
    // sign-in (the e-mail wizard would make a second account); the guest request is refused while
    // somebody is signed in.
    signIn.guest = false;
    signIn.signedIn = true;
    signIn.newUser = true;
    // With signedIn set, the fake refuses a guest and reports a new user, so both kinds of sign-in
    // must end on the same screen.
    for (bool social : {false, true}) {
        Open("Login");
        ui()->LoginTransition(std::function<void()>(), true, social);
        Settle();
        EXPECT_FALSE(signIn.guest);
        EXPECT_EQ(ui()->ActiveScreenName(), "SignUpSocial");
    }
}

TEST(BackButtonHandler, OnlyTheLastActivatedHandlerHearsTheKey)
{
    TestRuntime t;
    QQuickItem screen, popup;
    BackButtonHandler first, second;
    int firstHeard = 0, secondHeard = 0;
    QObject::connect(&first, &BackButtonHandler::back, [&] { ++firstHeard; });
    QObject::connect(&second, &BackButtonHandler::back, [&] { ++secondHeard; });
    first.AttachTo(&screen);
    second.AttachTo(&popup);
    EXPECT_TRUE(BackButtonHandler::DispatchBackKey());
    EXPECT_EQ(secondHeard, 1);
    EXPECT_EQ(firstHeard, 0);
    // Hiding the popup takes its handler out, and the key falls to the one activated before it.
    // With both hidden, the dispatch returns false because nobody heard the key.
    popup.setVisible(false);
    BackButtonHandler::DispatchBackKey();
    EXPECT_EQ(firstHeard, 1);
    screen.setVisible(false);
    EXPECT_FALSE(BackButtonHandler::DispatchBackKey());
}

TEST(EnableFirstOnly, OpensOnTheFirstPartAndDropsTemporaryParts)
{
    TestRuntime t;
    QQuickItem container;
    container.setVisible(false);
    // These live on the stack with the container as parent. Being declared after it, they are
    // destroyed first and detach themselves, so the container does not delete them. The temporary
    // part is on the heap because it is deleted during the test.
    QQuickItem a(&container), b(&container);
    auto* temporary = new QQuickItem(&container);
    new TemporaryScreen(temporary);
    // Becomes null when the item is destroyed, so the deletion can be checked without touching a
    // dangling pointer.
    QPointer<QQuickItem> watch(temporary);
    EnableFirstOnly parts;
    parts.AttachTo(&container);
    container.setVisible(true);
    EXPECT_TRUE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
    container.setVisible(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(container.childItems().size(), 2);
}
