#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Records a gesture point by point, and tells a circle from a triangle. The circle test comes first and is lenient.
class ShapeDetector : public Component, public StaticInstance<ShapeDetector> {
public:
    enum class DetectedShape { None, Circle, Triangle };

    int minPointsRequired = 20;
    float minDistanceBetweenPoints = 0.05f;
    float circleTolerancePercent = 0.35f;  ///< A circle scores at least 1 minus this.
    float triangleMinAngle = 40;
    float triangleMaxAngle = 100;

    /// Each does nothing in a scene without a detector.
    static void StartDetection();
    static void RecordPosition(Vec2 position);
    static DetectedShape StopDetection();
    static void Cancel();

    bool IsRecording() const { return isRecording; }
    const std::vector<Vec2>& RecordedPoints() const { return recordedPoints; }
    DetectedShape LastDetectedShape() const { return lastDetectedShape; }

    void StartRecording();
    void RecordPoint(Vec2 point);
    DetectedShape StopRecordingAndAnalyze();
    void CancelRecording();

private:
    void OnCreate() override;

    DetectedShape AnalyzeShape() const;
    bool IsTriangleShape() const;
    bool IsAngleValid(float angle) const { return angle >= triangleMinAngle && angle <= triangleMaxAngle; }

    std::vector<Vec2> recordedPoints;
    bool isRecording = false;
    DetectedShape lastDetectedShape = DetectedShape::None;
};

}  // namespace game
