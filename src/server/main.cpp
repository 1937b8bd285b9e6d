// quorvalen-server: see Server.h and docs/hosting.md.
#include "server/Server.h"

#include "backend/core/AccessRules.h"
#include "backend/core/DatabaseCore.h"
#include "backend/core/OpenTreeStore.h"
#include "platform/config/Settings.h"
#include "server/config/Secret.h"
#include "server/ops/Operator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace {

// Prints the problem and hands back the exit code, so that a caller can end with `return
// Fail(...)`. The default 2 stands for what goes wrong before the database is opened; Operate
// passes 1 from the opening on.
int Fail(const QString& problem, int code = 2)
{
    std::fprintf(stderr, "quorvalen-server: %s\n", qPrintable(problem));
    return code;
}

// The secret named, or the reason it cannot be read.
bool Secret(const char* name, QByteArray& into)
{
    const Server::SecretRead read = Server::ReadSecret(QString::fromLatin1(name));
    if (!read.error.isEmpty()) {
        Fail(read.error);
        return false;
    }
    // A secret that is not set is no failure: `into` becomes empty, and with an empty SMS token
    // the courier sends no Authorization header.
    into = read.value.value_or(QByteArray());
    return true;
}

// `config set JSON` and `import-legacy FILE`: the operator's writes, straight into the database.
int Operate(const QStringList& words, const QString& database)
{
    QByteArray input;
    // The word counts are exact: JSON that the shell split at its spaces arrives as four words or
    // more and is refused as an unknown command, not cut short.
    if (words.size() == 3 && words[0] == QLatin1String("config") && words[1] == QLatin1String("set")) {
        input = words[2].toUtf8();
    } else if (words.size() == 2 && words[0] == QLatin1String("import-legacy")) {
        QFile file(words[1]);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(QStringLiteral("cannot read %1: %2").arg(words[1], file.errorString()));
        input = file.readAll();
    } else {
        return Fail(QStringLiteral("unknown command \"%1\"; see --help").arg(words.join(' ')));
    }
    // The words and the input file are dealt with before this point, so a mistyped command or an
    // unreadable file never opens the database.
    Backend::TreeStore::OpenOutcome opened;
    QString message;
    const std::unique_ptr<Backend::TreeStore> store = Backend::OpenTreeStore(database, 0, opened, &message);
    if (!store)
        return Fail(QStringLiteral("cannot open the database: %1").arg(message), 1);
    const Backend::AccessRules rules;
    // Declared after the store and the rules it is given, and therefore destroyed before them.
    Backend::DatabaseCore core(*store, rules);
    // The first word is enough to choose by, since the branches above let only these two commands
    // through.
    const Server::OperatorOutcome outcome =
        words[0] == QLatin1String("config") ? Server::SetConfiguration(core, input) : Server::ImportLegacy(core, input);
    if (!outcome.status.IsOk())
        return Fail(outcome.status.ToString(), 1);
    std::printf("%s\n", qPrintable(outcome.summary));
    return 0;
}

// Every device holds a socket: the soft open-file limit, often 1024, would refuse devices long
// before memory ran out, so it is raised to the hard limit that the system grants.
void RaiseOpenFileLimit()
{
    rlimit limit{};
    // Best effort: if either call fails, the server runs on with the limit it had. With a soft
    // limit of 1024 and a hard one of 4096, the process ends up with 4096.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // SIGTERM and SIGINT are awaited below, by this thread alone: every thread started from here
    // inherits the mask.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    // This has to come before Host starts its threads. A thread that left SIGTERM unblocked could
    // receive it with the default action, which ends the process without Stop(). A signal that
    // arrives during the start stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    QCoreApplication app(argc, argv);
    // Qt builds AppDataLocation from this name, so it is set before the default data folder is
    // asked for below. Another name would also move that folder, away from the data already
    // stored.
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
    const QCommandLineOption publicUrl(QStringLiteral("public-url"),
                                       QStringLiteral("The server's public address, which the links in mails open."),
                                       QStringLiteral("URL"));
    const QCommandLineOption smsWebhook(
        QStringLiteral("sms-webhook"),
        QStringLiteral("Where SMS codes are posted as JSON; its token comes from QUORVALEN_SMS_TOKEN(_FILE)."),
        QStringLiteral("URL"));
    const QCommandLineOption smtp(QStringLiteral("smtp"),
                                  QStringLiteral("The mail server (smtp:// with STARTTLS, or smtps://); its password "
                                                 "comes from QUORVALEN_SMTP_PASSWORD(_FILE)."),
                                  QStringLiteral("URL"));
    const QCommandLineOption smtpUser(QStringLiteral("smtp-user"), QStringLiteral("The mail server's account."),
                                      QStringLiteral("USER"));
    const QCommandLineOption mailFrom(QStringLiteral("mail-from"), QStringLiteral("The sender of the mails."),
                                      QStringLiteral("ADDRESS"));
    parser.addOptions(
        {listen, port, dataDir, database, cert, key, settings, publicUrl, smsWebhook, smtp, smtpUser, mailFrom});
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("Instead of serving: \"config set JSON\" sets members of the "
                       "configuration; \"import-legacy FILE\" imports the older app's tables."),
        QStringLiteral("[command]"));
    // Ends the program by itself on --help or an unknown option, so the code below sees only
    // options that parsed.
    parser.process(app);

    Server::Options options;
    options.listen = parser.value(listen);
    bool portOk = false;
    // toUInt refuses "-1", "80a" and an empty text. The range check is for numbers such as 65536,
    // which the cast to quint16 would turn into 0, a port picked by the system.
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        std::fprintf(stderr, "quorvalen-server: --port takes a number from 0 to 65535\n");
        return 2;
    }
    options.port = quint16(portNumber);
    options.dataDir = parser.isSet(dataDir) ? parser.value(dataDir)
                                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    options.database = parser.value(database);
    // The operator's commands leave here, before the secrets, the TLS files and the provider
    // settings are looked at, so they can run without them.
    if (!parser.positionalArguments().isEmpty()) {
        // The same default as in Host::Start: without --database, a command writes to the file
        // that the server would open.
        const QString file = options.database.isEmpty()
                                 ? QDir(options.dataDir).absoluteFilePath(QStringLiteral("backend.db"))
                                 : options.database;
        // Only the default database lies in the data folder, so a command with --database does not
        // create that folder.
        if (options.database.isEmpty() && !QDir().mkpath(options.dataDir))
            return Fail(QStringLiteral("cannot use the data folder \"%1\"").arg(options.dataDir));
        return Operate(parser.positionalArguments(), file);
    }
    options.publicUrl = parser.value(publicUrl);
    options.outgoing.smsWebhookUrl = parser.value(smsWebhook);
    options.outgoing.smtpUrl = parser.value(smtp);
    options.outgoing.smtpUser = parser.value(smtpUser);
    options.outgoing.mailFrom = parser.value(mailFrom);
    // Stops at the first secret that cannot be read; Secret has printed the reason by then.
    if (!Secret("QUORVALEN_SMS_TOKEN", options.outgoing.smsToken) ||
        !Secret("QUORVALEN_SMTP_PASSWORD", options.outgoing.smtpPassword))
        return 2;
    options.tlsCert = parser.value(cert);
    options.tlsKey = parser.value(key);
    // The two differ exactly when one of them is missing. With both empty the server speaks
    // plainly; Start sets TLS up as soon as either is given, so a lone one is turned away here.
    if (options.tlsCert.isEmpty() != options.tlsKey.isEmpty()) {
        std::fprintf(stderr, "quorvalen-server: --tls-cert and --tls-key go together\n");
        return 2;
    }
    if (parser.isSet(settings)) {
        // A std::runtime_error from reading the file or from its contents becomes a message and
        // exit code 2, before any store is opened. Without --settings the providers keep their
        // default values.
        try {
            options.providers = Backend::ProviderSettings::From(Settings::FromFile(parser.value(settings)));
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "quorvalen-server: %s\n", e.what());
            return 2;
        }
    }

    RaiseOpenFileLimit();
    Server::Host server(options);
    if (const QString problem = server.Start(); !problem.isEmpty()) {
        std::fprintf(stderr, "quorvalen-server: %s\n", qPrintable(problem));
        return 1;
    }
    // The port really bound, which with --port 0 is known only after Start. It is flushed because
    // stdout is buffered in blocks when it goes to a pipe: a parent process waiting for this line
    // would not see it while sigwait sleeps.
    std::printf("listening on %u\n", unsigned(server.Port()));
    std::fflush(stdout);

    int signal = 0;
    // Sleeps until one of the two signals is pending. Since Stop() then runs on this ordinary
    // thread and not in a signal handler, it may take locks, wait and join threads.
    sigwait(&stop, &signal);
    server.Stop();
    return 0;
}
