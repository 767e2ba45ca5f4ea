/*
 * Collects gesture points while recording and judges them when it stops. The static calls forward
 * to the scene's instance and are made in order: start, any number of positions, then stop or
 * cancel. Stopping leaves the points and the result readable until the next start or cancel clears
 * them.
 */
#include "restaurant/kitchen/gestures/shape_detector.h"

#include <array>

#include "restaurant/kitchen/gestures/shape_analysis.h"

namespace game {
namespace {

constexpr float MIN_ANGLE_SUM = 150;
constexpr float MAX_ANGLE_SUM = 210;

}  // namespace

void ShapeDetector::OnCreate() {
    static_cast<void>(ClaimInstance());
}

void ShapeDetector::StartDetection() {
    if (auto* detector = Instance()) detector->StartRecording();
}

void ShapeDetector::RecordPosition(Vec2 position) {
    if (auto* detector = Instance()) detector->RecordPoint(position);
}

ShapeDetector::DetectedShape ShapeDetector::StopDetection() {
    auto* detector = Instance();
    return detector ? detector->StopRecordingAndAnalyze() : DetectedShape::None;
}

void ShapeDetector::Cancel() {
    if (auto* detector = Instance()) detector->CancelRecording();
}

void ShapeDetector::StartRecording() {
    CancelRecording();
    isRecording = true;
    Log::Info("[ShapeDetector] Recording started");
}

void ShapeDetector::RecordPoint(Vec2 point) {
    if (!isRecording) return;
    // Distance is taken from the last point kept, not the last one offered, so a resting pointer
    // adds nothing while a slow one still gets recorded.
    if (!recordedPoints.empty() && Distance(point, recordedPoints.back()) < minDistanceBetweenPoints) return;
    recordedPoints.push_back(point);
}

ShapeDetector::DetectedShape ShapeDetector::StopRecordingAndAnalyze() {
    isRecording = false;
    // Counts the points kept after thinning: 20 points at least 0.05 apart need a stroke of at
    // least 19 * 0.05 = 0.95.
    if (Count(recordedPoints) < minPointsRequired) {
        Log::Info("[ShapeDetector] Not enough points: {0}/{1}", Count(recordedPoints), minPointsRequired);
        return lastDetectedShape = DetectedShape::None;
    }
    lastDetectedShape = AnalyzeShape();
    Log::Info("[ShapeDetector] Detected shape: {0} (from {1} points)", lastDetectedShape, Count(recordedPoints));
    return lastDetectedShape;
}

void ShapeDetector::CancelRecording() {
    isRecording = false;
    recordedPoints.clear();
    lastDetectedShape = DetectedShape::None;
}

ShapeDetector::DetectedShape ShapeDetector::AnalyzeShape() const {
    const float score = CalculateCircleScore(recordedPoints);
    // A tolerance of 0.35 gives 0.65, which an open path reaches with a mean deviation of up to
    // 0.35 and a closed one, through its bonus, with up to 0.45.
    const float threshold = 1 - circleTolerancePercent;
    Log::Info("[ShapeDetector] Circle score: {0:F2} (threshold: {1:F2})", score, threshold);
    if (score >= threshold) return DetectedShape::Circle;
    return IsTriangleShape() ? DetectedShape::Triangle : DetectedShape::None;
}

bool ShapeDetector::IsTriangleShape() const {
    // The indices come in path order, so a, b and c below follow the stroke.
    const std::vector<int> corners = FindCorners(recordedPoints, 3);
    if (corners.size() < 3) {
        Log::Info("[ShapeDetector] Could not find 3 corners for triangle");
        return false;
    }
    const std::array triangle{recordedPoints[corners[0]], recordedPoints[corners[1]], recordedPoints[corners[2]]};
    const auto [a, b, c] = triangle;
    const float atA = CalculateAngle(c, a, b);
    const float atB = CalculateAngle(a, b, c);
    const float atC = CalculateAngle(b, c, a);
    Log::Info("[ShapeDetector] Triangle angles: {0:F1}°, {1:F1}°, {2:F1}°", atA, atB, atC);

    const float sum = atA + atB + atC;
    // Limits are inclusive: by default 40, 40 and 100 degrees pass, while 30, 60 and 90 fail on
    // the first.
    const bool validAngles = IsAngleValid(atA) && IsAngleValid(atB) && IsAngleValid(atC);
    const bool validSum = sum > MIN_ANGLE_SUM && sum < MAX_ANGLE_SUM;
    // The gap between the stroke's ends is measured against the three corners alone: if they lie 2
    // units from their centre on average, it must be under 1.
    const bool closed = IsClosed(recordedPoints, triangle);
    Log::Info("[ShapeDetector] Triangle check - ValidAngles: {0}, ValidSum: {1} ({2:F1}°), Closed: {3}", validAngles,
              validSum, sum, closed);
    return validAngles && validSum && closed;
}

}  // namespace game
