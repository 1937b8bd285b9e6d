#pragma once

#include "platform/runtime/Component.h"
#include "vision/detection/TargetInfo.h"
#include "vision/targets/SingleTargetType.h"

#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <opencv2/core/mat.hpp>

#include <optional>
#include <vector>

class ViewCamera;

// Places the single target's overlay: from the locator while in automatic mode, by the fingers
// otherwise. The overlay's zones are the printed rings, in world units at the overlay's scale.
class TargetManipulator : public Component {
    Q_OBJECT
    Q_PROPERTY(QPointF position READ Position NOTIFY placed)
    Q_PROPERTY(double scale READ Scale NOTIFY placed)
    Q_PROPERTY(double iRadius MEMBER iRadius NOTIFY placed)
    Q_PROPERTY(double scaleToOuterRing READ ScaleToOuterRing NOTIFY placed)
    Q_PROPERTY(bool autoTargeting READ isAutoTargeting WRITE setAutoTarget NOTIFY autoTargetChanged)
    Q_PROPERTY(QVariantList zones READ ZoneList NOTIFY placed)
    QML_ELEMENT

public:
    struct TouchInfo {
        int fingerId;
        QPointF position; // screen point when the finger went down
        QPointF delta;    // screen movement since then
    };
    struct Zone {
        int score;
        double share; // of the outer ring's radius
    };

    explicit TargetManipulator(QObject* parent = nullptr);

    double iRadius = 2.5;

    void AutoTarget(const std::optional<TargetInfo>& info, float scaleX, float scaleY, int textureHeight,
                    const cv::Point3d& bottomLeft, const cv::Mat& image);
    Q_INVOKABLE void setAutoTarget(bool useAutoTarget);
    Q_INVOKABLE bool isAutoTargeting() const { return autoTargetMode; }
    void SetMode(SingleTargetType targetType);

    // Manual placement, in screen points (y up): one finger moves the overlay, two scale it.
    Q_INVOKABLE void TouchBegan(int fingerId, QPointF screen);
    Q_INVOKABLE void TouchMoved(int fingerId, QPointF movement);
    Q_INVOKABLE void TouchEnded(int fingerId);

    // The score of the innermost zone that holds a world point; 0 outside the overlay.
    Q_INVOKABLE int ZoneContaining(QPointF world) const;
    const std::vector<Zone>& Zones() const { return zones_; }

    void SetViewCamera(const ViewCamera* camera) { mainCamera = camera; }
    QPointF Position() const { return {position_.x, position_.y}; }
    void SetPosition(QPointF world);
    double Scale() const { return scale_; }
    double ScaleToOuterRing() const { return scaleToOuterRing; }
    const std::vector<TouchInfo>& Touches() const { return touches; }

signals:
    void placed();
    void autoTargetChanged();

private:
    QVariantList ZoneList() const;

    const ViewCamera* mainCamera = nullptr;
    double scaleToOuterRing = 1.5;
    bool autoTargetMode = true;
    std::vector<TouchInfo> touches;
    std::vector<Zone> zones_;
    cv::Point3d position_{0, 0, 0};
    double scale_ = 1.0;
};
