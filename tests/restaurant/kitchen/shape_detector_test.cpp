/*
 * Feeds computed paths to the static shape detector and checks which shape it reports. Trace runs
 * one whole gesture, from start through the recorded points to stop, so each call stands on its
 * own.
 */
#include "restaurant/kitchen/gestures/shape_detector.h"

#include "support/engine_test.h"

namespace game {
namespace {

using enum ShapeDetector::DetectedShape;

class ShapeDetectorTest : public EngineTest {
protected:
    /// Traces a regular polygon once round, beginning `start` sides along it.
    static ShapeDetector::DetectedShape Trace(int sides, int points, float start = 0, float radius = 2) {
        const auto corner = [&](int index) { return Rotated({radius, 0}, 360.f * index / sides); };
        ShapeDetector::StartDetection();
        for (int point = 0; point < points; ++point) {
            // Measures the path in sides: with 3 sides and 60 points each step is 0.05, and a
            // start of 0.5 begins halfway along the first side.
            const float along = start + static_cast<float>(sides * point) / points;
            const int side = FloorToInt(along);
            ShapeDetector::RecordPosition(Lerp(corner(side), corner(side + 1), along - side));
        }
        return ShapeDetector::StopDetection();
    }
};

TEST_F(ShapeDetectorTest, TellsCirclesFromTriangles) {
    // The static calls must cope with having no instance.
    EXPECT_EQ(Trace(40, 40), None) << "there is no detector yet";
    auto& detector = Spawn<ShapeDetector>();
    EXPECT_EQ(Trace(40, 40), Circle);
    EXPECT_EQ(Trace(19, 19), None);
    EXPECT_EQ(Trace(40, 40, 0, 0.1f), None) << "points this close together are dropped";
    EXPECT_EQ(Trace(3, 60, 0.5f), Circle) << "the circle test is lenient";

    // With no tolerance the circle test fails, and the triangle test gets its turn.
    detector.circleTolerancePercent = 0;
    EXPECT_EQ(Trace(3, 60, 0.5f), Triangle);
    EXPECT_EQ(Trace(3, 60), None) << "the corner at the path's ends is not found";
}

}  // namespace
}  // namespace game
