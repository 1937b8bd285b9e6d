/*
 * Turns the command line into an AppOptions value and an Outcome that tells the caller to run, to
 * print and exit, or to print and fail. Parse registers the options, then goes through its checks
 * in a fixed order and leaves at the first one that decides. Nothing is printed or opened here:
 * the texts go back through `message`.
 */
#include "app/shell/AppOptions.h"

#include "backend/remote/WebSocketConnection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QUrl>

// Qt builds this path from the application's and organisation's names, so they have to be set on
// QCoreApplication before the first call, which Parse makes even to word its help text.
QString AppOptions::DefaultDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

AppOptions AppOptions::Parse(const QStringList& arguments, Outcome& outcome, QString& message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Dry-fire practice with a laser: the camera watches a paper target and scores every shot."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption camera(QStringLiteral("camera"),
                                    QStringLiteral("The camera: a device name, a video file, or \"range\" for the "
                                                   "simulated range."),
                                    QStringLiteral("DEVICE|FILE|range"));
    const QCommandLineOption microphone(
        QStringLiteral("microphone"),
        QStringLiteral("A recording (16 kHz mono 16-bit WAV) that the microphone hears each time it starts to "
                       "record, in place of the computer's input."),
        QStringLiteral("FILE"));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"), QStringLiteral("Where the app keeps its data (default: %1).").arg(DefaultDataDir()),
        QStringLiteral("DIR"));
    const QCommandLineOption server(QStringLiteral("server"),
                                    QStringLiteral("A shared server instead of the data kept on this computer."),
                                    QStringLiteral("URL"));
    const QCommandLineOption settings(
        QStringLiteral("settings"), QStringLiteral("A JSON file of addresses and client ids."), QStringLiteral("FILE"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Show every log line in the terminal."));
    parser.addOptions({camera, microphone, dataDir, server, settings, verbose});

    AppOptions options;
    // parse() only reports, where process() would print and end the program itself. An unknown
    // option is refused at this point, so `--help --bogus` fails and shows no help.
    if (!parser.parse(arguments)) {
        outcome = Outcome::Fail;
        message = QStringLiteral("quorvalen: %1 (see --help)").arg(parser.errorText());
        return options;
    }
    if (parser.isSet(help)) {
        outcome = Outcome::Exit;
        message = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        outcome = Outcome::Exit;
        message = QStringLiteral("quorvalen %1").arg(QCoreApplication::applicationVersion());
        return options;
    }
    // Checked after help and version, so `--help extra` still prints the help while `extra` alone
    // is refused.
    if (!parser.positionalArguments().isEmpty()) {
        outcome = Outcome::Fail;
        message = QStringLiteral("quorvalen: unexpected argument \"%1\" (see --help)")
                      .arg(parser.positionalArguments().first());
        return options;
    }
    // An option that was not given yields an empty string here, since none is registered with a
    // default value.
    options.camera = parser.value(camera);
    options.microphone = parser.value(microphone);
    options.dataDir = parser.isSet(dataDir) ? parser.value(dataDir) : DefaultDataDir();
    options.server = parser.value(server);
    // Tests whether the option was given, not whether it has text, so an empty address is checked
    // too instead of passing for the embedded backend.
    if (parser.isSet(server)) {
        // A sign-in token and the user's data travel on this line: in the clear only on this computer.
        const QString problem = Backend::CheckServerAddress(QUrl(options.server));
        if (!problem.isEmpty()) {
            outcome = Outcome::Fail;
            message = QStringLiteral("quorvalen: --server: %1").arg(problem);
            return options;
        }
    }
    options.settingsFile = parser.value(settings);
    options.verbose = parser.isSet(verbose);
    outcome = Outcome::Run;
    return options;
}
