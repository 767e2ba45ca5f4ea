/*
 * Builds the stacks of clean plates and the template from which a single plate is made.
 * BuildPlateStacks sets up one spawner per tier, and the spawner holds a template bound to that
 * tier. Calling the template runs MakePlate, which returns a new, fully wired but still inactive
 * plate, so the caller has to activate it.
 */
#include "scenes/restaurant/belt/plates.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "scenes/restaurant/kitchen/plate_art.h"

namespace game {
namespace {

const Vec2 GREEN_STACK{-27, -6};
// Multiplied by the tier's number, so higher tiers lie further left: number 2 stands at x -27 - 3
// * 2 = -33.
constexpr float STACK_PITCH = -3;
constexpr int MARK_ORDER = -5;
constexpr float MARK_ALPHA = 0.25f;

/// Tall enough to take a press on the food.
const Vec2 GRIP_SIZE{2.4f, 1.7f};
// Shifts the box up to span y -0.6 to 1.1 of the plate, which takes in the food at 0.42.
const Vec2 GRIP_OFFSET{0, 0.25f};

GameObject& MakePlate(PlateTier tier) {
    // Inactive, so that the plate does not start running before its fields are set.
    GameObject& root = GameObject::CreateInactive("ServingPlate");
    auto& china = root.AddComponent<SpriteRenderer>();
    china.sprite = PlateArt()[tier];
    china.sortingOrder = ServingPlate::DIRTY_SORTING_ORDER_BASE;
    AddTrigger(root, GRIP_SIZE, GRIP_OFFSET);
    root.AddComponent<CursorHoverable>();

    auto& plate = root.AddComponent<ServingPlate>();
    plate.plateTier = tier;
    plate.sushiPosition = plate.sideDishPosition = {0, 0.42f, -0.1f};
    plate.sushiScale = plate.sideDishScale = 0.92f;  // Our food is drawn to fill a plate at this scale.
    plate.overlayStyle.dirtOverlaySprite = Art("plates/dirt");
    plate.overlayStyle.foamSprites = {Art("plates/foam_1"), Art("plates/foam_2")};
    plate.overlayStyle.warningIconSprite = Art("plates/wrong_plate");
    plate.overlayStyle.warningIconOffset = {-1, 0.85f, -0.2f};
    plate.overlayStyle.warningIconScale = 0.7f;  // Readable at the plate's rim.
    plate.sfxHelper = root.AddComponent<SFXHelper>();
    plate.placeProductSound = Sound("common/put_down");
    plate.pickupSound = Sound("common/pick_up");
    plate.dropSound = Sound("common/clink");
    return root;
}

void AddStack(GameObject& shelf, PlateTier tier, Vec2 position) {
    GameObject& stack = shelf.AddChild(Format("{0} Plate Stack", tier), {position, 0});
    auto& spawner = stack.AddComponent<ServingPlateSpawner>();
    spawner.spawnTier = tier;
    spawner.servingPlateTemplate = PlateTemplate(tier);
    spawner.noStockSound = Sound("common/refuse");
    stack.AddComponent<AudioSource>();
    // Shows which plates belong here once they have run out.
    AddSprite(stack, "Mark", PlateArt()[tier], {}, MARK_ORDER).SetAlpha(MARK_ALPHA);
}

}  // namespace

Template PlateTemplate(PlateTier tier) {
    // Builds nothing yet: the tier is stored, and each call of the template makes another plate.
    return std::bind_front(MakePlate, tier);
}

void BuildPlateStacks() {
    GameObject& shelf = GameObject::Create("Plate Stacks");
    for (const PlateTier tier : ALL_PLATE_TIERS) {
        AddStack(shelf, tier, GREEN_STACK + Vec2(STACK_PITCH * static_cast<float>(tier), 0));
    }
}

}  // namespace game
