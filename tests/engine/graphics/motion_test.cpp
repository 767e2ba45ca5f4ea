/*
 * Checks camera conversions, camera following, sprite frames and bone animation against positions
 * worked out by hand. Tests spawn components through the engine fixture, set their fields and then
 * step or run the engine before comparing. The skeleton tests share the small rig that Arm builds.
 */
#include "engine/base/startup_error.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/follow_camera.h"
#include "engine/graphics/frame_animator.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/skeleton/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;
using AnimationTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWindowScreenViewportAndWorld) {
    options.windowWidth = 960;
    options.windowHeight = 740;
    Restart();
    // The 16:9 frame takes 960 by 540 of this window, leaving bars of 100 above and below. Window
    // y runs down and frame y up.
    EXPECT_THAT(Screen::WindowToFrame({0, 100}), IsNear(Vec2(0, 1080)));
    EXPECT_THAT(Screen::FrameToWindow({1920, 0}), IsNear(Vec2(960, 640)));

    auto& camera = Spawn<Camera>("Camera", {30, -5, -10});
    camera.orthographicSize = 8;
    // The view is 16 units high, so a unit is 1080 / 16 = 67.5 pixels and the top edge lies at -5
    // + 8 = 3.
    EXPECT_THAT(camera.ScreenToWorld({960 + 67.5f, 1080}), IsNear(Vec3(31, 3, 0)));
    camera.viewport = {{0.5f, 0}, {1, 0.5f}};
    EXPECT_THAT(camera.WorldToScreen(Vec2(30, 3)), IsNear(Vec2(1440, 540)));
    EXPECT_THAT(camera.WorldToViewport({30, 3, 0}), IsNear(Vec2(0.5f, 1)));
    EXPECT_THAT(camera.ViewportToWorld({0.5f, 0}), IsNear(Vec3(30, -13, 0)));
}

TEST_F(CameraTest, FollowsWithDampingAndShakesWithoutDrifting) {
    GameObject& target = GameObject::Create("Target", nullptr, {5, 0, 0});
    auto& follow = Spawn<FollowCamera>();
    follow.target = target;
    follow.damping = {0.5f, 0};
    Step();
    EXPECT_THAT(follow.Position(), IsNear(Vec3(5, 0, -10)));

    target.SetPosition({105, 7, 0});
    RunFor(0.5f);
    // The damping time covers 99% of the way: of 100 units on x, 1 is left, while undamped y has
    // arrived.
    EXPECT_THAT(follow.Position(), IsNear(Vec3(104, 7, -10), 0.01f));

    follow.target = nullptr;
    const Vec3 rest = follow.Position();
    follow.amplitudeGain = 2;
    Step(8);
    EXPECT_GT(Distance(follow.Position(), rest), 0.01f);
    follow.amplitudeGain = 0;
    Step();
    EXPECT_THAT(follow.Position(), IsNear(rest));
}

TEST_F(AnimationTest, FramesLoopOrRestAndAStateIsNotRestarted) {
    const SpritePtr first = MakeSprite(Bitmap(1, 1));
    const SpritePtr second = MakeSprite(Bitmap(1, 1));
    auto& renderer = Spawn<SpriteRenderer>();
    auto& animator = renderer.Object().AddComponent<FrameAnimator>();
    animator.states = {{"Walk", {{first, second}, 1}}, {"Sit", {{first, second}, 1, false}}};
    animator.defaultState = "Walk";

    RunFor(1.5f);
    // Playing the current state again must keep its time: at 2.5 s the loop is back on the first
    // sprite, where a restart would show the second.
    animator.Play("Walk");
    EXPECT_EQ(renderer.sprite, second);
    RunFor(1);
    EXPECT_EQ(renderer.sprite, first);
    animator.Play("Sit");
    RunFor(2.5f);
    EXPECT_EQ(renderer.sprite, second);
}

/// A 10-pixel hand at the end of an arm of 100.
SkeletonData Arm() {
    using enum Timeline::Channel;
    return {.bones = {{"shoulder"}, {"wrist", "shoulder", {100, 0}}},
            .slots = {{"hand", "wrist"}, {"scarf"}},
            .skins = {{"default", {{"hand", MakeSprite(Bitmap(10, 10))}}},
                      {"winter", {{"scarf", MakeSprite(Bitmap(20, 20))}}}},
            .animations = {{"raise", {1, {{"shoulder", Rotation, Curve::Linear(0, 0, 1, 90)}}}},
                           {"reach", {1, {{"wrist", X, {{0, 50}}}}}}}};
}

TEST_F(AnimationTest, TracksPoseBonesTogetherAndSkinsCombine) {
    auto& skeleton = Spawn<Skeleton>();
    skeleton.SetData(Arm());
    skeleton.SetAnimation(0, "raise", false);
    skeleton.SetAnimation(1, "reach", true);
    EXPECT_FALSE(skeleton.SetAnimation(1, "wave", true));
    RunFor(1.5f);
    // The finished raise holds at 90 degrees and reach adds 50 to the wrist's 100, so the hand is
    // 150 straight up. The refused "wave" leaves reach playing.
    EXPECT_THAT(skeleton.PixelBounds().Center(), IsNear(Vec2(0, 150)));

    skeleton.ClearTrack(0);
    skeleton.SetSkins({"default", "winter", "monsoon"});
    // With raise cleared the arm lies flat: the hand ends at x 155 and the scarf begins at -10,
    // 165 in all. The unknown skin adds nothing.
    EXPECT_THAT(skeleton.PixelBounds().Size(), IsNear(Vec2(165, 20)));
}

TEST_F(AnimationTest, CompletionComesOnceOrEachLoopAndMayChangeTheTrack) {
    auto& skeleton = Spawn<Skeleton>();
    skeleton.SetData(Arm());
    int ends = 0;
    int loops = 0;
    // Raise ends at 1 s and its callback replaces the track it was called from. Reach then runs
    // for 2.5 s and completes twice; its time is not wrapped to its length of 1.
    skeleton.SetAnimation(0, "raise", false, [&] { skeleton.SetAnimation(0, "reach", true, [&] { ++loops; }); });
    skeleton.SetAnimation(1, "raise", false, [&] { ++ends; });
    RunFor(3.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(skeleton.Current(0)->time, 2.5f, 0.05f);
}

TEST_F(AnimationTest, SkeletonWithADanglingNameIsRefused) {
    SkeletonData data = Arm();
    data.animations["raise"].timelines[0].target = "elbow";
    EXPECT_THROW(Spawn<Skeleton>().SetData(data), StartupError);
}

}  // namespace
}  // namespace engine
