/*
 * Builds the rice station, the grill and the frying station, each from its own public function.
 * The station objects are created without a position, so the constants below place the appliances
 * in the world, while the parts of an appliance are placed relative to its body. Ingredient
 * records come from the shipped catalogue and are kept as pointers. Each function creates the body
 * first, then attaches the parts that its component refers to.
 */
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/stations/frying/fried_item.h"
#include "restaurant/stations/frying/fryable_ingredient_station.h"
#include "restaurant/stations/frying/frying_pan.h"
#include "restaurant/stations/frying/frying_progress_bar.h"
#include "restaurant/stations/grill/grill.h"
#include "restaurant/stations/grill/grill_button.h"
#include "restaurant/stations/grill/grilled_meat.h"
#include "restaurant/stations/rice/rice_cooker.h"
#include "restaurant/stations/rice/rice_sack.h"
#include "restaurant/stations/rice/rice_station_lid_anim.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/stations/props.h"
#include "scenes/restaurant/stations/stations.h"

namespace game {
namespace {

using namespace props;

const Vec2 RICE_COOKER{-64.1f, -11};
const Vec2 RICE_SACK{-60.9f, -11};
const Vec2 GRILL{-62.9f, -5.2f};
const Vec2 PAN{-21.4f, -5.2f};
// Centre of the leftmost box; the others follow to its right at FRY_BOX_SPACING.
const Vec2 FIRST_FRY_BOX{-26.4f, -10.6f};
constexpr float FRY_BOX_SPACING = 2.3f;

/// Parts that take their own clicks lie this much nearer the camera than the body they sit on.
constexpr float IN_FRONT = -0.1f;

/// A faint print of a tool on its stone, which tells what the bare stone is for until the tool is bought. The tool,
/// drawn in front, covers it.
void AddToolPlace(GameObject& station, const std::string& picture, Vec2 position) {
    constexpr Color PRINT{0.42f, 0.38f, 0.48f, 0.25f};
    // Two steps behind STANDING, which leaves a layer between the print and the tool for the stove
    // under the pan.
    AddSprite(station, "Tool Place", Picture(picture), position, STANDING - 2).SetColor(PRINT);
}

// `rawRice` must be the record that the sack gets too, so that cooker and sack agree on what is
// being carried.
void AddRiceCooker(GameObject& station, const IngredientData* rawRice) {
    auto& cooker = AddUsable<RiceCooker>(station, "RiceCooker", "rice_cooker", RICE_COOKER, STANDING);
    // Two records are in play: the cooker refers to "Rice" as well as to the "Raw Rice" of the
    // sack.
    cooker.riceIngredient = Catalogue::Shipped().FindIngredient("Rice");
    cooker.riceSackIngredient = rawRice;
    cooker.lightRenderer = AddScenery(cooker.Object(), "lamp", {0, -0.41f}, STANDING + 1);
    cooker.pieTimerSize = 1;                   // Timers are sized to their station's picture.
    cooker.pieTimerOffset = {-1.6f, 1.5f, 0};  // Over its left shoulder, clear of its tooltip.
    kit::ColorPieTimer(cooker);
    cooker.lidOpenSound = Sound("stations/lid_open");
    cooker.lidCloseSound = Sound("stations/lid_close");
    cooker.addRiceSound = Sound("stations/rice_pour");
    cooker.startCookingSound = Sound("common/click");
    cooker.cookingLoopSound = Sound("common/bubble_loop");
    cooker.finishedSound = Sound("stations/rice_done");
    cooker.errorSound = Sound("common/refuse");
}

void AddRiceSack(GameObject& station, const IngredientData* rawRice) {
    auto& sack = AddUsable<RiceSack>(station, "RiceSack", "rice_sack", RICE_SACK, STANDING);
    sack.riceSackIngredient = rawRice;
    sack.draggedRiceSprite = Picture("rice_scoop");
    sack.draggedRiceScale = Vec3(1);
    sack.hoverSound = Sound("common/hover");
    sack.pickupSound = Sound("stations/rice_pour");
    sack.emptySound = Sound("common/refuse");

    auto& lid = sack.Object().AddComponent<RiceStationLidAnim>();
    // The lid hangs on the sack and is drawn one step above it, while the animation component sits
    // on the sack itself and moves the lid through this reference.
    lid.lidObject = AddScenery(sack.Object(), "rice_lid", {0.25f, 0.98f}, STANDING + 1).Object();
    lid.lidObject->SetLocalRotation(-8);
    // Borrowed from the sack, so the lid adds no helper of its own. The sack must therefore be
    // complete before this line.
    lid.sfxHelper = sack.sfxHelper;
    lid.lidOpenSound = Sound("stations/lid_open");
    lid.lidCloseSound = Sound("stations/lid_close");
}

/// `side` is -1 for the left slot and 1 for the right.
GrillSlot AddGrillSlot(GameObject& grill, float side) {
    // Multiplying each x by `side` mirrors the slot: the left button lies at -1.16, its meat at
    // -1.15 and its lamp at -2.07, the right ones at the same distances above zero.
    auto& button = AddUsable<GrillButton>(grill, "GrillButton", "grill_button", {}, STANDING + 1);
    // AddUsable takes a flat position, so the depth is set afterwards. Without it the button would
    // lie level with the grill, which takes clicks too.
    button.Object().SetLocalPosition({side * 1.16f, -1.04f, IN_FRONT});
    button.hoverSound = Sound("common/hover");
    button.clickSound = Sound("common/click");

    // Each slot has one meat object from the start. It is created at the grill's origin, and
    // meatPosition marks where the meat belongs.
    GameObject& meat = grill.AddChild("GrilledMeat");
    AddTrigger(meat, Vec2(1.5f));
    meat.AddComponent<CursorHoverable>();
    return {.button = button,
            .meatObject = meat.AddComponent<GrilledMeat>(),
            .meatPosition = grill.AddChild("MeatPosition", {side * 1.15f, 0.72f, IN_FRONT}),
            .lightRenderer = AddScenery(grill, "lamp", {side * 2.07f, -1.04f}, STANDING + 1)};
}

void AddFryingBar(FryingPan& pan) {
    auto& bar = pan.Object().AddChild("ProgressBar").AddComponent<FryingProgressBar>();
    bar.backgroundSprite = Picture("fry_bar_back");
    bar.fillSprite = Picture("fry_bar_fill");
    bar.indicatorSprite = Picture("fry_bar_marker");
    bar.offset = {0, -1.85f, 0};  // On the stove, clear of the tooltip above the pan.
    // Takes the pan's zone limits as they stand now, so a pan with other limits must have them set
    // before AddFryingBar is called.
    bar.SetZones(pan.yellowZoneEnd, pan.greenZoneEnd);
    pan.progressBar = bar;
}

void AddPan(GameObject& station) {
    // Stove and pan leave separate prints. The stove's has the same offset of -0.3 as the real
    // stove below, so the two coincide once the pan is there.
    AddToolPlace(station, "stove", PAN + Vec2(0, -0.3f));
    AddToolPlace(station, "pan", PAN);
    auto& pan = AddUsable<FryingPan>(station, "FryingPan", "pan", PAN, STANDING);
    // A child of the pan, not of the station, so the stove moves and hides together with it. It is
    // drawn between the prints and the pan.
    AddScenery(pan.Object(), "stove", {0, -0.3f}, STANDING - 1);
    AddFryingBar(pan);
    // The food lies nearer the camera than the pan, so a click on it reaches the food first.
    pan.foodPosition = pan.Object().AddChild("FoodPosition", {0, 0.2f, IN_FRONT});
    pan.foodObject = pan.Object().AddChild("FriedItem").AddComponent<FriedItem>();
    pan.foodObject->Object().AddComponent<CursorHoverable>();
    // Our pieces are drawn to be shown at full size, and the reaches grow with them.
    pan.foodObject->trashDropRadius = 1.6f;
    pan.foodScale = 1.1f;
    pan.dropRadius = 2;
    pan.dropFoodSound = Sound("stations/sear");
    pan.sizzleLoopSound = Sound("common/sizzle_loop");
    pan.perfectSound = Sound("common/success");
    pan.failSound = Sound("common/fail");
    pan.collectSound = Sound("common/put_down");
    pan.errorSound = Sound("common/refuse");
}

// The box keeps the address of `raw`, so pass a record that outlives the station, such as one from
// the catalogue, never a temporary.
void AddFryBox(GameObject& station, const IngredientData& raw, Vec2 position) {
    auto& box =
        AddUsable<FryableIngredientStation>(station, raw.ingredientName + " Box", "fry_box", position, STANDING);
    // The sample only shows what the box holds, at 0.85 of its size; the piece taken out has its
    // own scale below.
    AddSprite(box.Object(), "Sample", raw.ingredientSprite, {0, 0.35f}, STANDING + 1).Object().SetLocalScale(0.85f);
    box.ingredientData = &raw;
    box.spawnedScale = 1;  // The piece's picture is drawn at the size it is shown.
    box.selectSound = Sound("common/pick_up");
    box.lockedSound = Sound("common/refuse");
    box.outOfStockSound = Sound("common/refuse");
}

}  // namespace

void AddRiceStation() {
    GameObject& station = GameObject::Create("RiceStation");
    // Looked up once and given to both, so cooker and sack hold the same pointer. The name must
    // match the catalogue's exactly.
    const IngredientData* rawRice = Catalogue::Shipped().FindIngredient("Raw Rice");
    AddRiceCooker(station, rawRice);
    AddRiceSack(station, rawRice);
}

void AddGrill() {
    GameObject& station = GameObject::Create("GrillStation");
    AddToolPlace(station, "grill", GRILL);
    auto& grill = AddUsable<Grill>(station, "Grill", "grill", GRILL, STANDING);
    // Slot 0 is the left one and slot 1 the right. Their parts are children of the grill, so the
    // grill has to exist first.
    grill.slots = {AddGrillSlot(grill.Object(), -1), AddGrillSlot(grill.Object(), 1)};
    // The meat just fills a slot of the grill's picture, and the timer spans it.
    grill.meatScale = 1.1f;
    grill.pieTimerSize = 1.2f;
    grill.pieTimerOffset = {0, 1.6f, 0};
    kit::ColorPieTimer(grill);
    grill.placeMeatSound = Sound("common/squish");
    grill.startGrillingSound = Sound("stations/ignite");
    grill.sizzleLoopSound = Sound("common/sizzle_loop");
    grill.finishedSound = Sound("common/ding");
    grill.collectSound = Sound("common/pick_up");
    grill.errorSound = Sound("common/refuse");
}

void AddFryingStation() {
    GameObject& station = GameObject::Create("FryingStation");
    AddPan(station);
    Vec2 position = FIRST_FRY_BOX;
    for (const IngredientData* ingredient : Catalogue::Shipped().Ingredients()) {
        // Skipped ingredients do not move the position on, so the row has no gaps. The boxes stand
        // in catalogue order at x = -26.4, -24.1, -21.8 and so on, and each new raw fryable
        // ingredient lengthens the row to the right.
        if (!ingredient->IsRawFryable()) continue;
        AddFryBox(station, *ingredient, position);
        position.x += FRY_BOX_SPACING;
    }
}

}  // namespace game
