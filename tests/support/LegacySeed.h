/*
 * Builds the data of one old account as JSON nodes for a backend to start with. Nodes() turns the
 * fields into four pairs of path and value, each path ending in oldID, and uses Template() for the
 * templates and the runs alike, since both share one shape. Results point at runs by id, so the
 * loop counter ties those two tables together. Nothing is cached: a test can change the fields
 * first, and Nodes() and TemplateCount() follow them.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

// An account of the older generation of the app, as its four root tables held it, for the
// backend to start with: two folders of templates (one of them with a distance no conversion can
// read), runs and their results.
struct LegacySeed {
    QString oldID = QStringLiteral("legacy-7");
    // Nodes() cuts the first two characters off to get phoneNumber, so this must begin with the +1
    // that it writes as countryCode.
    QString codePhoneNumber = QStringLiteral("+15550001111");
    // Template names by folder; "Broken" gets the unreadable distance.
    QList<QStringList> folders = {
        {QStringLiteral("Old Bullseye"), QStringLiteral("Broken"), QStringLiteral("Old Timed")},
        {QStringLiteral("Garage Ten"), QStringLiteral("Garage Twenty"), QStringLiteral("Garage Thirty"),
         QStringLiteral("Garage Forty")}};
    int runs = 2;

    // The unreadable template counts too: the default folders give 3 + 4 = 7.
    int TemplateCount() const
    {
        int count = 0;
        for (const QStringList& folder : folders)
            count += int(folder.size());
        return count;
    }

    // Numbers and text are mixed in a record: timeElapsed and distance are strings, while the
    // counts and the break are numbers. The distance is taken as it comes, so a caller can pass
    // text that is no number.
    static QJsonObject Template(const QString& id, const QString& name, const QString& distance)
    {
        return {{QStringLiteral("id"), id},
                {QStringLiteral("userID"), QStringLiteral("legacy-7")},
                {QStringLiteral("createdAt"), 1500000000000.0},
                {QStringLiteral("noOfSession"), 2},
                {QStringLiteral("sessionType"), 2},
                {QStringLiteral("breakBetweenSession"), 30},
                {QStringLiteral("noOfShots"), 10},
                {QStringLiteral("timeElapsed"), QStringLiteral("1.5")},
                {QStringLiteral("distance"), distance},
                {QStringLiteral("shootingEnvironment"), QStringLiteral("Indoor")},
                {QStringLiteral("multiSession"), true},
                {QStringLiteral("name"), name}};
    }

    // The nodes to seed, by path.
    QList<QPair<QString, QJsonValue>> Nodes() const
    {
        QJsonArray folderList;
        // Runs on across the folders, which keeps template ids unique: by default the first folder
        // holds legacy-t1 to legacy-t3 and the second starts at legacy-t4.
        int n = 0;
        for (const QStringList& names : folders) {
            QJsonArray templates;
            for (const QString& name : names) {
                // Matched by name alone, in whichever folder it stands; renaming the template
                // makes its distance an ordinary 40.
                const bool broken = name == QStringLiteral("Broken");
                templates.append(Template(QStringLiteral("legacy-t%1").arg(++n), name,
                                          broken ? QStringLiteral("far away") : QStringLiteral("40")));
            }
            // The size is read before the append, so folder ids count from 0: f0, then f1. The
            // folders share one name and differ by id.
            folderList.append(QJsonObject{{QStringLiteral("folderId"), QStringLiteral("f%1").arg(folderList.size())},
                                          {QStringLiteral("name"), QStringLiteral("Folder")},
                                          {QStringLiteral("templates"), templates}});
        }
        QJsonObject sessions, details;
        // With runs at 0 both objects stay empty, yet their nodes are still returned.
        for (int i = 1; i <= runs; ++i) {
            const QString run = QStringLiteral("legacy-run%1").arg(i);
            QJsonObject session = Template(run, QStringLiteral("Old Bullseye"), QStringLiteral("21 to 40 Yards"));
            // The same sum as the createdAt of the result with this i, so a run and its result
            // agree: for i = 2 both are 1500172800000.
            session[QStringLiteral("lastRun")] = 1500000000000.0 + i * 86400000.0;
            sessions[run] = session;
            const QString result = QStringLiteral("legacy-result%1").arg(i);
            // userSessionID links the result to its run. The shots in shotPercentage add up to
            // noOfShots, 3 + 7 = 10, and the first run scores 81.
            details[result] = QJsonObject{{QStringLiteral("id"), result},
                                          {QStringLiteral("userSessionID"), run},
                                          {QStringLiteral("timeElapsed"), QStringLiteral("1:05")},
                                          {QStringLiteral("score"), 80 + i},
                                          {QStringLiteral("createdAt"), 1500000000000.0 + i * 86400000.0},
                                          {QStringLiteral("noOfShots"), 10},
                                          {QStringLiteral("sessionType"), 1},
                                          {QStringLiteral("distance"), 40},
                                          {QStringLiteral("distanceType"), 1},
                                          {QStringLiteral("shotPercentage"),
                                           QJsonObject{{QStringLiteral("ten"), 3}, {QStringLiteral("nine"), 7}}}};
        }
        return {{QStringLiteral("Users/") + oldID, QJsonObject{{QStringLiteral("id"), oldID},
                                                               {QStringLiteral("name"), QStringLiteral("Old Shooter")},
                                                               {QStringLiteral("codePhoneNumber"), codePhoneNumber},
                                                               {QStringLiteral("countryCode"), QStringLiteral("+1")},
                                                               {QStringLiteral("phoneNumber"), codePhoneNumber.mid(2)},
                                                               {QStringLiteral("userType"), 1}}},
                {QStringLiteral("UserTemplates/") + oldID,
                 QJsonObject{{QStringLiteral("id"), oldID}, {QStringLiteral("folders"), folderList}}},
                {QStringLiteral("UserSession/") + oldID, sessions},
                {QStringLiteral("UserSessionDetail/") + oldID, details}};
    }
};
