#pragma once

#include "data/records/Firearm.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// One firearm of the profile: its number, name and last sighting, and the way to sight it in or
// delete it. The list decides the number and whether deleting is allowed.
class GunRowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString firearmID READ FirearmID CONSTANT)
    Q_PROPERTY(QString numberText READ NumberText NOTIFY visualsChanged)
    Q_PROPERTY(QString nameText READ NameText NOTIFY visualsChanged)
    Q_PROPERTY(QString lastSightedText READ LastSightedText NOTIFY visualsChanged)
    Q_PROPERTY(bool sighted READ Sighted NOTIFY visualsChanged)
    Q_PROPERTY(bool deletable READ Deletable NOTIFY visualsChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the profile's firearm list")

public:
    using Callback = std::function<void(GunRowController*)>;

    explicit GunRowController(QObject* parent = nullptr) : QObject(parent) {}

    QString lastSightedFormat = QStringLiteral("PROFILE.LAST_SIGHTED");
    QString notSightedFormat = QStringLiteral("PROFILE.NOT_SIGHTED");
    QString sightingScene = QStringLiteral("MenuInterface_SightingSetup");

    void Setup(const std::shared_ptr<Firearm>& firearm, Callback deleteCallback);
    // The number is the row's place in its list; the last row left cannot be deleted unless the
    // list allows it (a list that may be empty).
    void UpdateVisuals(int position, int rowCount, bool lastRowDeletable = false);
    Q_INVOKABLE void NewSighting();
    Q_INVOKABLE void DeleteSelf();

    // "March 3rd, 2023": the full month of the culture, the day as an ordinal, the year.
    static QString SightedDate(const QDateTime& when);

    QString FirearmID() const { return firearmID_; }
    QString NumberText() const { return numberText_; }
    QString NameText() const { return nameText_; }
    QString LastSightedText() const { return lastSightedText_; }
    bool Sighted() const { return sighted_; }
    bool Deletable() const { return deletable_; }

signals:
    void visualsChanged();

private:
    std::shared_ptr<Firearm> firearm_;
    Callback deleteCallback_;
    QString firearmID_, numberText_, nameText_, lastSightedText_;
    bool sighted_ = false;
    bool deletable_ = false;
};
