#include "app/shell/Application.h"

#include "accounts/auth/LoginManager.h"
#include "accounts/auth/LoginSignIn.h"
#include "backend/embedded/EmbeddedClient.h"
#include "backend/remote/RemoteClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/FileMicrophone.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"
#include "session/audio/AudioManager.h"
#include "ui/navigation/BackButtonHandler.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"
#include "vision/camera/CameraService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <QtQml/qqmlextensionplugin.h>

#include <stdexcept>

// The app's QML modules are linked in; every program that makes an Application finds them.
Q_IMPORT_QML_PLUGIN(Quorvalen_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_VisionPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_SessionPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_SetupPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_ReviewPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_AccountsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_SocialPlugin)
Q_IMPORT_QML_PLUGIN(Quorvalen_AppPlugin)

namespace {

const QString kStartScene = QStringLiteral("MenuInterface_Splash");

// Escape on the desktop, the back button on a phone.
class BackKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat())
                return BackButtonHandler::DispatchBackKey();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Application::Application(AppOptions options) : Application(std::move(options), Extras{}) {}

Application::Application(AppOptions options, Extras extras) : options_(std::move(options)), extras_(std::move(extras))
{
}

Application::~Application()
{
    // What the app let go of goes first, as when its event loop returns: a list's released rows or a
    // page's replaced cards, kept past the views and controllers they point at, would run their
    // bindings against what is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Services and screens go while the engine that made the screens still exists.
    if (runtime_) {
        runtime_->Frames().StopAll();
        runtime_->Services().Clear();
        runtime_->SetEngine(nullptr);
    }
    // The window goes before its engine, and so does what its items left for later deletion, such
    // as a list's delegates: left over, their animations would run on against an engine that is gone.
    delete window_;
    window_ = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
    runtime_.reset();
    Log::Uninstall();
}

bool Application::Start(QString& failure)
{
    Settings settings;
    try {
        if (!options_.settingsFile.isEmpty())
            settings = Settings::FromFile(options_.settingsFile);
    } catch (const std::exception& e) {
        failure = QStringLiteral("quorvalen: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }

    std::unique_ptr<FileMicrophone> microphone;
    if (!options_.microphone.isEmpty()) {
        microphone = std::make_unique<FileMicrophone>(options_.microphone);
        if (!microphone->IsAvailable()) {
            failure = QStringLiteral("quorvalen: the microphone cannot hear it: %1").arg(microphone->Problem());
            return false;
        }
    }

    const QString dataDir = QDir::cleanPath(options_.dataDir);
    if (!QDir().mkpath(dataDir) || !QFileInfo(dataDir).isWritable()) {
        failure = QStringLiteral("quorvalen: the data folder %1 cannot be written").arg(dataDir);
        return false;
    }
    lock_ = std::make_unique<QLockFile>(QDir(dataDir).filePath(QStringLiteral("quorvalen.lock")));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        failure =
            lock_->error() == QLockFile::LockFailedError
                ? QStringLiteral("quorvalen: another copy of the app is already using the data folder %1").arg(dataDir)
                : QStringLiteral("quorvalen: the data folder %1 cannot be written").arg(dataDir);
        return false;
    }

    Log::Install(QDir(dataDir).filePath(QStringLiteral("logs")), options_.verbose);
    try {
        runtime_ = std::make_unique<Runtime>(RuntimeOptions{dataDir, extras_.clock, extras_.automaticFrames});
    } catch (const std::exception& e) {
        failure = QStringLiteral("quorvalen: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    runtime_->SetSettings(settings);
    if (microphone)
        runtime_->GetDevice().UseMicrophone(microphone.release());
    qInfo().noquote() << "Quorvalen" << QCoreApplication::applicationVersion() << "on" << dataDir;

    // The fonts belong to the process, which may start the app more than once (a journey restarts
    // it): added again, the same font leaves the font engines reading a face that is gone.
    static const bool fontsAdded = [] {
        for (const char* font : {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf",
                                 "MaterialIcons-Regular.ttf"}) {
            if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(font)) < 0)
                qCritical() << "The font" << font << "could not be loaded";
        }
        return true;
    }();
    Q_UNUSED(fontsAdded);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    runtime_->SetEngine(engine_.get());
    ApplyStoredLanguage();

    SceneLoader& scenes = runtime_->Scenes();
    for (const QString& folder : extras_.sceneFolders)
        scenes.AddSceneFolder(QUrl::fromLocalFile(folder));
    scenes.AddSceneFolder(QUrl(QStringLiteral("qrc:/qt/qml/Quorvalen/App/screens/")));
    RegisterServices();

    engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Quorvalen/App/Main.qml")));
    window_ = engine_->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    if (!window_) {
        failure = QStringLiteral("quorvalen: the window could not be made");
        return false;
    }
    window_->installEventFilter(new BackKeyFilter(window_));
    runtime_->GetDevice().SetWindow(window_);
    scenes.SetHost(window_->findChild<QQuickItem*>(QStringLiteral("sceneHost")));

    // The start screen is the current scene from the first moment, so the screen manager, made
    // now, counts it as shown.
    scenes.SetCurrentScene(kStartScene);
    static LoginSignIn signIn;
    UIManager::Instance()->SetSignInService(&signIn);
    // The backend's start-up check runs while the first screen shows.
    LoginManager::Instance();

    // The log names the copy that was kept aside.
    if (!runtime_->Preferences().DamagedCopy().isEmpty())
        runtime_->GetDevice().GetToasts()->Show(qtTrId("APP.PREFERENCES_DAMAGED"), true);
    return true;
}

void Application::RegisterServices()
{
    const QString dataDir = runtime_->DataDir();
    // The providers' addresses and client ids come from --settings; the backend reads no settings.
    const Backend::ProviderSettings providers = Backend::ProviderSettings::From(runtime_->GetSettings());
    const QString server = options_.server;
    RegisterDataServices(*runtime_,
                         [dataDir, providers, server, own = extras_.backend]() -> std::unique_ptr<Backend::Client> {
                             if (own)
                                 return own();
                             if (!server.isEmpty())
                                 return Backend::MakeRemoteClient({dataDir, QUrl(server)});
                             Backend::EmbeddedOptions options{dataDir};
                             options.providers = providers;
                             // This phone's own backend has the boards switched on.
                             options.seeds = {{QStringLiteral("v2/System/Config"),
                                               QJsonObject{{QStringLiteral("multitargetEnabled"), true}}}};
                             return Backend::MakeEmbeddedClient(options);
                         });
    RegisterSessionServices(*runtime_);
    CameraService::Get().SetChoice(options_.camera);
    ServiceRegistry& services = runtime_->Services();
    SceneLoader& scenes = runtime_->Scenes();
    services.AddTemplate(QStringLiteral("UIManager"), [&scenes] {
        return new UIManager(scenes, {.signInScene = QStringLiteral("MenuInterface_Login"),
                                      .signUpScene = QStringLiteral("MenuInterface_SignUpProcess"),
                                      .signUpSceneSocial = QStringLiteral("MenuInterface_SignUpProcess_Social"),
                                      .firstLoginScene = QStringLiteral("MenuInterface_FirstLogin"),
                                      .returningLoginScene = QStringLiteral("MenuInterface_TrainingTemplates")});
    });
    services.AddTemplate(QStringLiteral("OverlayManager"), [] { return new OverlayManager(nullptr); });
    RegisterAccountServices(*runtime_, {}, [] { return &FirebaseManager::Instance()->App().Accounts(); });
}

void Application::ApplyStoredLanguage()
{
    Localisation& text = runtime_->Text();
    const QString stored = extras_.language.isEmpty() ? text.ChosenLanguage() : extras_.language;
    const QString system = QLocale::system().name().left(2);
    if (!text.SetLanguage(stored) && !text.SetLanguage(system))
        text.SetLanguage(QStringLiteral("en"));
}
