#include "common/core/prelude.h"
#include "common/frontend/loading/loading_cover.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/scene_painter.h"
#include "restaurant/areas/curtain_controller.h"
#include "scenes/common/ui_kit.h"
#include "support/play_test.h"
#include "support/window_pixels.h"

namespace game {
namespace {

/// A button under the curtain, and under the loading page that the scene opens behind, in a window that paints no
/// frame, as one minimised: a cover that waits for the view beneath it is never told that the view is there and waits
/// its longest, a second, as on a machine too busy to read the view's textures, while the player's frames come as
/// quickly as ever. How long a cover waits must not decide whether the player's presses and waits succeed.
class UnderACover : public PlayTest {
protected:
    void Enter(bool withLoadingPage) {
        Compose([this, withLoadingPage] {
            Spawn<Camera>("Camera");
            Canvas& canvas = kit::AddCanvas("Canvas", 0);
            kit::AddButton(canvas, "Go", "Go", kit::Center({300, 80})).OnClick.Subscribe([this] { ++presses; });
            GameObject::Create("Curtain").AddComponent<CurtainController>();
            if (!withLoadingPage) return;
            Canvas& cover = kit::AddCanvas("LoadingCover", 950);
            kit::AddBackdrop(cover, "Page", 1);
            cover.Object().AddComponent<LoadingCover>();
        });
    }

    static int FramesSince(std::uint64_t frame) { return static_cast<int>(Time::Frame() - frame); }

    const WindowPixels framebuffer;
    const ScenePainter window;
    int presses = 0;
};

TEST_F(UnderACover, APressWaitsForTheLoadingPageToGo) {
    Enter(true);
    ASSERT_TRUE(Cover::IsAnyWaiting()) << "the page waits for the scene beneath it";
    const std::uint64_t entered = Time::Frame();
    play->Click("Go");
    EXPECT_EQ(presses, 1) << "the press went to the loading page";
    EXPECT_GE(FramesSince(entered), RoundToInt(LoadingCover::LONGEST_WAIT / playtest::Driver::FRAME))
        << "the page waited its longest";
}

/// A curtain whose halves take a quarter of a second each is waited for a second, whatever it waits at full dark.
TEST_F(UnderACover, AWaitCountsNoFrameInWhichTheCurtainWaitsForTheView) {
    Enter(false);
    CurtainController& curtain = *CurtainController::Instance();
    bool isThere = false;
    curtain.TransitionShort([&isThere] { isThere = true; });
    const std::uint64_t closed = Time::Frame();
    EXPECT_TRUE(play->WaitUntil([&] { return isThere && !curtain.IsTransitioning(); }, 1))
        << "the player gave up on the view behind the curtain";
    EXPECT_GT(FramesSince(closed), RoundToInt(1 / playtest::Driver::FRAME)) << "the curtain waited its longest";
    play->Click("Go");
    EXPECT_EQ(presses, 1);
}

/// A cover that never stops waiting, as a fault in the game may leave one, holds a wait and a press for two seconds at
/// the most each time.
TEST_F(UnderACover, ACoverThatNeverStopsWaitingHoldsNoWaitForEver) {
    Enter(false);
    Canvas& stuck = kit::AddCanvas("Stuck", 960);
    kit::AddBackdrop(stuck, "Dark", 1);
    stuck.Object().AddComponent<Cover>().Wait();
    play->Step();
    ASSERT_TRUE(Cover::IsAnyWaiting());

    std::uint64_t since = Time::Frame();
    int checks = 0;
    EXPECT_FALSE(play->WaitUntil([&checks] { return ++checks > 1000; }, 0.5f));
    EXPECT_LE(FramesSince(since), RoundToInt(2.5f / playtest::Driver::FRAME) + 1);

    since = Time::Frame();
    play->Click("Go");
    EXPECT_LE(FramesSince(since), RoundToInt(2.5f / playtest::Driver::FRAME));
    EXPECT_EQ(presses, 0) << "the cover takes the press";
}

}  // namespace
}  // namespace game
