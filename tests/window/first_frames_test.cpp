#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/frontend/localization/stored_language.h"
#include "driver/driver.h"
#include "driver/eventually.h"
#include "driver/window_pixels.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/scene/search.h"
#include "engine/time/real_clock.h"
#include "players/restaurant/getting_around.h"
#include "players/vending/errands.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/status/recipe_book_button.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "scenes/restaurant/restaurant.h"
#include "scenes/vending/vending.h"
#include "support/pixel_changes.h"
#include "vending/core/districts/area_controller.h"

namespace game {
namespace {

using playtest::Eventually;

using namespace engine;
using playtest::ReadWindowPixels;

/// What a view does after it is first asked for: opening, fading in, settling.
constexpr float WATCHED_SECONDS = 2.5f;

/// Plays a game in a real window on the display, and compares each frame that the window shows while a view opens with
/// a screenshot of the same moment, which waits for every texture. Each frame must be the view whole, or the frame
/// before held: never the view with a texture missing.
///
/// While the view opens, each frame is only read from the display, with what the scene drew, and the screenshots are
/// drawn once it has opened. The frames run on a clock that stands still, so that a view is held until it is whole
/// however long its textures take to read: how soon it shows is the benchmark's to measure.
class RealWindow : public testing::TestWithParam<Vec2> {
protected:
    template <class Start>
    void Open(Start start) {
        engine.emplace(
            EngineOptions{.title = "Real window", .dataFolder = folder.Path(), .seed = 1, .headless = false});
        Screen::SetWindowSize(GetParam());
        play.emplace(*engine);
        StoreLanguage("en");
        start();
        play->OnFrame.Subscribe([this] {
            if (watched) Record();
        });
        play->Wait(0.5f);
    }

    /// Watches the frames from the player's step on, until the view has been shown a while, and then checks them and
    /// that the view was shown.
    void Watch(const char* view, const std::function<void()>& step, const std::function<bool()>& isOpen) {
        // Starting from the view before, whole.
        ASSERT_TRUE(play->WaitUntil([] { return IsWhole(Shown()); }, 10)) << "before " << view;
        const Bitmap before = Shown();
        watched = view;
        seen.clear();
        last = Sampled(before);
        step();
        play->Wait(WATCHED_SECONDS);
        EXPECT_TRUE(Eventually([this] {
            play->Wait(0.1f);
            return IsWhole(Shown());
        })) << view
            << ": never shown whole";
        watched = nullptr;
        EXPECT_TRUE(isOpen()) << view;

        Bitmap previous = Sampled(before);
        int shownFrames = 0;
        for (std::size_t frame = 0; frame < seen.size(); ++frame) {
            // A frame just as the one before is held, or shows a view that has not moved.
            if (!seen[frame].shown) continue;
            const Bitmap& shown = *seen[frame].shown;
            const bool isWhole = IsNear(shown, Sampled(Rasterize(seen[frame].scene, before.Width(), before.Height())));
            const bool isHeld = IsNear(shown, previous);
            EXPECT_TRUE(isWhole || isHeld)
                << view << ": frame " << frame << " shows neither the view whole nor the frame before";
            if (isWhole) ++shownFrames;
            previous = shown;
        }
        EXPECT_GT(shownFrames, 0) << view << ": no frame showed it whole";
    }

    void TearDown() override {
        for (const LogCapture::Line& line : errors.Lines()) ADD_FAILURE() << "The game logged: " << line.text;
    }

    DrivenClock clock;
    TemporaryFolder folder;
    std::optional<Engine> engine;
    std::optional<playtest::Driver> play;

private:
    /// A frame as the window showed it, every other pixel of every other row, and what the scene drew for it.
    struct Seen {
        std::optional<Bitmap> shown;  ///< None when the window showed the frame before unchanged.
        DrawList scene;
    };

    static Bitmap Shown() { return ReadWindowPixels(Screen::Get().SdlWindow()); }

    /// Every other pixel of every other row: a texture missing leaves out a good share of them all the same.
    static Bitmap Sampled(const Bitmap& whole) {
        Bitmap sampled((whole.Width() + 1) / 2, (whole.Height() + 1) / 2);
        for (int y = 0; y < sampled.Height(); ++y) {
            for (int x = 0; x < sampled.Width(); ++x) sampled.At(x, y) = whole.At(2 * x, 2 * y);
        }
        return sampled;
    }

    /// The window may draw a texture from its largest level for a few frames before its mipmaps are sent, which moves
    /// a few pixels by a few steps; a missing texture moves a good share of the frame.
    static bool IsNear(const Bitmap& a, const Bitmap& b) {
        return ChangesBetween(a, b).large <= static_cast<long>(a.Width()) * a.Height() / 100;
    }
    /// Whether the window shows what a screenshot of the same moment does.
    static bool IsWhole(const Bitmap& shown) { return IsNear(shown, CaptureFrame(shown.Width(), shown.Height())); }

    void Record() {
        Seen frame;
        Bitmap shown = Sampled(Shown());
        if (!last || !std::ranges::equal(shown.Data(), last->Data())) {
            last = shown;
            frame.shown = std::move(shown);
        }
        DrawScene(frame.scene);
        seen.push_back(std::move(frame));
    }

    LogCapture errors{LogLevel::Error};
    const char* watched = nullptr;
    std::vector<Seen> seen;
    std::optional<Bitmap> last;  ///< The last frame read, whether or not it changed.
};

TEST_P(RealWindow, TheFirstKitchenVisitShowsWholeInItsFirstFrame) {
    Open([] { StartRestaurant({.firstScene = "Game", .tutorialEnabled = false}); });
    Watch(
        "the kitchen", [this] { play->Click("OrderToKitchen"); },
        [] {
            return CurrentSushiArea() == SushiAreaType::Kitchen && !CurtainController::Instance()->IsTransitioning();
        });
}

TEST_P(RealWindow, TheFirstRecipeBookShowsWholeInItsFirstFrame) {
    Open([] { StartRestaurant({.firstScene = "Game", .tutorialEnabled = false}); });
    playtest::GoTo(*play, SushiAreaType::Kitchen);
    Watch(
        "the recipe book", [this] { play->Click(*FindFirst<RecipeBookButton>()); },
        [] { return RecipeBookUI::Instance()->IsOpen(); });
}

TEST_P(RealWindow, TheEveningMapShowsWholeInItsFirstFrame) {
    Open([] { StartRestaurant({.firstScene = "Game", .tutorialEnabled = false}); });
    DayManager::Instance()->ForceEndDay();
    play->Wait(2.5f);
    // Straight on from the day's summary, as a player who knows the way goes, before the map is read ahead at leisure.
    Watch(
        "the evening map",
        [this] {
            play->Click("OK");
            play->Wait(0.7f);
            play->Click("OpenMapButton");
        },
        IsCityMapOpen);
}

TEST_P(RealWindow, AVendingStreetShowsWholeInItsFirstFrame) {
    Open([] { vending::StartVending({}); });
    playtest::vending::WaitForCity(*play);
    Watch(
        "a street", [this] { playtest::vending::Travel(*play, AreaType::SalarymanCentral); },
        [] { return vending::AreaController::Instance()->CurrentArea() == AreaType::SalarymanCentral; });
}

/// The small window that a player may keep, where textures are held smallest and read-ahead has the least room, and the
/// full one, where they take the most.
INSTANTIATE_TEST_SUITE_P(Windows, RealWindow, testing::Values(Vec2{1088, 612}, Vec2{1920, 1080}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace game
