/*
 * Plays through both games while a watch on the driver's frame event redraws the current scene
 * with two rasterizers, one without economies and one with all of them, and compares the pictures.
 * Each test supplies a function that names the current view, so a difference can be traced to a
 * screen. At the end no view may differ, enough views must have been seen, and the economies must
 * have had a real effect.
 */
#include <set>

#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screenshot.h"
#include "engine/scene/scenes.h"
#include "play/restaurant_play.h"
#include "play/vending_play.h"
#include "players/restaurant/auto_player.h"
#include "players/vending/vendor.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "support/pixel_changes.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/screens/map_controller.h"
#include "vending/trade/market_controller.h"

namespace game {
namespace {

using engine::opengl::Rasterizer;

/// Draws what is on the screen every few frames with the rasterizer's economies and without, and keeps the views where
/// the two differ by more than rounding.
class EconomyWatch {
public:
    explicit EconomyWatch(std::function<std::string()> nameView) : nameView(std::move(nameView)) {}

    void CountFrame() {
        // The count is raised first, so the looks fall on frames 20, 40, 60 and so on.
        if (++frames % FRAMES_BETWEEN_LOOKS != 0) return;
        // Both rasterizers draw this one list, so the game moving on cannot cause a difference
        // between the pictures.
        engine::DrawList list;
        engine::DrawScene(list);
        const engine::Bitmap own = own_.DrawToBitmap(list, WIDTH, HEIGHT);
        const engine::Bitmap shared = shared_.DrawToBitmap(list, WIDTH, HEIGHT);
        const std::string view = nameView();
        views.insert(view);
        ++looks;
        // Adds what this look saved: 120 calls without economies and 45 with them add 75.
        callsSaved += own_.DrawCalls() - shared_.DrawCalls();
        trimmed += shared_.TrimmedQuads();
        const engine::PixelChanges changes = engine::ChangesBetween(own, shared);
        if (!changes.AreRounding(WIDTH * HEIGHT)) {
            // Being a set, it keeps one entry for views that differ in exactly the same way.
            differing.insert(engine::Format("{0}: {1} pixels, {2} by more than two steps, by up to {3}", view,
                                            changes.count, changes.large, changes.most));
        }
    }

    std::set<std::string> views;
    std::set<std::string> differing;
    int looks = 0;
    int callsSaved = 0;
    int trimmed = 0;

private:
    // Each look draws the whole scene twice and compares every pixel, too much work for every
    // frame.
    static constexpr int FRAMES_BETWEEN_LOOKS = 20;
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    // Returns a value only so that it can initialise a member.
    static bool InContext() {
        engine::UseScreenshotContext();
        return true;
    }

    std::function<std::string()> nameView;
    // Members are initialised in the order they are declared, so this must stay above the
    // rasterizers: the context is then in use before they are built.
    bool isInContext = InContext();
    Rasterizer own_{engine::opengl::TextureCache::Frames::Whole, Rasterizer::Economy::None};
    Rasterizer shared_{engine::opengl::TextureCache::Frames::Whole, Rasterizer::Economy::Full};
    int frames = 0;
};

class RestaurantEconomies : public RestaurantPlay {
protected:
    // Starts at the main menu rather than in a running game, so that the menu is one of the views.
    void SetUp() override { Launch(PointerDevice::Mouse, {.firstScene = "MainMenu", .tutorialEnabled = false}); }
};

TEST_F(RestaurantEconomies, EveryScreenVisitedIsDrawnTheSameWithTheRasterizersEconomies) {
    EconomyWatch watch([] {
        std::string name = engine::Scenes::ActiveName();
        // Outside the game scene the scene's name is enough; inside it, the area and whatever is
        // open over it tell the views apart.
        if (name != "Game") return name;
        name = Format("{0}", CurrentSushiArea());
        if (IsCityMapOpen()) name += " map";
        if (const RecipeBookUI* book = RecipeBookUI::Instance(); book && book->IsOpen()) name += " recipe book";
        return name;
    });
    // Subscribed before the new game starts, so that frames of the menu are looked at too.
    play->OnFrame.Subscribe([&watch] { watch.CountFrame(); });
    StartNewGame();
    for (const SushiAreaType area : {SushiAreaType::Kitchen, SushiAreaType::Dish}) {
        GoTo(area);
        play->Wait(1);
    }
    GoTo(SushiAreaType::Order);
    playtest::AutoPlayer(*play).PlayFor(20);
    SaveAndQuit();
    // Gives the watch some frames of the screen that follows quitting.
    play->Wait(1);
    EXPECT_THAT(watch.differing, testing::IsEmpty());
    // Guards against passing because hardly anything was looked at.
    EXPECT_GE(watch.views.size(), 4u) << testing::PrintToString(watch.views);
    // Asks for more than one call saved per look on average: 50 looks need at least 51.
    EXPECT_GT(watch.callsSaved, watch.looks);
    EXPECT_GT(watch.trimmed, watch.looks);
}

class VendingEconomies : public vending::VendingPlay {};

TEST_F(VendingEconomies, EveryScreenVisitedIsDrawnTheSameWithTheRasterizersEconomies) {
    EconomyWatch watch([] {
        const vending::MapController* map = vending::MapController::Instance();
        const vending::AreaController* areas = vending::AreaController::Instance();
        // Without both controllers there is no map or district to ask about, so the scene's name
        // stands in.
        if (!map || !areas) return engine::Scenes::ActiveName();
        // Spelled out as a string because all returns of a lambda with a deduced type must agree.
        if (map->IsActive()) return std::string("map");
        const vending::MarketController* market = vending::MarketController::Instance();
        return Format(market && market->IsPanelActive() ? "{0} shop" : "{0}", areas->CurrentArea());
    });
    play->OnFrame.Subscribe([&watch] { watch.CountFrame(); });
    for (int day = 0; day < 2; ++day) playtest::vending::PlayDay(*play);
    EXPECT_THAT(watch.differing, testing::IsEmpty());
    EXPECT_GE(watch.views.size(), 4u) << testing::PrintToString(watch.views);
    EXPECT_GT(watch.callsSaved, watch.looks);
    EXPECT_GT(watch.trimmed, watch.looks);
}

}  // namespace
}  // namespace game
