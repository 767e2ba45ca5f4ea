#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/frontend/localization/stored_language.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/scene/search.h"
#include "players/restaurant/getting_around.h"
#include "players/vending/errands.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/status/recipe_book_button.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "scenes/restaurant/restaurant.h"
#include "scenes/vending/vending.h"
#include "support/pixel_changes.h"
#include "vending/core/districts/area_controller.h"
#include "window/window_pixels.h"

namespace game {
namespace {

using namespace engine;

/// The small window that a player may keep, where textures are held smallest and read-ahead has the least room.
constexpr Vec2 WINDOW_SIZE{1088, 612};
/// What a view does after it is first asked for: opening, fading in, settling.
constexpr float WATCHED_SECONDS = 2.5f;

/// Plays a game in a real window on the display, and compares each frame that the window shows while a view opens with
/// a screenshot of the same moment, which waits for every texture. Each frame must be the view whole, or the frame
/// before held: never the view with a texture missing.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // A window gives up holding a view after a quarter of a second of real time, which the sanitizers' many times
        // slower frames use up before the textures arrive: what this measures is a player's build.
        GTEST_SKIP() << "Timed in real time, for the build that players run";
#endif
    }

    template <class Start>
    void Open(Start start) {
        engine.emplace(
            EngineOptions{.title = "Real window", .dataFolder = folder.Path(), .seed = 1, .headless = false});
        Screen::SetWindowSize(WINDOW_SIZE);
        play.emplace(*engine);
        StoreLanguage("en");
        start();
        play->OnFrame.Subscribe([this] {
            if (watched) Check();
        });
        play->Wait(0.5f);
    }

    /// Watches the frames from the player's step on, until the view has been shown a while, and then also that it
    /// was shown and that the window now shows what the screenshot does.
    void Watch(const char* view, const std::function<void()>& step, const std::function<bool()>& isOpen) {
        // Starting from the view before, whole.
        ASSERT_TRUE(play->WaitUntil([this] { return IsWhole(Shown()); }, 10)) << "before " << view;
        previous = Shown();
        watched = view;
        shownFrames = 0;
        step();
        play->Wait(WATCHED_SECONDS);
        EXPECT_TRUE(isOpen()) << view;
        EXPECT_GT(shownFrames, 0) << view << ": no frame showed it whole";
        watched = nullptr;
    }

    void TearDown() override {
        for (const LogCapture::Line& line : errors.Lines()) ADD_FAILURE() << "The game logged: " << line.text;
    }

    TemporaryFolder folder;
    std::optional<Engine> engine;
    std::optional<playtest::Driver> play;

private:
    static Bitmap Shown() {
        return ReadWindowPixels(Screen::Get().SdlWindow());
    }

    /// The window may draw a texture from its largest level for a few frames before its mipmaps are sent, which moves
    /// a few pixels by a few steps; a missing texture moves a good share of the frame.
    static bool IsNear(const Bitmap& a, const Bitmap& b) {
        return ChangesBetween(a, b).large <= static_cast<long>(a.Width()) * a.Height() / 100;
    }
    /// Whether the window shows what a screenshot of the same moment does.
    static bool IsWhole(const Bitmap& shown) {
        return IsNear(shown, CaptureFrame(shown.Width(), shown.Height()));
    }

    void Check() {
        Bitmap shown = Shown();
        const bool isWhole = IsWhole(shown);
        const bool isHeld = previous && IsNear(shown, *previous);
        EXPECT_TRUE(isWhole || isHeld) << watched << ": frame " << frames
                                       << " shows neither the view whole nor the frame before";
        if (isWhole) ++shownFrames;
        previous = std::move(shown);
        ++frames;
    }

    LogCapture errors{LogLevel::Error};
    const char* watched = nullptr;
    std::optional<Bitmap> previous;
    int shownFrames = 0;
    int frames = 0;
};

TEST_F(RealWindow, TheFirstRecipeBookShowsWholeInItsFirstFrame) {
    Open([] { StartRestaurant({.firstScene = "Game", .tutorialEnabled = false}); });
    playtest::GoTo(*play, SushiAreaType::Kitchen);
    Watch(
        "the recipe book", [this] { play->Click(*FindFirst<RecipeBookButton>()); },
        [] { return RecipeBookUI::Instance()->IsOpen(); });
}

TEST_F(RealWindow, TheEveningMapShowsWholeInItsFirstFrame) {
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

TEST_F(RealWindow, AVendingStreetShowsWholeInItsFirstFrame) {
    Open([] { vending::StartVending({}); });
    Watch(
        "a street", [this] { playtest::vending::Travel(*play, AreaType::SalarymanCentral); },
        [] { return vending::AreaController::Instance()->CurrentArea() == AreaType::SalarymanCentral; });
}

}  // namespace
}  // namespace game
