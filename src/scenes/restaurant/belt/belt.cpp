#include "scenes/restaurant/belt/belt.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"

namespace game {
namespace {

// Along the line, which lies at y 0.
constexpr float START = -48;
constexpr float PLATES_LEAVE = -44;
constexpr float CUPS_LEAVE = -11;
constexpr float DIRTY_DISHES_LEAVE = 26;
constexpr float END = 45;
constexpr float START_HOOD = START + 0.1f;
constexpr float END_HOOD = END - 0.6f;

/// Our line is 93 units long, nine times the default's: at this top speed a plate crosses it in about 15 s, not 46.
constexpr float SPEED = 6;
constexpr float SLAT_SPACING = 1;
/// Above the counter, behind which the customers sink, and below the first plate.
constexpr int BED_ORDER = 2;
constexpr int HOOD_ORDER = 45;

SpriteRenderer& AddBed(GameObject& belt) {
    SpriteRenderer& bed = AddSprite(belt, "Bed", Art("belt/bed"), {(START + END) / 2, 0}, BED_ORDER);
    bed.size = Vec2(END - START + 2 * SLAT_SPACING, bed.sprite->Size().y);
    for (float x = START; x < END; x += SLAT_SPACING) AddSprite(belt, "Line", Art("belt/slat"), {x, 0}, BED_ORDER);
    return bed;
}

void AddHoods(GameObject& belt) {
    AddSprite(belt, "Kitchen Hood", Art("belt/hood"), {START_HOOD, 0.15f}, HOOD_ORDER);
    AddSprite(belt, "Sink Hood", Art("belt/hood"), {END_HOOD, 0.15f}, HOOD_ORDER).flipX = true;
}

}  // namespace

void BuildBelt() {
    GameObject& root = GameObject::Create("ConveyorBelt");
    // Invisible. The tutorial's glow outlines an object's first picture, and this one lies above the plate stacks.
    AddSprite(root, "Drop Spot", Art("belt/drop_spot"), {-30.5f, 0}, BED_ORDER).SetAlpha(0);
    auto& belt = root.AddComponent<ConveyorBelt>();
    belt.startOffset = {START, 0, 0};
    belt.endOffset = {END, 0, 0};
    belt.motor.beltSpeed = belt.stripes.lineSpeed = SPEED;
    belt.stripes.lineSpacing = SLAT_SPACING;
    belt.deliveryRadius = 4.1f;  // Across the counter to the seats, 3.75 above the belt line, and not to the next seat.
    belt.cleanReturnZone = root.AddChild("Clean Return Zone", {PLATES_LEAVE, 0, 0});
    belt.cleanReturnRadius = 0.5f;  // A point under the hood, so that clean plates ride into it before they go.
    belt.cupReturnZone = root.AddChild("Cup Return Zone", {CUPS_LEAVE, 0, 0});
    belt.earlyTransferPoint = root.AddChild("Early Transfer Point", {DIRTY_DISHES_LEAVE, 0, 0});

    belt.beltRenderer = AddBed(root);
    AddHoods(root);

    belt.sfxHelper = root.AddChild("Sounds").AddComponent<SFXHelper>();
    belt.beltMovingSound = Sound("counter/belt_loop");
    belt.plateDropSound = Sound("counter/plate_down");
    belt.deliverySound = Sound("counter/hand_over");
}

}  // namespace game
