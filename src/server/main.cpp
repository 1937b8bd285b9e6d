// quorvalen-server: see Server.h and docs/hosting.md.
#include "server/Server.h"

#include "platform/config/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <stdexcept>

int main(int argc, char* argv[])
{
    // SIGTERM and SIGINT are awaited below, by this thread alone: every thread started from here
    // inherits the mask.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvalen-server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The hosted backend: database, accounts and pictures on one port."));
    parser.addHelpOption();
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("The address to listen on."),
                                    QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The port; 0 picks a free one."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("The folder of the accounts and pictures."), QStringLiteral("DIR"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("The database: a SQLite file (<data-dir>/backend.db by default)."),
                                      QStringLiteral("URL"));
    const QCommandLineOption cert(QStringLiteral("tls-cert"), QStringLiteral("The TLS certificate chain (PEM)."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption key(QStringLiteral("tls-key"), QStringLiteral("The TLS private key (PEM)."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("A JSON file of the sign-in providers' addresses and client ids."),
                                      QStringLiteral("FILE"));
    parser.addOptions({listen, port, dataDir, database, cert, key, settings});
    parser.process(app);

    Server::Options options;
    options.listen = parser.value(listen);
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        std::fprintf(stderr, "quorvalen-server: --port takes a number from 0 to 65535\n");
        return 2;
    }
    options.port = quint16(portNumber);
    options.dataDir = parser.isSet(dataDir) ? parser.value(dataDir)
                                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    options.database = parser.value(database);
    options.tlsCert = parser.value(cert);
    options.tlsKey = parser.value(key);
    if (options.tlsCert.isEmpty() != options.tlsKey.isEmpty()) {
        std::fprintf(stderr, "quorvalen-server: --tls-cert and --tls-key go together\n");
        return 2;
    }
    if (parser.isSet(settings)) {
        try {
            options.providers = Backend::ProviderSettings::From(Settings::FromFile(parser.value(settings)));
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "quorvalen-server: %s\n", e.what());
            return 2;
        }
    }

    Server::Host server(options);
    if (const QString problem = server.Start(); !problem.isEmpty()) {
        std::fprintf(stderr, "quorvalen-server: %s\n", qPrintable(problem));
        return 1;
    }
    std::printf("listening on %u\n", unsigned(server.Port()));
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stop, &signal);
    server.Stop();
    return 0;
}
