#include "Journey.h"

#include "platform/device/Device.h"
#include "platform/device/FileMicrophone.h"
#include "platform/log/Log.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

#include <gtest/gtest.h>

namespace {

QQuickItem* FindShown(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindShown(child, name))
            return found;
    }
    return nullptr;
}

bool HasText(QQuickItem* item, const QString& text)
{
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return false;
    const QVariant shown = item->property("text");
    if (shown.isValid() && shown.toString() == text && item->inherits("QQuickText"))
        return true;
    for (QQuickItem* child : item->childItems()) {
        if (HasText(child, text))
            return true;
    }
    return false;
}

} // namespace

Journey::Journey(Options options) : options_(std::move(options))
{
    if (options_.dataDir.isEmpty())
        options_.dataDir = ownDir_.path();
    // An error of the app, a warning of QML, or a term that no table holds fails the story; the
    // app's own warnings (a guest's data kept on the phone, ...) are part of it.
    logObserver_ = Log::AddObserver([this](QtMsgType type, const QString& message) {
        const bool qml = message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String("qrc:/")) ||
                         message.startsWith(QLatin1String("Missing term"));
        if (type == QtCriticalMsg || type == QtFatalMsg || (type == QtWarningMsg && qml))
            faults_ << message;
    });
}

Journey::~Journey()
{
    Quit();
    Log::RemoveObserver(logObserver_);
    for (const QString& fault : Faults())
        ADD_FAILURE() << "The app reported: " << fault.toStdString();
}

QStringList Journey::Faults() const
{
    QStringList unexpected;
    for (const QString& fault : faults_)
        if (std::none_of(expected_.begin(), expected_.end(), [&](const QString& e) { return fault.contains(e); }))
            unexpected << fault;
    return unexpected;
}

bool Journey::Start()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qgetenv("QT_QPA_PLATFORM") == "xcb") {
        ADD_FAILURE() << "A journey needs a display: run it through scripts/test";
        return false;
    }
    AppOptions options;
    options.dataDir = options_.dataDir;
    options.camera = options_.camera;
    if (!options_.settings.isEmpty()) {
        QJsonObject values;
        for (auto it = options_.settings.begin(); it != options_.settings.end(); ++it)
            values.insert(it.key(), it.value());
        QFile file(QDir(ownDir_.path()).filePath(QStringLiteral("settings.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(values).toJson()) < 0 || !file.flush()) {
            ADD_FAILURE() << "The settings could not be written";
            return false;
        }
        file.close();
        options.settingsFile = file.fileName();
    }
    options.verbose = qEnvironmentVariableIsSet("QUORVALEN_VERBOSE");
    Application::Extras extras;
    extras.clock = &clock_;
    extras.automaticFrames = false;
    extras.sceneFolders = options_.sceneFolders;
    extras.language = options_.language;
    extras.backend = options_.backend;
    app_ = std::make_unique<Application>(options, extras);
    QString failure;
    if (!app_->Start(failure)) {
        ADD_FAILURE() << failure.toStdString();
        return false;
    }
    // What the app hears is the story's, not the room's: silence until the story speaks.
    app_->GetRuntime().GetDevice().UseMicrophone(new FileMicrophone);
    sinceFrame_.start();
    app_->Window()->resize(options_.size);
    if (!QTest::qWaitForWindowExposed(app_->Window())) {
        ADD_FAILURE() << "The window was never shown";
        return false;
    }
    return true;
}

void Journey::SpeakIntoMicrophone(const QString& path)
{
    Device& device = app_->GetRuntime().GetDevice();
    auto* microphone = qobject_cast<FileMicrophone*>(device.microphone);
    if (!microphone)
        device.UseMicrophone(microphone = new FileMicrophone);
    if (!microphone->Play(path))
        ADD_FAILURE() << microphone->Problem().toStdString();
}

void Journey::Quit()
{
    app_.reset();
}

void Journey::PaceWithRealTime(bool on)
{
    realTime_ = on;
    sinceFrame_.start();
}

void Journey::CloseWindow()
{
    app_->Window()->close();
    Frame();
}

void Journey::Frame()
{
    double step = 1.0 / 60.0;
    if (realTime_) {
        // As on a display: the events of a frame's interval, then the frame.
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        while (sinceFrame_.nsecsElapsed() < 1'000'000'000 / 60);
        step = std::min(0.1, double(sinceFrame_.nsecsElapsed()) / 1e9);
        sinceFrame_.restart();
    } else {
        // At most four times as fast as the world: the backend and the media work on threads of
        // their own in real time, and a story must not outrun them into their time-outs.
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 2);
        while (sinceFrame_.nsecsElapsed() < 1'000'000'000 / 240);
        sinceFrame_.restart();
    }
    // What the last frame let go of goes before the next, as between the app's own frames: called
    // from outside any event loop, Qt keeps such deletions back, and they would wait for the close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock_.Advance(step);
    app_->GetRuntime().Frames().Tick();
}

bool Journey::WaitUntil(const std::function<bool()>& condition, const QString& what)
{
    // The clock is stepped, so this bound is only a safety net against a wait that can never end. It
    // counts the story's time as well as the room's: on a loaded machine, or under the sanitizers
    // with software rendering, a frame is slow and the room's time alone would end a sound story.
    QElapsedTimer real;
    real.start();
    const double start = clock_.Now();
    while (!condition()) {
        if (real.elapsed() > 30000 && clock_.Now() - start > 120) {
            ADD_FAILURE() << "Waited in vain for " << what.toStdString() << " (on " << ActiveScreen().toStdString()
                          << ")";
            return false;
        }
        Frame();
    }
    // Let the scene graph catch up with what changed.
    for (int i = 0; i < 3; ++i)
        Frame();
    return true;
}

bool Journey::WaitForScreen(const QString& screen)
{
    return WaitUntil([&] { return ActiveScreen() == screen; }, QStringLiteral("the screen ") + screen);
}

void Journey::Wait(double seconds)
{
    const double end = clock_.Now() + seconds;
    while (clock_.Now() < end)
        Frame();
}

QString Journey::ActiveScreen() const
{
    return UIManager::InstanceExists() ? UIManager::Instance()->ActiveScreenName() : QString();
}

QQuickItem* Journey::Find(const QString& objectName) const
{
    return FindShown(app_->Window()->contentItem(), objectName);
}

void Journey::ScrollIntoView(QQuickItem* item)
{
    // A user scrolls to what lies below the fold before tapping it: each scrolling ancestor is
    // moved so that the item sits in the middle of its view.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (view->metaObject()->indexOfProperty("contentY") < 0 || view->metaObject()->indexOfProperty("flicking") < 0)
            continue;
        const QRectF box = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        if (box.top() >= 0 && box.bottom() <= view->height())
            continue;
        const double most = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
        const double contentY = view->property("contentY").toDouble() + box.center().y() - view->height() / 2;
        view->setProperty("contentY", std::clamp(contentY, 0.0, most));
        Frame();
    }
}

bool Journey::ShowsText(const QString& text) const
{
    return HasText(app_->Window()->contentItem(), text);
}

bool Journey::IsEnabled(const QString& objectName) const
{
    const QQuickItem* item = Find(objectName);
    return item && item->isEnabled();
}

QString Journey::Text(const QString& objectName) const
{
    const QQuickItem* item = Find(objectName);
    return item ? item->property("text").toString() : QString();
}

QQuickItem* Journey::WaitForItem(const QString& objectName, const std::function<bool(QQuickItem*)>& ready,
                                 const QString& what)
{
    QQuickItem* item = nullptr;
    const auto found = [&] {
        item = Find(objectName);
        return item && (!ready || ready(item));
    };
    if (!WaitUntil(found, what))
        return nullptr;
    // The frames in which the scene caught up may have taken it away, and deleted it.
    if (found())
        return item;
    ADD_FAILURE() << "The item named " << objectName.toStdString() << " went away as " << ActiveScreen().toStdString()
                  << " settled";
    return nullptr;
}

void Journey::Tap(const QString& objectName)
{
    QQuickItem* item = WaitForItem(
        objectName, [](QQuickItem* found) { return found->isEnabled(); },
        QStringLiteral("something to tap named ") + objectName);
    if (!item)
        return;
    // A user taps what they see: what has just been filled is laid out first, from the outside in.
    std::vector<QQuickItem*> chain;
    for (QQuickItem* at = item; at; at = at->parentItem())
        chain.insert(chain.begin(), at);
    for (QQuickItem* at : chain)
        at->ensurePolished();
    ScrollIntoView(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(app_->Window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    Frame();
}

void Journey::TapAt(const QString& objectName, QPointF point)
{
    QQuickItem* item = WaitForItem(objectName, {}, QStringLiteral("an item named ") + objectName);
    if (!item)
        return;
    QTest::mouseClick(app_->Window(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
    Frame();
}

void Journey::Drag(const QString& from, const QString& to, const std::function<void()>& beforeRelease)
{
    QQuickItem* target = WaitForItem(to, {}, QStringLiteral("an item named ") + to);
    if (!target)
        return;
    Drag(from, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)), beforeRelease);
}

void Journey::Drag(const QString& from, QPointF windowPoint, const std::function<void()>& beforeRelease)
{
    QQuickItem* item = WaitForItem(from, {}, QStringLiteral("an item named ") + from);
    if (!item)
        return;
    const QPointF start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mousePress(app_->Window(), Qt::LeftButton, Qt::NoModifier, start.toPoint());
    Frame();
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(app_->Window(), (start + (windowPoint - start) * double(i) / steps).toPoint());
        Frame();
    }
    if (beforeRelease)
        beforeRelease();
    QTest::mouseRelease(app_->Window(), Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
    Frame();
}

void Journey::DragBy(const QString& objectName, QPointF by)
{
    QQuickItem* item = WaitForItem(objectName, {}, QStringLiteral("an item named ") + objectName);
    if (!item)
        return;
    Drag(objectName, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) + by);
}

void Journey::Type(const QString& objectName, const QString& text)
{
    Tap(objectName);
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QGuiApplication::sendEvent(app_->Window(), &press);
        QGuiApplication::sendEvent(app_->Window(), &release);
    }
    Frame();
}

void Journey::PressBack()
{
    QTest::keyClick(app_->Window(), Qt::Key_Escape);
    Frame();
}

void Journey::Snapshot(const QString& state)
{
    // Colour and fade animations run on the display's own clock: let them end before the picture,
    // without moving the app's clock on.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 250)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Frame();
    const QImage picture = app_->Window()->grabWindow();
    const QDir folder(QDir(QStringLiteral(QUORVALEN_SCREENS_DIR)).filePath(options_.screensFolder));
    QDir().mkpath(folder.path());
    QString name = ActiveScreen();
    if (!state.isEmpty())
        name += QLatin1Char('.') + state;
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path))
        ADD_FAILURE() << "Could not save the picture " << path.toStdString();
}

void Journey::ContinueAsGuest()
{
    if (IsShown(QStringLiteral("languageContinue")))
        Tap(QStringLiteral("languageContinue"));
    while (IsShown(QStringLiteral("introNext")))
        Tap(QStringLiteral("introNext"));
    Tap(QStringLiteral("continueAsGuest"));
}

bool Journey::PassFirstLaunch()
{
    if (!WaitForScreen(QStringLiteral("MenuInterface_LandingScreen")))
        return false;
    ContinueAsGuest();
    if (!WaitForScreen(QStringLiteral("MenuInterface_FirstLogin")))
        return false;
    Tap(QStringLiteral("firstLoginStart"));
    return WaitForScreen(QStringLiteral("MenuInterface_TrainingTemplates"));
}
