/*
 * Builds the kitchen in two steps. `BuildKitchenManagers` creates the kitchen and stock managers,
 * and `BuildKitchen` later places the room: backdrop, window, flowers, ingredient rack, mat, book
 * and bin, and at the end the open recipe book on its own canvas. Rack and kitchen manager both
 * take their ingredients from the shipped catalogue, so they speak of the same records. The
 * sorting orders set here keep the wall behind its decorations and those behind the furniture.
 */
#include "scenes/restaurant/kitchen/kitchen.h"

#include "common/core/hover/hover_scale_effect.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/kitchen/book/recipe_book_interactable.h"
#include "restaurant/kitchen/ingredients/ingredient_drip_effect.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "scenes/restaurant/day/season_art.h"
#include "scenes/restaurant/kitchen/bin.h"
#include "scenes/restaurant/kitchen/mat.h"
#include "scenes/restaurant/kitchen/recipe_book.h"

namespace game {
namespace {

// Right half, window and fallen flowers are measured from this point and move with it. Mat, book,
// bin and rack have world positions of their own and would stay behind.
const Vec2 BACKDROP_LEFT{-67.2f, 2};
// The centres of the two halves lie 1734 art pixels apart, turned into world units here; a change
// in the width of either picture would open a gap or an overlap.
const Vec2 BACKDROP_RIGHT{BACKDROP_LEFT.x + 1734 / ART_PIXELS_PER_UNIT, 2};
/// The window in the tiled wall, which looks out on the season.
const Vec2 WINDOW = BACKDROP_LEFT + Vec2(620, -131) / ART_PIXELS_PER_UNIT;
const Vec2 MAT{-41.3f, -7};
const Vec2 BOOK{-41.3f, -2.8f};
const Vec2 BIN{-33, -11.4f};

/// The rack fills column by column from its top right corner, so the earliest ingredients lie nearest the mat.
const Vec2 FIRST_STATION{-46.3f, -3.6f};
// Used both across and down, so the rack's cells are square.
constexpr float STATION_SPACING = 2.8f;
constexpr int STATIONS_PER_COLUMN = 4;

/// Where the season's flowers have fallen on the worktop.
const std::array FALLEN_FLOWERS{FallenFlower(BACKDROP_LEFT + Vec2(2066, -338) / ART_PIXELS_PER_UNIT, 1.3f),
                                FallenFlower(BACKDROP_LEFT + Vec2(2120, -371) / ART_PIXELS_PER_UNIT, 0.9f, 40),
                                FallenFlower(BACKDROP_LEFT + Vec2(2538, -1006) / ART_PIXELS_PER_UNIT, 1.1f, -25),
                                FallenFlower(BACKDROP_LEFT + Vec2(3395, -999) / ART_PIXELS_PER_UNIT, 1.2f, 15)};

// From back to front: backdrop at -20, window and flowers at -19, furniture at 1.
constexpr int BACKDROP_ORDER = -20;
/// On the wall, and lying on the worktop.
constexpr int WINDOW_ORDER = BACKDROP_ORDER + 1;
constexpr int FURNITURE_ORDER = 1;
constexpr int ABOVE_NEIGHBOURS = 20;
/// The day manager loads a saved game when it starts, and the stock's own start must not overwrite that.
constexpr int BEFORE_DAY_MANAGER = -100;

// Makes one tub that shows its ingredient, answers the pointer and carries the marker that can
// point it out to the player. The name of the object is built from the ingredient, for instance
// "Rice Station" for one called "Rice".
void AddStation(GameObject& rack, const IngredientData& ingredient, Vec2 position) {
    GameObject& tub =
        AddSprite(rack, ingredient.ingredientName + " Station", ingredient.stationSprite, position, FURNITURE_ORDER)
            .Object();
    tub.AddComponent<BoxCollider>();
    tub.AddComponent<CursorHoverable>();
    tub.AddComponent<HoverScaleEffect>();

    auto& station = tub.AddComponent<IngredientStation>();
    // The station keeps the address, not a copy, so the record must outlive it. That holds for
    // records of the shipped catalogue, which is where the rack gets them.
    station.ingredientData = &ingredient;
    station.sfxHelper = tub.AddComponent<SFXHelper>();
    station.lockedSound = Sound("common/refuse");
    station.outOfStockSound = Sound("common/clank");
    station.outOfStockColor.a = 1;  // The closed lid is painted on the rack beneath, and must not show through.
    station.tooltipOffset = {0, 1.4f, 0};

    auto& marker = tub.AddComponent<IngredientDripEffect>();
    marker.topIndicatorSprite = Art("kitchen/pointer");
    // Placed on the tub's picture: just over its rim, and across its width.
    marker.topIndicatorHeight = 1.15f;
    marker.floatAmount = 0.1f;
    marker.drippingSprite = Art("kitchen/sparkle");
    marker.dripPosition = IngredientDripEffect::DripPosition::Random;
    marker.dripXRange = 0.9f;
    // Neighbouring tubs share one sorting order, so without this lift a marker could disappear
    // behind the next tub.
    marker.sortingOrderOffset = ABOVE_NEIGHBOURS;
}

void AddIngredientRack(GameObject& room) {
    GameObject& rack = room.AddChild("Ingredient Rack");
    int place = 0;
    for (const IngredientData* ingredient : Catalogue::Shipped().Ingredients()) {
        // An ingredient without a station picture gets no tub. It does not use up a place either,
        // since `place` is only advanced after a tub is added, so the rack has no holes.
        if (!ingredient->stationSprite) continue;
        // Whole-number division gives the column and the remainder the row. Place 5 becomes cell
        // (1, 1), and subtracting it moves one step left and one down, from (-46.3, -3.6) to
        // (-49.1, -6.4).
        const Vec2 cell(place / STATIONS_PER_COLUMN, place % STATIONS_PER_COLUMN);
        AddStation(rack, *ingredient, FIRST_STATION - cell * STATION_SPACING);
        ++place;
    }
}

// This is only the closed book that the player clicks; its pages are made by `BuildRecipeBook`.
void AddBookOnWorktop(GameObject& room) {
    GameObject& object = AddSprite(room, "Recipe Book", Art("kitchen/book"), BOOK, FURNITURE_ORDER).Object();
    object.AddComponent<BoxCollider>();
    object.AddComponent<CursorHoverable>();
    auto& book = object.AddComponent<RecipeBookInteractable>();
    book.sfxHelper = object.AddComponent<SFXHelper>();
    book.openSound = Sound("common/page");
}

}  // namespace

void BuildKitchenManagers() {
    auto& kitchen = GameObject::Create("KitchenManager").AddComponent<KitchenManager>();
    // Both lists come from the same catalogue that `AddIngredientRack` walks through, so a tub's
    // ingredient is also one that the manager knows.
    kitchen.allIngredients = Catalogue::Shipped().Ingredients();
    kitchen.allRecipes = Catalogue::Shipped().Recipes();
    GameObject::Create("StockManager").AddComponent<StockManager>().SetExecutionOrder(BEFORE_DAY_MANAGER);
}

void BuildKitchen() {
    GameObject& room = GameObject::Create("Kitchen");
    AddSprite(room, "Backdrop Left", Art("kitchen/backdrop_left"), BACKDROP_LEFT, BACKDROP_ORDER);
    AddSprite(room, "Backdrop Right", Art("kitchen/backdrop_right"), BACKDROP_RIGHT, BACKDROP_ORDER);
    const auto view = [](const char* season) { return Art(Format("kitchen/window_{0}", season)); };
    // Spring is only the first picture, shown until `SeasonalPicture` puts another in its place.
    GameObject& window = AddSprite(room, "Window", view("spring"), WINDOW, WINDOW_ORDER).Object();
    // Listed from spring to winter. The order carries the meaning, so a swap would show the wrong
    // view.
    window.AddComponent<SeasonalPicture>().pictures = {
        {view("spring"), view("summer"), view("autumn"), view("winter")}};
    // Flowers share the window's order: above the backdrop they have fallen on, below tubs, mat
    // and book.
    for (const FallenFlower& flower : FALLEN_FLOWERS) AddFallenFlower(room, flower, WINDOW_ORDER);
    AddIngredientRack(room);
    AddMat(room, MAT);
    AddBookOnWorktop(room);
    AddBin(room, BIN);
    BuildRecipeBook();
}

}  // namespace game
