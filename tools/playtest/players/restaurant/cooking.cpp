/*
 * Turns recipes and side dishes into plated food by clicking and dragging through the driver, and
 * reads the game's own objects to learn the outcome. MakeOnPlate runs through Lay, the assemble
 * button and PutOnPlate, while FryOnPlate goes by way of the pan and ends in the same PutOnPlate.
 * Mat, grill, pan and hand belong to the game and are read afresh at each step, so a move can use
 * or clear what an earlier one left there.
 */
#include "players/restaurant/cooking.h"

#include "players/restaurant/getting_around.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/ingredients/ingredient_station.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/mat/mat_button.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/stations/frying/fried_item.h"
#include "restaurant/stations/frying/fryable_ingredient_station.h"
#include "restaurant/stations/frying/frying_pan.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/grill/grill_button.h"
#include "restaurant/stations/grill/grilled_meat.h"
#include "restaurant/stations/rice/rice_cooker.h"
#include "restaurant/stations/rice/rice_sack.h"

namespace playtest {
namespace {

using namespace game;

// In seconds, for grill and pan alike. Running out is no error here, since both waits ignore what
// Await returns.
constexpr float LONGEST_COOKING = 10;

ServerPlate& Mat() {
    return *KitchenManager::Mat();
}

template <class Station>
const Station& StationOf(const IngredientData& ingredient) {
    // Compares addresses, so the ingredient has to be the very record that the station points to,
    // not a copy of it.
    const auto* station =
        FindFirstWhere<Station>([&](const Station& one) { return one.ingredientData == &ingredient; });
    if (!station) throw PlayError("the kitchen has no " + ingredient.ingredientName);
    return *station;
}

void ClickCell(Driver& driver, int cell) {
    driver.Click(Target::InWorld(Mat().Grid().SlotPosition(cell)));
}

void ClearMat(Driver& driver) {
    if (Mat().IsEmpty()) return;
    PanTo(driver, Mat(), *Mat().cleanButton);
    driver.Click(*Mat().cleanButton);
    driver.Wait(1);
}

/// Panning by touch empties the hand, so the place where the piece is going is brought into view first.
void TakeFromTub(Driver& driver, const IngredientData& ingredient, const Component& destination) {
    const auto& tub = StationOf<IngredientStation>(ingredient);
    PanTo(driver, tub, destination);
    // Asked after the pan, which may just have emptied the hand. If the hand still holds this
    // ingredient, a second click on the tub is spared.
    if (KitchenManager::InHand() != &ingredient) driver.Click(tub);
}

// Leaves the grilled piece taken up, ready for a click on a cell.
void TakeFromGrill(Driver& driver, const GrillSlot& slot) {
    PanTo(driver, *slot.button, Mat());
    // Meat that lies there without cooking has to be started first, or the wait below would run
    // its full time.
    if (slot.state == GrillState::HasMeat) driver.Click(*slot.button);
    Await(
        driver, [&slot] { return slot.state == GrillState::Ready; }, LONGEST_COOKING);
    driver.Click(*slot.meatObject);
}

/// The slot in which such a piece is on its way. An unwanted piece makes room by going to the mat.
const GrillSlot& PutOnGrill(Driver& driver, const IngredientData& grilled) {
    const Grill* grill = FindFirst<Grill>();
    if (!grill) throw PlayError("the kitchen has no grill");
    const std::vector<GrillSlot>& slots = grill->slots;
    // A slot already busy with this piece is handed back as it is. So Lay can call this once to
    // start the cooking and again to fetch the piece.
    const auto begun = std::ranges::find(slots, &grilled, &GrillSlot::currentGrilledIngredient);
    if (begun != slots.end()) return *begun;

    // The lowest state in enum order wins, and the first slot among equals. If even that one is
    // not idle, no slot counts as free and the chosen one is emptied.
    const GrillSlot& slot = *std::ranges::min_element(slots, {}, &GrillSlot::state);
    if (slot.state != GrillState::Idle) {
        ClearMat(driver);
        TakeFromGrill(driver, slot);
        // Cell 0 is free, because the mat was cleared just before.
        ClickCell(driver, 0);
    }
    TakeFromTub(driver, *RawFormOf(grilled), *slot.button);
    driver.Click(Target::InWorld(slot.meatPosition->Position()));
    driver.Click(*slot.button);
    return slot;
}

/// What comes from the grill is laid last, and equal ingredients one after the other.
std::vector<int> CellsInLayingOrder(const SushiRecipeData& recipe) {
    std::vector<int> cells;
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        if (recipe.slots[cell]) cells.push_back(cell);
    }
    // False sorts before true, so tub ingredients come first, and the negated ID puts higher IDs
    // ahead. With ungrilled IDs 3, 7 and 3 in cells 0, 1 and 2, the order is 1, 0, 2.
    std::ranges::stable_sort(cells, {}, [&recipe](int cell) {
        return std::pair(recipe.slots[cell]->IsGrilledIngredient(), -recipe.slots[cell]->ingredientID);
    });
    return cells;
}

// Waits until the zone is no longer yellow or the frying has ended, and clicks only a pan that is
// still frying.
void TakeOffTheHeat(Driver& driver, const FryingPan& pan) {
    Await(
        driver, [&pan] { return !pan.IsFrying() || pan.GetCurrentZone() != FryingZone::Yellow; }, LONGEST_COOKING);
    if (pan.IsFrying()) driver.Click(pan);
}

}  // namespace

// Null means that the ingredient is not made from another one. PutOnGrill and FryOnPlate use the
// result unchecked, so they need a grilled or fried ingredient.
const IngredientData* RawFormOf(const IngredientData& cooked) {
    for (const IngredientData* raw : Catalogue::Shipped().Ingredients()) {
        if (raw->grilledVersion == &cooked || raw->friedVersion == &cooked) return raw;
    }
    return nullptr;
}

void Lay(Driver& driver, const SushiRecipeData& recipe) {
    const std::vector<int> cells = CellsInLayingOrder(recipe);
    // Grilled cells sort last, so the last cell tells whether the recipe has one. Its meat then
    // cooks while the tub ingredients are laid. The recipe needs at least one filled cell.
    if (const IngredientData& last = *recipe.slots[cells.back()]; last.IsGrilledIngredient()) PutOnGrill(driver, last);
    // Has to follow PutOnGrill, which may have set an unwanted piece down on the mat.
    ClearMat(driver);
    for (const int cell : cells) {
        const IngredientData& next = *recipe.slots[cell];
        next.IsGrilledIngredient() ? TakeFromGrill(driver, PutOnGrill(driver, next)) : TakeFromTub(driver, next, Mat());
        ClickCell(driver, cell);
    }
}

AssembledSushi& MakeSushi(Driver& driver, const SushiRecipeData& recipe) {
    Lay(driver, recipe);
    PanTo(driver, *Mat().assembleButton);
    driver.Click(*Mat().assembleButton);
    if (!Await(driver, [] { return Mat().HasAssembledSushi(); }))
        throw PlayError("nothing came of " + recipe.recipeName);
    // The last one listed is taken to be the one just made.
    return *FindAll<AssembledSushi>().back();
}

ServingPlate& PutOnPlate(Driver& driver, const Component& food, PlateTier tier) {
    const ServingPlateSpawner& stack = *ServingPlateSpawner::GetSpawnerByTier(tier);
    PanTo(driver, food, stack);
    if (stack.TopPlate()) driver.Drag(food, Target::InWorld(stack.TopPlate()->Position()));
    // Looked up again after the drag, because only food on the plate proves that the drop landed.
    // An empty stack skips the drag and ends in the same error.
    ServingPlate* plate = stack.TopPlate();
    if (!plate || !plate->HasProducts()) throw PlayError(Format("no {0} plate took the food", tier));
    return *plate;
}

ServingPlate& MakeOnPlate(Driver& driver, const SushiRecipeData& recipe, PlateTier tier) {
    return PutOnPlate(driver, MakeSushi(driver, recipe), tier);
}

ServingPlate& FryOnPlate(Driver& driver, const SideDishData& dish, PlateTier tier) {
    // The dish names the fried form, but the box is found by the raw one.
    const auto& box = StationOf<FryableIngredientStation>(*RawFormOf(*dish.sourceIngredient));
    const FryingPan& pan = *FindFirst<FryingPan>();
    PanTo(driver, box, pan);
    // Food left over from before would be in the way of the new piece, so it comes off the heat
    // and goes into the bin.
    if (pan.HasFood()) {
        TakeOffTheHeat(driver, pan);
        ThrowAway(driver, *pan.foodObject);
    }
    driver.Drag(box, pan);
    TakeOffTheHeat(driver, pan);
    return PutOnPlate(driver, *pan.foodObject, tier);
}

void PutRiceOn(Driver& driver) {
    const RiceSack& sack = *FindFirst<RiceSack>();
    const RiceCooker& cooker = *FindFirst<RiceCooker>();
    PanTo(driver, sack, cooker);
    driver.Drag(sack, cooker);
}

void ThrowAway(Driver& driver, const Component& food) {
    PanTo(driver, food, *TrashBin::Instance());
    driver.Drag(food, *TrashBin::Instance());
}

}  // namespace playtest
