/*
 * Builds the washing line from left to right: the dirty stacks, the soaking basin, the scrubbing
 * rack, the rinse basin and the drying rack. AddStack, AddBasin and AddRack set up what two
 * fittings of a kind share and return the component, and their callers add what is particular to
 * one. It all runs once, from AddWashLine, and only places objects and fills in fields; the
 * washing itself is left to the components. The fittings are children of the room, so their
 * positions count from the middle of the view.
 */
#include "common/core/hover/hover_scale_effect.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/dirty_cup_stack.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/line/push_button.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/belt/plates.h"
#include "scenes/restaurant/dishwashing/fittings.h"
#include "scenes/restaurant/stations/stations.h"

namespace game::dish_room {
namespace {

// From the middle of the view, left to right.
const Vec2 PLATE_STACK{-11.7f, -0.25f};
const Vec2 CUP_STACK{-11.7f, -2.45f};
// The two basins share their x, -6.52 and 5.19, with the cold and hot tanks in supplies.cpp, whose
// spouts end over them, so a basin and its tank have to be moved together.
const Vec2 SOAKING_BASIN{-6.52f, -1.5f};
const Vec2 SCRUBBING_RACK{-0.67f, -1.5f};
const Vec2 RINSE_BASIN{5.19f, -1.5f};
const Vec2 DRYING_RACK{11.04f, -1.5f};
// Counted from the room, not from the rack: with the dish room at (30, -5) it lies at (39, 0) in
// the world.
const Vec3 BELT_DROP_POINT{9, 5, 0};
constexpr float SIGN_HEIGHT = -4.2f;
const Vec2 SIGN_SIZE{320, 40};
const Vec2 BUTTON_OFFSET{0, -4.85f};

constexpr float DISH_SCALE = 0.8f;
/// In front of its station, so that a dish wins the press.
constexpr float SLOT_DEPTH = -0.1f;

/// Names a step of the line on the front of the sink.
void AddSign(GameObject& room, float x, const std::string& text) {
    Canvas& sign = kit::AddWorldCanvas(room, text + " Sign", {x, SIGN_HEIGHT}, SIGN_SIZE, LETTERING);
    kit::AddLabel(sign, "Name", text, kit::Stretch(), {.size = 26, .color = palette::PAPER, .outlined = true});
}

// The kind picks the pictures: "plate" takes plate_tray for the tray and plate_mark for the mark,
// which lies one sorting order above it.
template <class Stack>
Stack& AddStack(GameObject& room, std::string name, const std::string& kind, Vec2 position) {
    auto& stack = AddFitting<Stack>(room, std::move(name), kind + "_tray", position, FITTED);
    stack.stackVisual = AddSprite(stack.Object(), "Mark", Picture(kind + "_mark"), {0, 0.1f}, FITTED + 1);
    stack.stackSound = Sound("common/clink");
    stack.pickupSound = Sound("common/pick_up");
    return stack;
}

void AddStacks(GameObject& room) {
    auto& plates = AddStack<DirtyDishStack>(room, "DirtyDishStack", "plate", PLATE_STACK);
    plates.stackPoint = plates.Object().AddChild("Stack Point", {0, 0.15f, 0});
    // Piled, the plates keep the size and rim height they have on the belt.
    plates.stackOffset.y = 0.21f;
    plates.dishScale = 1;
    plates.debugDishTemplate = PlateTemplate(PlateTier::Green);
    BoxCollider& reach = *plates.GetComponent<BoxCollider>();  // Up to the top of a full stack.
    reach.size = {4.2f, 3.6f};
    reach.offset = {0, 0.9f};

    auto& cups = AddStack<DirtyCupStack>(room, "DirtyCupStack", "cup", CUP_STACK);
    // Used for the first cup and again for the mark under it. Steps of 0.7 take the fifth cup to
    // 1.38, so a row lies nearly centred on the tray.
    const Vec3 firstCup{-1.42f, -0.3f, 0};
    cups.stackPoint = cups.Object().AddChild("Stack Point", firstCup);
    cups.stackOffset = {0.7f, 0, 0};
    // Laid out to fill the tray's picture.
    cups.cupsPerRow = 5;
    cups.rowOffset = 0.85f;
    cups.dishScale = 0.6f;
    // The cups fill the tray in rows from the left, so the mark shows where the first one goes, and that one hides it.
    cups.stackVisual->Object().SetLocalPosition(firstCup + Vec3(0, -0.05f, 0));
    // Reads dishScale, so it has to come after that is set, or the mark would not match the cups.
    cups.stackVisual->Object().SetLocalScale(cups.dishScale);
    cups.debugCupTemplate = MakeTeaCup;
    AddSign(room, CUP_STACK.x, "Dirty Dishes");
}

// The name goes to the objects and the sign, the kind to the pictures: "Soaking" and "soak" give
// SoakingStation, SoakingButton and the sign "Soaking Station", with soak_basin, soak_button and
// soak_button_pressed as pictures.
template <class Station>
Station& AddBasin(GameObject& room, const std::string& name, const std::string& kind, Vec2 position) {
    auto& basin = AddFitting<Station>(room, name + "Station", kind + "_basin", position, FITTED);
    basin.dishScaleInStation = DISH_SCALE;
    basin.slot1Offset = {-1.05f, 0.1f, SLOT_DEPTH};
    basin.slot2Offset = {1.05f, -0.2f, SLOT_DEPTH};
    basin.pieTimerSize = 1.1f;  // Sized to the basin's picture.
    basin.pieTimerOffset = {1.95f, -1.4f, 0};
    kit::ColorPieTimer(basin);
    basin.buttonInactiveColor = {0.8f, 0.8f, 0.8f, 0.55f};
    basin.placeDishSound = Sound("common/splash");
    auto& button = AddFitting<PushButton>(room, name + "Button", kind + "_button", position + BUTTON_OFFSET, STANDING);
    button.pressedSprite = Picture(kind + "_button_pressed");
    button.Object().template AddComponent<HoverScaleEffect>();
    basin.actionButton = button.Object();
    AddSign(room, position.x, name + " Station");
    return basin;
}

void AddSoakingBasin(GameObject& room) {
    auto& basin = AddBasin<SoakingStation>(room, "Soaking", "soak", SOAKING_BASIN);
    basin.waterSprite = Picture("water");
    basin.soapBubblesSprite = Picture("suds");
    basin.waterColor = basin.soapColor = basin.waterOnlyColor = colors::WHITE;
    basin.readyColor = {0.92f, 1, 0.96f, 1};
    basin.soakingColor = {0.85f, 0.95f, 1, 1};
    basin.soapAddSound = Sound("dishwashing/soap");
    basin.soakStartSound = Sound("dishwashing/soak");
    basin.soakCompleteSound = Sound("dishwashing/batch_done");
}

void AddRinseBasin(GameObject& room) {
    auto& basin = AddBasin<RinseStation>(room, "Rinse", "rinse", RINSE_BASIN);
    basin.emptyColor = colors::WHITE;
    basin.hasPlateColor = {0.96f, 0.98f, 1, 1};
    basin.rinsingColor = {0.85f, 0.93f, 1, 1};
    basin.rinseSound = Sound("common/steam");
    basin.rinseLoopSound = Sound("dishwashing/rinse_loop");
    basin.completeSound = Sound("dishwashing/batch_done");
}

template <class Station>
Station& AddRack(GameObject& room, const std::string& name, const std::string& picture, Vec2 position) {
    auto& rack = AddFitting<Station>(room, name + "Station", picture, position, FITTED);
    // AddFitting already gives the means to make sounds, so an audio source that is there is
    // reused and not doubled. The template keyword is needed because the rack's type depends on
    // Station.
    rack.audioSource = rack.Object().template GetOrAddComponent<AudioSource>();
    rack.dishScaleInStation = DISH_SCALE;
    // Slots are appended below, so any defaults have to go first. The order is the upper row from
    // left to right, then the lower: the fifth slot is (0, -0.62).
    rack.slotOffsets.clear();
    for (const float y : {1.f, -0.62f}) {
        for (const float x : {-1.68f, 0.f, 1.68f}) rack.slotOffsets.push_back({x, y, SLOT_DEPTH});
    }
    rack.emptyColor = {0.94f, 0.94f, 0.94f, 1};
    rack.hasPlateColor = colors::WHITE;
    rack.greenTierStationSprite = Picture("upright_green");
    rack.redTierStationSprite = Picture("upright_red");
    rack.purpleTierStationSprite = Picture("upright_purple");
    rack.goldTierStationSprite = Picture("upright_gold");
    rack.placeDishSound = Sound("common/clink");
    AddSign(room, position.x, name + " Station");
    return rack;
}

void AddDryingRack(GameObject& room) {
    auto& rack = AddRack<DryingStation>(room, "Drying", "dry_rack", DRYING_RACK);
    rack.beltDropPoint = room.AddChild("Belt Drop Point", BELT_DROP_POINT);
    rack.focusedColor = colors::WHITE;
    rack.completeSound = Sound("common/ding");
    rack.sendToBeltSound = Sound("counter/plate_down");
}

}  // namespace

void AddWashLine(GameObject& room) {
    AddStacks(room);
    AddSoakingBasin(room);
    // Scrubbing needs one setting beyond the shared ones, so it is made on the returned rack
    // without a function of its own.
    AddRack<ScrubbingStation>(room, "Scrubbing", "scrub_rack", SCRUBBING_RACK).scrubCompleteSound =
        Sound("common/wipe");
    AddRinseBasin(room);
    AddDryingRack(room);
}

}  // namespace game::dish_room
