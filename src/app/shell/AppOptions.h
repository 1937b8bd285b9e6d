#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the app.
struct AppOptions {
    QString dataDir;
    QString camera;     // a device, a video file, or "range"
    QString microphone; // a WAV recording heard in place of the computer's input
    QString server;     // the hosted backend, or empty for the embedded one
    QString settingsFile;
    bool verbose = false;

    enum class Outcome { Run, Exit, Fail };
    // Reads the arguments; on Exit or Fail, `message` is what to print.
    static AppOptions Parse(const QStringList& arguments, Outcome& outcome, QString& message);
    static QString DefaultDataDir();
};
