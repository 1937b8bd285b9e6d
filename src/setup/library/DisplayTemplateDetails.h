#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct Firearm;
struct UserSession;

// A template's settings as texts, one property a label; a tile or a popup binds the ones it shows.
// The firearm's name follows once the firearm list is known.
class DisplayTemplateDetails : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name NOTIFY shown)
    Q_PROPERTY(QString created READ Created NOTIFY shown)
    Q_PROPERTY(QString fireArm READ FireArm NOTIFY shown)
    Q_PROPERTY(QString drill READ Drill NOTIFY shown)
    Q_PROPERTY(QString target READ Target NOTIFY shown)
    Q_PROPERTY(QString game READ Game NOTIFY shown)
    Q_PROPERTY(QString timer READ Timer NOTIFY shown)
    Q_PROPERTY(QString range READ Range NOTIFY shown)
    Q_PROPERTY(QString lighting READ Lighting NOTIFY shown)
    // Whether the template runs on a board: the game mode means something only then.
    Q_PROPERTY(bool board READ Board NOTIFY shown)
    Q_PROPERTY(QString createdFormatText MEMBER createdFormatText)
    Q_PROPERTY(bool showFirearm MEMBER showFirearm)
    QML_ELEMENT

public:
    using QObject::QObject;
    QString createdFormatText; // a term
    bool showFirearm = true;   // a view without the firearm asks for none

    void Show(const UserSession& session);
    void HandleFirearm(const std::shared_ptr<Firearm>& firearm);

    QString Name() const { return name_; }
    QString Created() const { return created_; }
    QString FireArm() const { return fireArm_; }
    QString Drill() const { return drill_; }
    QString Target() const { return target_; }
    QString Game() const { return game_; }
    QString Timer() const { return timer_; }
    QString Range() const { return range_; }
    QString Lighting() const { return lighting_; }
    bool Board() const { return board_; }

signals:
    void shown();

private:
    QString name_, created_, fireArm_, drill_, target_, game_, timer_, range_, lighting_;
    bool board_ = false;
};
