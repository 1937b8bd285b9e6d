/*
 * Starts the program: parses the options, checks for a display, builds the application and enters
 * the event loop. The order matters, since options are parsed before any window system is touched,
 * and a help text or an option error therefore works without a display. The exit code is 2 for bad
 * options and 1 for a missing display or a failed start.
 */
#include "app/shell/AppOptions.h"
#include "app/shell/Application.h"
#include "ui/navigation/UIManager.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>

namespace {
// Searches depth first and stops at an invisible item, so a match beneath a hidden parent does not
// count as shown.
bool HasShownItem(const QQuickItem* item, const QString& name)
{
    if (!item->isVisible())
        return false;
    if (item->objectName() == name)
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](const QQuickItem* c) { return HasShownItem(c, name); });
}

bool HasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Only xcb and wayland, or no choice at all, depend on the variables below; a platform such as
    // "offscreen" passes at once.
    if (!platform.isEmpty() && platform != "xcb" && platform != "wayland")
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvalen"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvalen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVALEN_VERSION));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    AppOptions::Outcome outcome{};
    QString message;
    // Parsing needs the application's name, which a core application is enough for.
    const AppOptions options = [&] {
        // With a count of 1 the core application sees just the program name and leaves the real
        // arguments to Parse. It is destroyed when the lambda returns, which must happen before
        // QGuiApplication is created, as Qt allows one application object at a time.
        int n = 1;
        QCoreApplication core(n, argv);
        return AppOptions::Parse(arguments, outcome, message);
    }();
    if (outcome != AppOptions::Outcome::Run) {
        // Failures go to stderr and the other outcomes to stdout, so requested output can be
        // piped.
        std::fputs(qPrintable(message + QLatin1Char('\n')), outcome == AppOptions::Outcome::Fail ? stderr : stdout);
        return outcome == AppOptions::Outcome::Fail ? 2 : 0;
    }
    if (!HasDisplay()) {
        std::fputs("quorvalen: no display to open the window on (DISPLAY is not set)\n", stderr);
        return 1;
    }

    QGuiApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Quorvalen/App/icons/quorvalen.svg")));
    // The desktop matches the window to the menu entry that cmake --install puts in place.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvalen"));
    // Declared after app, so it is destroyed before it, while Qt is still up.
    Application quorvalen(options);
    QString failure;
    if (!quorvalen.Start(failure)) {
        std::fputs(qPrintable(failure + QLatin1Char('\n')), stderr);
        return 1;
    }
    // For the start-up benchmark: say when the first frame is on the screen, and stop.
    if (qEnvironmentVariableIsSet("QUORVALEN_REPORT_FIRST_FRAME")) {
        // frameSwapped may be emitted on the render thread; with app as the context object, the
        // lambda runs on the main thread. The flush gets the line out at once even when stdout is
        // a pipe.
        QObject::connect(quorvalen.Window(), &QQuickWindow::frameSwapped, &app, [] {
            std::puts("first frame");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    // For the start-up benchmark: say when a screen (and, if named, an item on it) is drawn, and stop.
    if (qEnvironmentVariableIsSet("QUORVALEN_REPORT_SCREEN")) {
        const QString screen = qEnvironmentVariable("QUORVALEN_REPORT_SCREEN");
        const QString item = qEnvironmentVariable("QUORVALEN_REPORT_ITEM");
        QQuickWindow* window = quorvalen.Window();
        // Tested again after each swapped frame until the active screen matches and, if an item
        // was named, it is visible. With no further frame there is no further test.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [window, screen, item] {
            if (UIManager::Instance()->ActiveScreenName() != screen ||
                (!item.isEmpty() && !HasShownItem(window->contentItem(), item)))
                return;
            std::puts("screen shown");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
