#pragma once

#include "app/shell/AppOptions.h"
#include "backend/client/Client.h"

#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>

class Clock;
class QQmlApplicationEngine;
class QQuickWindow;
class Runtime;

// The whole app on one data folder: the runtime, its services, the window and the first screen.
// main() makes one; a journey makes one with a stepped clock and extra screens of its own.
class Application final : public QObject {
    Q_OBJECT

public:
    struct Extras {
        Clock* clock = nullptr; // a stepped clock for a journey
        bool automaticFrames = true;
        QStringList sceneFolders; // further screens, looked up before the app's own
        QString language;         // in place of the stored one
        // A backend of the journey's own in place of the one the options choose.
        std::function<std::unique_ptr<Backend::Client>()> backend = {};
    };

    explicit Application(AppOptions options);
    Application(AppOptions options, Extras extras);
    ~Application() override;

    // Claims the data folder, opens the window and shows the first screen. False, with a reason,
    // when the app cannot start; then nothing was changed.
    bool Start(QString& failure);

    Runtime& GetRuntime() const { return *runtime_; }
    QQuickWindow* Window() const { return window_; }
    QQmlApplicationEngine& Engine() const { return *engine_; }

private:
    void RegisterServices();
    void ApplyStoredLanguage();

    AppOptions options_;
    Extras extras_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};
