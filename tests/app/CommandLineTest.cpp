/*
 * Runs the built application as a separate process and judges it from outside, by its exit code,
 * its output and the files it leaves. RunApp is for runs that end by themselves. The test with two
 * copies keeps the first process in its own hands, because it has to go on running while the
 * second one starts.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int code = -1;
    QString out, err;
};

Outcome RunApp(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(QUORVALEN_APP), arguments);
    // A run that hangs is killed after 20 seconds. The second wait lets the process really end
    // before its exit code and output are read.
    if (!app.waitForFinished(20000)) {
        app.kill();
        app.waitForFinished();
    }
    // Qt may print its own warnings about standard paths, depending on the machine. They are cut
    // out so that the check for a single line sees only what the application said.
    return {app.exitCode(), QString::fromUtf8(app.readAllStandardOutput()),
            QString::fromUtf8(app.readAllStandardError()).remove(QRegularExpression("QStandardPaths:[^\n]*\n"))};
}

// The offscreen platform needs no display, so the tests also run on a machine without a screen.
QProcessEnvironment Offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

} // namespace

TEST(CommandLine, RefusesWhatItCannotStartWithInOneLineAndChangesNothing)
{
    QTemporaryDir dir;
    // Only the path is made up here. The folder is not created, so finding it at the end would
    // mean that a refused start had left something behind.
    const QString fresh = QDir(dir.path()).filePath("fresh");
    QFile file(QDir(dir.path()).filePath("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFile settings(QDir(dir.path()).filePath("settings.json"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // Ends after the colon, so the file can be read but is not complete JSON.
    settings.write("{\"supportMail\": ");
    settings.close();
    // All three variables have to go: any of them could still lead Qt to a working platform.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.remove("DISPLAY");
    noDisplay.remove("WAYLAND_DISPLAY");
    noDisplay.remove("QT_QPA_PLATFORM");

    struct Case {
        const char* what;
        QStringList arguments;
        QProcessEnvironment env;
        int code;
        const char* says;
    };
    // Code 2 is for arguments that are wrong in themselves, such as an unknown option or an
    // address that is not accepted. Code 1 is for a proper command line that fails on what it
    // finds, such as a bad file or no display.
    const Case cases[] = {
        {"an unknown option", {"--frobnicate"}, Offscreen(), 2, "Unknown option"},
        {"a data folder inside a file", {"--data-dir", file.fileName() + "/data"}, Offscreen(), 1, "cannot be written"},
        {"a malformed settings file",
         {"--data-dir", fresh, "--settings", settings.fileName()},
         Offscreen(),
         1,
         "not valid JSON"},
        {"a microphone recording that is none",
         {"--data-dir", fresh, "--microphone", file.fileName()},
         Offscreen(),
         1,
         "not a 16 kHz mono 16-bit WAV"},
        {"no display", {"--data-dir", fresh}, noDisplay, 1, "no display"},
        {"a server in the clear", {"--server", "ws://quorvalen.example:8080"}, Offscreen(), 2, "is not encrypted"},
        {"a web page in the clear", {"--server", "http://192.168.1.20"}, Offscreen(), 2, "is not encrypted"},
        {"no server address", {"--server", "ftp://quorvalen.example"}, Offscreen(), 2, "not a server address"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunApp(c.arguments, c.env);
        EXPECT_EQ(o.code, c.code) << c.what;
        EXPECT_TRUE(o.err.contains(c.says)) << c.what << ": " << o.err.toStdString();
        // Trimming removes the final line break, so any other one means a second line.
        EXPECT_EQ(o.err.trimmed().count('\n'), 0) << c.what << ": " << o.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

TEST(CommandLine, AnswersHelpAndVersion)
{
    const Outcome help = RunApp({"--help"}, Offscreen());
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("--data-dir"));
    const Outcome version = RunApp({"--version"}, Offscreen());
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.startsWith("quorvalen "));
}

TEST(CommandLine, ASecondCopyOnTheSameDataFolderIsRefused)
{
    QTemporaryDir dir;
    QProcess first;
    first.setProcessEnvironment(Offscreen());
    // The expected line may come on either channel, so both are read as one.
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(QUORVALEN_APP), {"--data-dir", dir.path(), "--verbose"});
    // The first copy has the folder once it has logged where it runs (Qt may say other things first).
    QByteArray said;
    // Output arrives in pieces, so it is gathered until the name appears. The loop gives up when
    // nothing new comes for 20 seconds or the process has ended.
    while (!said.contains("Quorvalen") && first.waitForReadyRead(20000))
        said += first.readAll();
    ASSERT_TRUE(said.contains("Quorvalen")) << said.toStdString();
    // The first copy is still running here and holds the folder. It is stopped before the results
    // are checked.
    const Outcome second = RunApp({"--data-dir", dir.path()}, Offscreen());
    first.kill();
    first.waitForFinished();
    EXPECT_EQ(second.code, 1);
    EXPECT_TRUE(second.err.contains("already using the data folder")) << second.err.toStdString();
}
