#include <chrono>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "driver/window_pixels.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using playtest::CoverWindowAMoment;
using playtest::ReadWindowPixels;
using namespace engine::colors;

/// Its scene's first frame takes long, so that it comes to the window late and is held.
class SlowStart : public Component {
    void OnUpdate() override {
        if (std::exchange(isFirst, false)) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    bool isFirst = true;
};

class HeldFrame : public EngineTest {
protected:
    HeldFrame() {
#ifndef __SANITIZE_ADDRESS__
        options.headless = false;
        Restart();
#endif
    }

    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // A late frame is held for a quarter of a second of real time, which the sanitizers' slower frames use up, and
        // the display's own libraries leave what they hold to the process's end, which the leak check reports.
        GTEST_SKIP() << "Timed in real time, for the build that players run";
#endif
    }
};

/// A window that holds a frame shows the one before. Another window that covered it a moment, and went away, takes
/// what it showed with it: the window shows the frame before again, not what the other left on the screen.
TEST_F(HeldFrame, AWindowCoveredAMomentWhileItHoldsAFrameShowsTheFrameBeforeAgain) {
    Scenes::Add("Before", [] { Spawn<Camera>("Camera").background = RED; });
    Scenes::Add("Slow", [] {
        Spawn<Camera>("Camera").background = BLUE;
        Spawn<SlowStart>("Slow");
    });
    Screen::SetWindowSize({320, 180});
    Scenes::Load("Before");
    Step(10);
    SDL_Window* const window = Screen::Get().SdlWindow();
    ASSERT_EQ(ReadWindowPixels(window).At(160, 90), ToPixel(RED));

    Scenes::Load("Slow");
    Step();
    CoverWindowAMoment(window, {255, 255, 255, 255});
    Step();  // The scene's first frame, held.
    EXPECT_EQ(ReadWindowPixels(window).At(160, 90), ToPixel(RED));
    Step(10);
    EXPECT_EQ(ReadWindowPixels(window).At(160, 90), ToPixel(BLUE));
}

/// A window at rest draws no frame whose picture it shows already; another window that covered it a moment takes that
/// picture with it, and the next frame draws it again.
TEST_F(HeldFrame, AWindowAtRestCoveredAMomentShowsItsPictureAgain) {
    Scenes::Add("Still", [] { Spawn<Camera>("Camera").background = GREEN; });
    Screen::SetWindowSize({320, 180});
    Scenes::Load("Still");
    Step(10);
    SDL_Window* const window = Screen::Get().SdlWindow();
    ASSERT_EQ(ReadWindowPixels(window).At(160, 90), ToPixel(GREEN));

    CoverWindowAMoment(window, {255, 255, 255, 255});
    Step(2);
    EXPECT_EQ(ReadWindowPixels(window).At(160, 90), ToPixel(GREEN));
}

}  // namespace
}  // namespace game
