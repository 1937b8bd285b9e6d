/*
 * Offers the summary texts to QML as read-only properties sharing one change signal. OnSessionLoad
 * builds the strings and the getters return them as stored, so a change to a format or to the
 * language shows only after another load.
 */
#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// The settings of the template about to run, shown while the board is located.
class MultiTargetCalibrationStatsController : public Component {
    Q_OBJECT
    Q_PROPERTY(QString templateName READ TemplateName NOTIFY loaded)
    Q_PROPERTY(QString firearm READ Firearm NOTIFY loaded)
    Q_PROPERTY(QString drill READ Drill NOTIFY loaded)
    Q_PROPERTY(QString target READ Target NOTIFY loaded)
    Q_PROPERTY(QString gameMode READ GameMode NOTIFY loaded)
    Q_PROPERTY(QString timer READ Timer NOTIFY loaded)
    Q_PROPERTY(QString range READ Range NOTIFY loaded)
    Q_PROPERTY(QString lighting READ Lighting NOTIFY loaded)
    Q_PROPERTY(QString type READ Type NOTIFY loaded)
    Q_PROPERTY(QString multiSession READ MultiSession NOTIFY loaded)
    QML_ELEMENT

public:
    using Component::Component;

    // Terms of the formats, stored with the screen.
    QString multiSessionCountFormat = QStringLiteral("BOARD.SUMMARY.SESSIONS");
    QString multiSessionBreakFormat = QStringLiteral("BOARD.SUMMARY.BREAK");
    // Takes the place of the break format when the break is zero or less.
    QString multiSessionNoBreakFormat = QStringLiteral("BOARD.SUMMARY.NO_BREAK");
    QString singleSessionFormat = QStringLiteral("BOARD.SUMMARY.SINGLE_SESSION");
    // Receives the finished count text first and the break text second.
    QString multiSessionFormat = QStringLiteral("BOARD.SUMMARY.ROUNDS");

    // Every text is replaced on a load, so nothing of an earlier template remains.
    Q_INVOKABLE void OnSessionLoad(const TemplatePointer& session);

    QString TemplateName() const { return templateName; }
    QString Firearm() const { return firearm; }
    QString Drill() const { return drill; }
    QString Target() const { return target; }
    QString GameMode() const { return gameMode; }
    QString Timer() const { return timer; }
    QString Range() const { return range; }
    QString Lighting() const { return lighting; }
    QString Type() const { return type; }
    QString MultiSession() const { return multiSession; }

signals:
    // Can fire twice for one load: once for the template's own texts, and again when the firearm's
    // name is found.
    void loaded();

private:
    // Empty until the first load with a session.
    QString templateName, firearm, drill, target, gameMode, timer, range, lighting, type, multiSession;
};
