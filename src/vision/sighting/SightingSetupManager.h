#pragma once

#include "data/records/UserProfile.h"
#include "platform/runtime/Component.h"
#include "vision/sighting/SightingRows.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

// The distances of a firearm's sighting-in, chosen before the run: up to five rows over the
// distance ranges, none twice, kept as the new defaults when the shooter asks.
class SightingSetupManager : public Component {
    Q_OBJECT
    Q_PROPERTY(QString headerLabel READ HeaderLabel NOTIFY headerChanged)
    // A new list at each change, so that a view remakes its rows.
    Q_PROPERTY(QVariantList rows READ RowObjects NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
    Q_PROPERTY(bool addEnabled READ AddEnabled NOTIFY validated)
    Q_PROPERTY(bool startEnabled READ StartEnabled NOTIFY validated)
    Q_PROPERTY(bool saveChanges MEMBER saveChanges NOTIFY saveChangesChanged)
    QML_ELEMENT

public:
    explicit SightingSetupManager(QObject* parent = nullptr) : Component(parent) {}

    QString headerFormat = QStringLiteral("SIGHTING.SETUP_HEADER");
    QString portraitCalibrationScene = QStringLiteral("Calibration_Standard");
    QString landscapedCalibrationScene = QStringLiteral("Calibration_Multi");
    bool saveChanges = false;

    static QString DistancesKey() { return QStringLiteral("Sighting/Distances"); }
    // The stored defaults; the five range ends when none are stored or they cannot be read.
    static std::vector<int> LoadDefaultDistances();
    static void SaveDistancesAsDefault(const std::vector<int>& distances);
    std::vector<int> GetCurrentDistances() const;
    // The run's screen: the paper target unless only the board kit is owned.
    QString SceneFor(const UserProfile* profile) const;

    Q_INVOKABLE void AddSlider() { AddSlider(std::nullopt); }
    void AddSlider(std::optional<int> distance);
    Q_INVOKABLE void RemoveSlider(int index);
    Q_INVOKABLE void OnStartCalibration();
    void HandleUIChanged();

    QString HeaderLabel() const { return header_; }
    QVariantList RowObjects() const;
    int RowCount() const { return int(rows_.size()); }
    bool AddEnabled() const { return addEnabled_; }
    bool StartEnabled() const { return startEnabled_; }

signals:
    void headerChanged();
    void rowsChanged();
    void validated();
    void saveChangesChanged();

protected:
    void Start() override;

private:
    QList<SightingDistanceSlider*> rows_;
    QString header_;
    bool addEnabled_ = false;
    bool startEnabled_ = false;
};
