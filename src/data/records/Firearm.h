#pragma once

#include "data/json/Fields.h"

#include <QDateTime>
#include <QVector2D>

#include <memory>
#include <optional>
#include <vector>

// One sighting-in result: the mean offset of the hits from the target centre at a distance.
struct CalibrationData {
    qint32 range = 0;
    QVector2D offset;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("range", r.range);
        v("offset", r.offset);
    }
};

struct Firearm {
    QString name = QStringLiteral("My gun");
    std::optional<std::vector<CalibrationData>> calibration;           // portrait
    std::optional<std::vector<CalibrationData>> landscapedCalibration; // landscape
    std::optional<QString> id = Json::NewGuid();
    qint64 _lastCalibrated = 0;
    qint64 _createdAt = Json::NowMs();

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("name", r.name);
        v("calibration", r.calibration);
        v("landscapedCalibration", r.landscapedCalibration);
        v("id", r.id);
        v("_lastCalibrated", r._lastCalibrated);
        v("_createdAt", r._createdAt);
    }

    Firearm() = default;
    // A new firearm of this name ("My gun" when none), not yet sighted in.
    static std::shared_ptr<Firearm> New(const std::optional<QString>& name);

    QString ID() const { return id.value_or(QString()); }
    void SetID(const QString& value) { id = value; }
    QDateTime lastCalibrated() const { return Json::LocalTime(_lastCalibrated); }
    void SetLastCalibrated(const QDateTime& time) { _lastCalibrated = Json::ToMs(time); }
    QDateTime CreatedAt() const { return Json::LocalTime(_createdAt); }
    void SetCreatedAt(const QDateTime& time) { _createdAt = Json::ToMs(time); }
    bool isCalibrated() const
    {
        return (calibration && !calibration->empty()) || (landscapedCalibration && !landscapedCalibration->empty());
    }
};

// A sighting-in run in progress. In memory only.
struct SightingSession {
    std::optional<QString> firearmID;
    std::vector<qint32> distances;
    std::vector<CalibrationData> portCalData;
    std::vector<CalibrationData> landCalData;
    bool active = true;

    explicit SightingSession(std::optional<QString> firearm) : firearmID(std::move(firearm)) {}

    std::optional<QString> GetFirearmID() const { return firearmID; }
    const std::vector<qint32>& GetDistances() const { return distances; }
    void SetDistances(std::vector<qint32> value) { distances = std::move(value); }
    std::vector<CalibrationData>& GetPortraitCalibrationData() { return portCalData; }
    std::vector<CalibrationData>& GetLandscapedCalibrationData() { return landCalData; }
    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }
    // The firearm of this id among the current user's firearms, or none.
    std::shared_ptr<Firearm> GetFirearm() const;
};
