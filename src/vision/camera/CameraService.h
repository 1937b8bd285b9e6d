#pragma once

#include "platform/runtime/Services.h"

#include <QObject>
#include <QString>

#include <functional>

class CameraSource;

// Which pictures the camera drivers get: the simulated range ("range"), a video file (its path), a
// camera by its id or name, or, with no choice made, the system's default camera (the range when
// there is none).
class CameraService final : public QObject, public SingletonComponent<CameraService> {
    Q_OBJECT

public:
    static constexpr const char* Range = "range";

    // The current runtime's service, made on first use.
    static CameraService& Get();

    void SetChoice(const QString& choice) { choice_ = choice; }
    QString Choice() const { return choice_; }

    // A new source for one driver, owned by `parent`; none when the chosen camera is not there.
    CameraSource* Open(QObject* parent) const;

    // Sources of the caller's own making in place of the choice, for tests and recordings.
    using Factory = std::function<CameraSource*(QObject* parent)>;
    void SetFactory(Factory factory) { factory_ = std::move(factory); }

private:
    QString choice_;
    Factory factory_;
};
