/*
 * Drives the strategy camera rig with simulated keys, pointer and wheel, then checks where its
 * target and orbit camera end up. The fixture wires the rig by hand: cameras, target object,
 * canvas group, ground layer and an object selector that points back to it. Spot reads the
 * position of the target, which the rig moves.
 */
#include "engine/graphics/camera.h"
#include "engine/input/system_cursor.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "restaurant/areas/strategy/demo_objects.h"
#include "restaurant/areas/strategy/orbit_camera.h"
#include "restaurant/areas/strategy/rts_camera_target_controller.h"
#include "support/play_test.h"

namespace game {
namespace {

class StrategyCamera : public PlayTest {
protected:
    StrategyCamera() {
        Compose([this] {
            Spawn<Camera>("Camera", {0, 0, -10}).orthographicSize = 20;
            rig = Spawn<RTSCameraTargetController>();
            rig->virtualCamera = Spawn<OrbitCamera>();
            rig->farCinematicVirtualCamera = Spawn<OrbitCamera>();
            rig->cameraTarget = GameObject::Create("Target");
            rig->GameCanvasGroup = Spawn<CanvasGroup>();
            rig->groundLayer = {LayerNamed("Ground")};
            Spawn<ObjectSelector>().cameraTargetController = rig;
        });
    }

    Vec3 Spot() const { return rig->cameraTarget->Position(); }

    Ref<RTSCameraTargetController> rig;
};

TEST_F(StrategyCamera, PansAlongTheViewUpToALimitThatSensitivityScales) {
    play->Hold(Key::W, 0.5f);
    EXPECT_GT(Spot().z, 5);
    EXPECT_EQ(Spot().x, 0);

    // Sensitivity 0 still lets the pointer near the screen corner pan, and ten seconds suffice to
    // reach the limit, 12.5 from the origin.
    rig->ChangeCameraSensitivity(0);
    play->Move(Target::OnScreen({10, 10}));
    RunFor(10);
    EXPECT_NEAR(Length(Spot()), 12.5f, 1e-3f);
    // A diagonal of length 12.5 has about 8.84 on each axis, so the larger coordinate lying below
    // -8 proves that both axes moved.
    EXPECT_LT(std::max(Spot().x, Spot().z), -8);
}

TEST_F(StrategyCamera, DragsBeyondADeadZoneAndTurnsWithTheRightButton) {
    // Four pixels stay within the dead zone and must not move the target at all, hence the exact
    // comparison.
    play->Drag(Target::Pixel(900, 500), Target::Pixel(904, 500), PointerButton::Middle);
    EXPECT_EQ(Spot(), Vec3(0));
    play->Drag(Target::Pixel(900, 500), Target::Pixel(1100, 500), PointerButton::Middle);
    EXPECT_GT(Spot().x, 0.5f);

    play->Press(Target::Pixel(900, 200), PointerButton::Secondary);
    play->Move(Target::Pixel(1000, 800));
    EXPECT_TRUE(SystemCursor::Current().locked);
    play->Release();
    EXPECT_FALSE(SystemCursor::Current().locked);
    // The pointer went 100 pixels sideways for 40 degrees, 0.4 per pixel, on top of a yaw of 45.
    // The tilt can be compared exactly because 75 is where it stops.
    EXPECT_NEAR(rig->virtualCamera->yaw, 45 + 40, 0.01f);
    EXPECT_EQ(rig->virtualCamera->tilt, 75);
}

TEST_F(StrategyCamera, FollowsAClickedWandererUntilTheWheelTurns) {
    GameObject& cube = Spawn<MoveToRandomPosition>("Cube").Object();
    cube.SetTag("Cubes");
    AddTrigger(cube, {8, 8});
    auto& outline = cube.AddComponent<TrelOutline>();
    // Starts disabled, so that finding it enabled later is due to the click.
    outline.SetEnabled(false);

    play->Click(cube);
    RunFor(4);
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_THAT(Spot(), IsNear(cube.Position(), 0.4f));
    EXPECT_NEAR(rig->virtualCamera->cameraDistance, 20, 0.1f);

    play->Wheel(0.1f);
    const Vec3 released = Spot();
    RunFor(4);
    // The cube is free to wander on for these four seconds, so an unchanged target shows that the
    // wheel ended the following.
    EXPECT_EQ(Spot(), released);
}

TEST_F(StrategyCamera, SettlesOnTheGroundAndLooksOutWhileSpaceIsHeld) {
    GameObject& hill = GameObject::Create("Hill");
    hill.SetLayer(LayerNamed("Ground"));
    AddTrigger(hill, {10, 6});
    play->KeyDown(Key::Space);
    RunFor(3);
    // The hill's trigger is 6 high and centred on the origin, so its top is at 3.
    EXPECT_NEAR(Spot().y, 3, 0.01f);
    EXPECT_EQ(rig->GameCanvasGroup->Alpha(), 0);
    EXPECT_EQ(rig->farCinematicVirtualCamera->priority, 11);
    play->KeyUp(Key::Space);
    // Read with no RunFor after the key comes up, so the canvas has to return at once.
    EXPECT_EQ(rig->GameCanvasGroup->Alpha(), 1);
}

}  // namespace
}  // namespace game
