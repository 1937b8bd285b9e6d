#pragma once

#include "vision/camera/CameraSource.h"

#include <QMediaPlayer>
#include <QVideoSink>

// A recording played through Qt Multimedia at its own frame rate, in its own size.
class FileSource final : public CameraSource {
    Q_OBJECT

public:
    explicit FileSource(const QString& path, QObject* parent = nullptr);

    Kind GetKind() const override { return Kind::File; }
    void Start() override;
    void Stop() override;

private:
    QMediaPlayer player_;
    QVideoSink sink_;
};
