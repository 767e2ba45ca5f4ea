#include "restaurant/dishwashing/drying/drying_cloth.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/dishwashing/fittings.h"
#include "scenes/restaurant/floor_plan.h"

namespace game::dish_room {
namespace {

// From the middle of the view. The dish is held low enough that its pie, up and to the right of it, comes below the
// hot tank and its button.
const Vec3 FOCUS{2, -2.3f, -1};
const Vec2 PLATE_CLOTH{8.65f, -6.2f};
const Vec2 CUP_CLOTH{11.25f, -6.2f};

constexpr int DIM_ORDER = DryingMinigame::FOCUS_SORTING_ORDER - 1;
constexpr int CLOTH_ORDER = DryingMinigame::FOCUS_SORTING_ORDER + 1;

template <class Cloth>
void AddCloth(GameObject& room, std::string name, const std::string& picture, Vec2 position) {
    DryingCloth& cloth = AddFitting<Cloth>(room, std::move(name), picture, position, CLOTH_ORDER);
    cloth.dragSprite = Picture(picture + "_held");
    cloth.dryColor = colors::WHITE;
    cloth.wetColor = {0.8f, 0.87f, 0.97f, 1};
    cloth.soakedColor = {0.55f, 0.66f, 0.85f, 1};
    cloth.pickupSound = Sound("common/pick_up");
    cloth.dropSound = Sound("common/put_down");
    cloth.wipeSound = Sound("common/wipe");
}

SpriteRenderer& AddDimming(GameObject& room) {
    SpriteRenderer& dim = AddSprite(room, "Dim Overlay", WhiteSprite(), {}, DIM_ORDER);
    dim.size = Vec2(floor_plan::VIEW_HALF_WIDTH, floor_plan::VIEW_HALF_HEIGHT) * 2.f + 0.2f;
    dim.SetColor(palette::NIGHT);
    return dim;
}

}  // namespace

void AddDryingView(GameObject& room) {
    auto& view = room.AddChild("DryingMinigame", FOCUS).AddComponent<DryingMinigame>();
    view.dimOverlay = AddDimming(room);
    // The look of the close-up: the room is no more than a dark shape behind the dish.
    view.dimAlpha = 0.85f;
    // Drying is a short rub, not a chore. Rubbing in small circles, three a second, while sweeping the cloth across the
    // dish and back, a person dries a plate in about one and a half seconds and a cup in under one: with the plate a
    // quarter of the view wide, the cloth wiping as wide as it looks in the hand, and a few drops left at the rim when
    // it counts as dry. A plate three tenths of the view wide, under a cloth that wiped narrower than it looks, with
    // only 15% of the water to leave, took two and a half seconds, and a cup one and a half.
    view.focusScale = 3.4f;
    view.brushRadius = 1.2f;
    view.completionThreshold = 0.8f;
    view.wetTintColor = {0.3f, 0.65f, 1, 1};
    // Water must show on a white plate as well as on a gold one, and leave the plate's dark outline nearly as dark: a
    // paler outline reads as water spilt beyond the plate's edge.
    view.wetBlendStrength = 0.45f;
    view.wetOverlayAlpha = 0.75f;
    view.wetDarkenFactor = 0.9f;
    // Sized to the dish once it is zoomed.
    view.sparkleSpread = 2.6f;
    view.sparkleMaxScale = 4.8f;
    view.pieTimerSize = 1.6f;
    view.pieTimerOffset = {3.8f, 2.4f, 0};
    kit::ColorPieTimer(view);
    view.sfxHelper = view.Object().AddComponent<SFXHelper>();
    view.wipeSound = Sound("dishwashing/squeak_loop");
    view.completeSound = Sound("common/sparkle");

    AddCloth<DryingClothController>(room, "DryingCloth", "plate_cloth", PLATE_CLOTH);
    AddCloth<DryingCupClothController>(room, "DryingCupCloth", "cup_cloth", CUP_CLOTH);
}

}  // namespace game::dish_room
