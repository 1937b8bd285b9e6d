#include "AccountSteps.h"
#include "CompeteSteps.h"
#include "Journey.h"
#include "RunSteps.h"

#include "data/hub/DataManager.h"
#include "platform/log/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <deque>
#include <functional>
#include <set>

// A monkey on the real app: seeded random taps, drags, typing, back keys, shots on the range and
// restarts, as a guest or signed in. Every so often it must find its way back to a tab, and after
// every restart the runs, templates and firearms stored before are there again. A failure names
// its seed and step, which replay it:
//     journey_Monkey --seed=N --steps=N   (or QUORVALEN_MONKEY_SEED / QUORVALEN_MONKEY_STEPS)
namespace {

struct Plan {
    quint64 seed = 1;
    int steps = 200;
};

// The command line first, then the environment, then the entry's own.
Plan ReadPlan(Plan plan)
{
    auto take = [](const char* flag, const char* variable) -> std::optional<qint64> {
        for (const QString& argument : QCoreApplication::arguments())
            if (argument.startsWith(QLatin1String(flag)))
                return argument.mid(int(qstrlen(flag))).toLongLong();
        if (qEnvironmentVariableIsSet(variable))
            return qEnvironmentVariable(variable).toLongLong();
        return std::nullopt;
    };
    if (const auto seed = take("--seed=", "QUORVALEN_MONKEY_SEED"))
        plan.seed = quint64(*seed);
    if (const auto steps = take("--steps=", "QUORVALEN_MONKEY_STEPS"))
        plan.steps = int(*steps);
    return plan;
}

const QStringList kTabScreens{"MenuInterface_TrainingTemplates", "MenuInterface_Compete", "MenuInterface_Metrics",
                              "MenuInterface_Feed", "MenuInterface_Profile"};
// What a user taps to leave a screen or a popup, or to go on through the first screens.
const QRegularExpression kWayOut(
    QStringLiteral("back|close|cancel|dismiss|done|exit|quit|leave|skip|later|discard|stop|popupYes|popupConfirm|"
                   "popupNo|popupApply|languageContinue|introNext|continueAsGuest|firstLoginStart|warningConfirm|"
                   "warningAgree|confirm"),
    QRegularExpression::CaseInsensitiveOption);
const QStringList kTexts{QStringLiteral("Range day"),
                         QStringLiteral("12"),
                         QStringLiteral("-3"),
                         QStringLiteral("0"),
                         QStringLiteral("999999999999"),
                         QStringLiteral("Ñandú ágil 🎯"),
                         QStringLiteral("a/b\\c'\"; --"),
                         QStringLiteral("%1 %s {0} <b>"),
                         QStringLiteral("x@y.z"),
                         QString(80, QLatin1Char('W')),
                         QStringLiteral(" ")};

// What the stored data holds of the user's: the ids of the runs, templates and firearms.
struct Stored {
    std::optional<QString> user;
    std::optional<std::set<QString>> runs, templates, firearms;
};

template <typename List, typename Id>
std::optional<std::set<QString>> Ids(const List& list, Id id)
{
    if (!list)
        return std::nullopt;
    std::set<QString> ids;
    for (const auto& element : *list)
        if (element)
            ids.insert(id(*element));
    return ids;
}

Stored ReadStored()
{
    Stored stored;
    DataManager* hub = DataManager::Instance();
    stored.user = hub->UserID();
    stored.runs = Ids(hub->Sessions->PeekValue(), [](const UserSession& s) { return s.id.value_or(QString()); });
    stored.firearms = Ids(hub->Firearms->PeekValue(), [](const Firearm& f) { return f.id.value_or(QString()); });
    if (const auto templates = hub->Templates->PeekValue()) {
        stored.templates.emplace();
        for (const auto& folder : templates->folders)
            if (folder)
                for (const auto& t : folder->templates)
                    if (t)
                        stored.templates->insert(t->id.value_or(QString()));
    }
    return stored;
}

QString Describe(const std::set<QString>& ids)
{
    return QStringList(ids.begin(), ids.end()).join(QLatin1Char(','));
}

class Monkey;
Monkey* walking = nullptr;

class Monkey {
public:
    Monkey(Journey& j, Plan plan) : j_(j), plan_(plan), random_(plan.seed)
    {
        // The developer tools import whatever the clipboard holds: refusing what is no saved
        // document is the app answering as it should.
        j_.ExpectLog(QStringLiteral("Import refused"));
        j_.ExpectLog(QStringLiteral("Clipboard document: the stored text is not JSON"));
        // The developer tools' "delete all preferences" empties a guest's phone on purpose.
        wipeObserver_ = Log::AddObserver([this](QtMsgType, const QString& message) {
            if (message.startsWith(QLatin1String("Deleting all local preferences")))
                wiped_ = true;
        });
        // A crash names its seed and step too, so that it can be replayed.
        walking = this;
        for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
            std::signal(signal, [](int number) {
                if (walking)
                    walking->Crashed();
                std::signal(number, SIG_DFL);
                std::raise(number);
            });
    }
    ~Monkey()
    {
        Log::RemoveObserver(wipeObserver_);
        walking = nullptr;
        for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
            std::signal(signal, SIG_DFL);
    }

    // Best effort from a signal handler: the process is lost anyway.
    void Crashed() const
    {
        std::fprintf(stderr,
                     "Monkey: crashed at step %d of seed %llu (replay: --seed=%llu --steps=%d)\nlast actions:\n", step_,
                     static_cast<unsigned long long>(plan_.seed), static_cast<unsigned long long>(plan_.seed), step_);
        for (const QString& action : last_)
            std::fprintf(stderr, "  %s\n", action.toLocal8Bit().constData());
        std::fflush(stderr);
    }

    // The whole walk; false once something failed (the failure already added).
    bool Run()
    {
        for (step_ = 1; step_ <= plan_.steps; ++step_) {
            Act();
            screens_.insert(j_.ActiveScreen());
            if (step_ % 1000 == 0)
                Report();
            if (failed_)
                return false;
            if (const QStringList faults = j_.Faults(); !faults.isEmpty())
                return Failed(QStringLiteral("the app reported: ") + faults.join(QStringLiteral("; ")));
            if (::testing::Test::HasFailure())
                return Failed(QStringLiteral("a step failed"));
            if (step_ % 40 == 0 && !FindsAWayOut())
                return false;
        }
        const bool out = FindsAWayOut();
        Report();
        return out;
    }

private:
    QQuickWindow* Window() const { return j_.App().Window(); }

    // How far the walk went, for a long run's figures.
    void Report() const
    {
        std::printf("Monkey seed %llu: %d steps, %d runs begun, %d shots, %d restarts, %d ways out, %zu screens\n",
                    static_cast<unsigned long long>(plan_.seed), std::min(step_, plan_.steps), runs_, shots_, restarts_,
                    waysOut_, screens_.size());
        std::fflush(stdout);
    }

    void Note(const QString& action)
    {
        last_.push_back(QStringLiteral("%1: %2 on %3").arg(step_).arg(action, j_.ActiveScreen()));
        if (last_.size() > 25)
            last_.pop_front();
    }

    bool Failed(const QString& what)
    {
        failed_ = true;
        ADD_FAILURE() << "Monkey: " << what.toStdString() << " at step " << step_ << " of seed " << plan_.seed
                      << " (replay: --seed=" << plan_.seed << " --steps=" << step_ << ")\nlast actions:\n  "
                      << QStringList(last_.begin(), last_.end()).join(QStringLiteral("\n  ")).toStdString()
                      << "\nthe app's log ends:\n"
                      << LogTail(40).toStdString();
        return false;
    }

    // The app's own log holds its warnings too, which a walk that cannot be replayed exactly needs.
    QString LogTail(int lines) const
    {
        QFile log(QDir(j_.DataDir()).filePath(QStringLiteral("logs/quorvalen.log")));
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringLiteral("(no log)");
        QStringList all = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
    }

    // Shown, enabled items with a name that a tap would reach, from the window's top down.
    std::vector<QQuickItem*> Tappable(const QRegularExpression* named = nullptr) const
    {
        std::vector<QQuickItem*> found;
        const QRectF window(QPointF(0, 0), QSizeF(Window()->size()));
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() <= 0.0 || !item->isEnabled())
                return;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const bool reachable =
                !item->objectName().isEmpty() && box.width() > 0 && box.height() > 0 && window.contains(box.center());
            if (reachable && (!named || named->match(item->objectName()).hasMatch()))
                found.push_back(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(Window()->contentItem());
        return found;
    }

    QPointF Centre(QQuickItem* item) const { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

    // Whether a tap at the item's centre reaches it: the topmost item there that takes a press is
    // the item or inside it. An item that takes no press (a layer over every screen) lets it pass.
    bool OnTop(QQuickItem* item) const
    {
        for (QQuickItem* taker = Receiver(Window()->contentItem(), Centre(item)); taker; taker = taker->parentItem())
            if (taker == item)
                return true;
        return false;
    }

    static bool TakesPresses(const QQuickItem* item)
    {
        if (item->acceptedMouseButtons() & Qt::LeftButton)
            return true;
        for (const QObject* child : item->children())
            if (child->inherits("QQuickPointerHandler"))
                return true;
        return false;
    }

    // The item that a press at `at` (in the scene) goes to, as the window picks it: children
    // before their parent, the higher z first, and among equals the later one.
    static QQuickItem* Receiver(QQuickItem* item, QPointF at)
    {
        if (!item->isVisible() || !item->isEnabled())
            return nullptr;
        const QPointF local = item->mapFromScene(at);
        if (item->clip() && !item->contains(local))
            return nullptr;
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (auto child = children.crbegin(); child != children.crend(); ++child)
            if (QQuickItem* taker = Receiver(*child, at))
                return taker;
        return item->contains(local) && TakesPresses(item) ? item : nullptr;
    }

    // The shown ways out that a tap reaches.
    std::vector<QQuickItem*> WaysOut(const QRegularExpression& named) const
    {
        std::vector<QQuickItem*> ways;
        for (QQuickItem* item : Tappable(&named))
            if (OnTop(item))
                ways.push_back(item);
        return ways;
    }

    QPointF AnyPoint() { return QPointF(random_.bounded(Window()->width()), random_.bounded(Window()->height())); }

    void Click(QPointF at) { QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, at.toPoint()); }

    void Settle() { j_.Wait(0.03 + random_.bounded(0.3)); }

    void Act()
    {
        const int roll = int(random_.bounded(100));
        if (roll < 45)
            TapSomething();
        else if (roll < 55)
            TapAnywhere();
        else if (roll < 65)
            DragSomewhere();
        else if (roll < 75)
            TypeSomething();
        else if (roll < 82)
            Back();
        else if (roll < 96)
            Shoot();
        else if (roll < 97)
            StartARun();
        else if (roll < 98)
            LetTimePass();
        else
            Restart();
    }

    void TapSomething()
    {
        const auto items = Tappable();
        if (items.empty())
            return TapAnywhere();
        QQuickItem* item = items[random_.bounded(quint32(items.size()))];
        Note(QStringLiteral("tap %1").arg(item->objectName()));
        Click(Centre(item));
        Settle();
    }

    void TapAnywhere()
    {
        const QPointF at = AnyPoint();
        Note(QStringLiteral("tap at %1,%2").arg(at.x()).arg(at.y()));
        Click(at);
        Settle();
    }

    void DragSomewhere()
    {
        const QPointF from = AnyPoint(), to = AnyPoint();
        Note(QStringLiteral("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
        j_.Wait(1.0 / 60);
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(Window(), (from + (to - from) * (i / 8.0)).toPoint());
            j_.Wait(1.0 / 60);
        }
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
        Settle();
    }

    void TypeSomething()
    {
        QQuickItem* focused = Window()->activeFocusItem();
        const bool editing = focused && (focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"));
        if (!editing) {
            std::vector<QQuickItem*> fields;
            for (QQuickItem* item : Tappable())
                if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") ||
                    item->inherits("QQuickTextField"))
                    fields.push_back(item);
            if (fields.empty())
                return TapSomething();
            QQuickItem* field = fields[random_.bounded(quint32(fields.size()))];
            Note(QStringLiteral("focus %1").arg(field->objectName()));
            Click(Centre(field));
            j_.Wait(1.0 / 60);
        }
        const QString text = kTexts[random_.bounded(quint32(kTexts.size()))];
        Note(QStringLiteral("type \"%1\"").arg(text.left(20)));
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QGuiApplication::sendEvent(Window(), &press);
            QGuiApplication::sendEvent(Window(), &release);
        }
        if (random_.bounded(3) == 0)
            QTest::keyClick(Window(), Qt::Key_Return);
        Settle();
    }

    void Back()
    {
        Note(QStringLiteral("back"));
        j_.PressBack();
        Settle();
    }

    // A laser dot where the range's camera looks, on a run screen; else a tap.
    void Shoot()
    {
        QQuickItem* area = j_.Find(QStringLiteral("cameraPicture"));
        if (!area || area->width() <= 0 || area->height() <= 0)
            return TapSomething();
        const QPointF at(random_.bounded(area->width()), random_.bounded(area->height()));
        ++shots_;
        Note(QStringLiteral("shot at %1,%2").arg(at.x() / area->width()).arg(at.y() / area->height()));
        Click(area->mapToScene(at));
        j_.Wait(0.1 + random_.bounded(1.0));
    }

    // Now and then a run or a match begun as a user begins one, from a tab: random taps alone
    // never get a template ready. The walk goes on from the range, shooting or leaving at random.
    // A short scripted path to a run or a match, as a user would take it. The monkey's taps may have
    // left the app where the script cannot go on (a template of that name, a list scrolled away):
    // then the path is given up, which is no fault of the app, and the way out is checked again.
    void StartARun()
    {
        if (!FindsAWayOut())
            return;
        ::testing::TestPartResultArray steps;
        {
            const ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &steps);
            PlayScriptedRun();
        }
        if (steps.size() > 0)
            Note(QStringLiteral("scripted path given up: %1")
                     .arg(QString::fromStdString(steps.GetTestPartResult(0).message()).simplified().left(120)));
    }

    void PlayScriptedRun()
    {
        const int number = ++runs_;
        if (random_.bounded(3) == 0) {
            Note(QStringLiteral("scripted match %1").arg(number));
            const auto match =
                AddMatchTemplate(QStringLiteral("Monkey match %1").arg(number), Constants::TargetType::Single,
                                 [](UserSession& t) { t.sessionShotCount = 3; });
            if (!StartMatchRun(j_, match, LocalPlayers({QStringLiteral("Ann"), QStringLiteral("Bo")}),
                               QStringLiteral("Compete-Standard")))
                return;
        } else {
            Note(QStringLiteral("scripted run %1").arg(number));
            j_.Tap("tabTrain");
            if (!j_.WaitForScreen(kTabScreens[0]) ||
                !OpenNewSingleTarget(j_, QStringLiteral("Monkey run %1").arg(number),
                                     QStringLiteral("Monkey arm %1").arg(number)))
                return;
            j_.Tap("lengthShots");
            PickOption(j_, "lengthShotCount", 1);
            if (!AddDrill(j_, QStringLiteral("Monkey drill %1").arg(number)))
                return;
            j_.Tap("editorStart");
            if (!j_.WaitForScreen(QStringLiteral("Training-Standard")))
                return;
        }
        if (!PlaceTarget(j_))
            return;
        const Rings rings = ReadRings(j_);
        j_.Tap("confirmTarget");
        j_.WaitUntil([&] { return !j_.IsShown("countdown"); }, "the end of the countdown");
        for (int shot = int(random_.bounded(3)); shot > 0 && j_.IsShown("cameraPicture"); --shot) {
            ++shots_;
            ::Shoot(j_, rings.InRing(4 + int(random_.bounded(7))), 1.0);
        }
    }

    void LetTimePass()
    {
        Note(QStringLiteral("wait"));
        j_.Wait(2 + random_.bounded(8.0));
    }

    // The app closed as a user closes it, and opened on the same data: what was stored is there.
    void Restart()
    {
        ++restarts_;
        Note(QStringLiteral("restart"));
        const Stored before = ReadStored();
        const bool wiped = wiped_.exchange(false);
        j_.Quit();
        // Said apart, a fault of the closing app and one of the next start lead to different code.
        if (const QStringList faults = j_.Faults(); !faults.isEmpty()) {
            Failed(QStringLiteral("the app reported while it closed: ") + faults.join(QStringLiteral("; ")));
            return;
        }
        if (!j_.Start()) {
            Failed(QStringLiteral("the app did not start again"));
            return;
        }
        if (!j_.WaitUntil(
                [&] {
                    const QString screen = j_.ActiveScreen();
                    return kTabScreens.contains(screen) || screen == QLatin1String("MenuInterface_LandingScreen") ||
                           screen == QLatin1String("MenuInterface_Login");
                },
                "the first screen after a restart"))
            return;
        // Closed before a sign-in or sign-up ended, the app asks again how to go on: as the
        // guest, whose data is still on the phone.
        if (!kTabScreens.contains(j_.ActiveScreen()) && !before.user) {
            Note(QStringLiteral("on as the guest"));
            for (int i = 0; i < 20 && !kTabScreens.contains(j_.ActiveScreen()); ++i) {
                for (const char* next : {"languageContinue", "introNext", "continueAsGuest", "firstLoginStart"})
                    if (QQuickItem* item = j_.Find(QLatin1String(next))) {
                        Click(Centre(item));
                        break;
                    }
                j_.Wait(0.5);
            }
            if (!kTabScreens.contains(j_.ActiveScreen()))
                return void(Failed(QStringLiteral("the guest cannot go on after a restart")));
        }
        DataManager* hub = DataManager::Instance();
        if (hub->UserID() != before.user || (wiped && !before.user))
            return; // another user's data, or a guest's deleted: nothing to compare
        // A guest's copies are on the phone and load at once; an account's come from its backend.
        hub->Sessions->Value();
        hub->Firearms->Value();
        hub->Templates->Value();
        if (hub->UserID() && !j_.WaitUntil(
                                 [&] {
                                     return hub->Sessions->FetchFinished() && hub->Firearms->FetchFinished() &&
                                            hub->Templates->FetchFinished();
                                 },
                                 "the stored data"))
            return;
        const Stored after = ReadStored();
        auto same = [&](const char* what, const auto& was, const auto& is) {
            if (was && (!is || *was != *is))
                Failed(QStringLiteral("the %1 stored before the restart (%2) load as (%3)")
                           .arg(QLatin1String(what), Describe(*was), is ? Describe(*is) : QStringLiteral("nothing")));
        };
        same("runs", before.runs, after.runs);
        same("templates", before.templates, after.templates);
        same("firearms", before.firearms, after.firearms);
    }

    // Whether the tab bar takes a tap: another tab opens. A tab under a panel is not tapped, for
    // the tap would go to what covers it.
    bool AtATab()
    {
        const QString screen = j_.ActiveScreen();
        if (!kTabScreens.contains(screen))
            return false;
        const QString tab = screen == kTabScreens[0] ? QStringLiteral("tabProfile") : QStringLiteral("tabTrain");
        const QString other = screen == kTabScreens[0] ? kTabScreens[4] : kTabScreens[0];
        QQuickItem* item = j_.Find(tab);
        if (!item || !OnTop(item))
            return false;
        Click(Centre(item));
        for (int i = 0; i < 60 && j_.ActiveScreen() != other; ++i)
            j_.Wait(1.0 / 60);
        return j_.ActiveScreen() == other;
    }

    // From wherever the monkey is, the back key or a visible control leads to a tab within a
    // bounded number of steps. As a user would, it answers a popup by one of its buttons (mostly
    // the one that goes on), taps a way out of the screen, and presses back when it sees none.
    bool FindsAWayOut()
    {
        // The safety agreement's answer counts as a popup's: picked among its ticks at random, it
        // could be passed over long enough to look like a dead end.
        static const QRegularExpression popupButton(QStringLiteral("^(popup(Yes|No|Confirm|Apply)|warningAgree)$"));
        static const QRegularExpression goesOn(QStringLiteral("^(popup(Yes|Confirm|Apply)|warningAgree)$"));
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (AtATab()) {
                ++waysOut_;
                return true;
            }
            auto ways = WaysOut(popupButton);
            if (!ways.empty() && random_.bounded(4) != 0 && !WaysOut(goesOn).empty())
                ways = WaysOut(goesOn);
            else if (ways.empty())
                ways = WaysOut(kWayOut);
            if (ways.empty())
                ways = Tappable(&kWayOut);
            if (ways.empty() || attempt % 4 == 3) {
                Note(QStringLiteral("way out: back"));
                j_.PressBack();
            } else {
                QQuickItem* way = ways[random_.bounded(quint32(ways.size()))];
                Note(QStringLiteral("way out: tap %1").arg(way->objectName()));
                Click(Centre(way));
            }
            j_.Wait(0.5);
        }
        QStringList shown;
        for (QQuickItem* item : Tappable())
            shown << item->objectName();
        j_.Snapshot(QStringLiteral("monkey-%1").arg(plan_.seed));
        return Failed(
            QStringLiteral("no way out of %1; shown: %2").arg(j_.ActiveScreen(), shown.join(QLatin1Char(' '))));
    }

    Journey& j_;
    Plan plan_;
    QRandomGenerator random_;
    int step_ = 0;
    bool failed_ = false;
    int wipeObserver_ = -1;
    std::atomic_bool wiped_ = false;
    int shots_ = 0, restarts_ = 0, waysOut_ = 0, runs_ = 0;
    std::set<QString> screens_;
    std::deque<QString> last_;
};

} // namespace

TEST(Journey, MonkeyGuest)
{
    const Plan plan = ReadPlan({.seed = 1501, .steps = 150});
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    EXPECT_TRUE(Monkey(j, plan).Run());
}

TEST(Journey, MonkeySignedIn)
{
    const Plan plan = ReadPlan({.seed = 1502, .steps = 150});
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    const account::Person who;
    ASSERT_TRUE(account::MakeAccount(j, who));
    j.Tap("languageContinue");
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    ASSERT_TRUE(account::SignIn(j, who, who.password));
    EXPECT_TRUE(Monkey(j, plan).Run());
}
