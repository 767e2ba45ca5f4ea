/*
 * Assembles the bin as one object that carries its picture, trigger, `TrashBin` behaviour, hearts
 * and sounds, with a speech bubble on a small world canvas beneath it. `AddBin` makes the object
 * first, because the bubble and the effects are attached to it, and then hands each of them to the
 * `TrashBin`, which holds the references.
 */
#include "scenes/restaurant/kitchen/bin.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/kitchen/bin/bin_popup.h"
#include "restaurant/kitchen/bin/heart_burst.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/kitchen/plate_art.h"

namespace game {
namespace {

// In world units, set by hand and not taken from the picture, so new art of another size needs a
// new value here.
const Vec2 MOUTH_SIZE{2.6f, 3};
const Vec2 BUBBLE{2.6f, 2.55f};  // Clear of the way back to the counter.
const Vec2 BUBBLE_SIZE{400, 190};
constexpr int BIN_ORDER = 2;
constexpr int BUBBLE_ORDER = 40;

BinPopup& AddBubble(GameObject& bin) {
    Canvas& canvas = kit::AddWorldCanvas(bin, "Speech Bubble", BUBBLE, BUBBLE_SIZE, BUBBLE_ORDER);
    CanvasGroup& group = kit::AddGroup(canvas, "Bubble");
    // The bubble is only for reading; it must not catch the pointer on its way to what lies
    // behind.
    group.SetTakesInput(false);
    kit::AddImage(group, "Paper", Art("kitchen/bubble"), kit::Stretch());
    const kit::Place inside = kit::Inset(52, 24, 18, 26);

    auto& popup = bin.AddComponent<BinPopup>();
    popup.plateHintCanvas = canvas.Object();
    popup.plateHintCanvasGroup = group;
    // Picture and tip share one rectangle inside the paper, so they would overlap if both were
    // shown at once.
    popup.tierDisplayImage = kit::AddIcon(group, "Tier", nullptr, inside);
    popup.tipText = kit::AddValue(group, "Tip", "", inside, {.size = 24});
    popup.tierSprites = PlateArt();
    return popup;
}

}  // namespace

void AddBin(GameObject& room, Vec2 position) {
    GameObject& object = AddSprite(room, "Trash Bin", Art("kitchen/rini_closed"), position, BIN_ORDER).Object();
    // A trigger reports what enters it without pushing it away.
    AddTrigger(object, MOUTH_SIZE);
    auto& bin = object.AddComponent<TrashBin>();
    bin.closedSprite = Art("kitchen/rini_closed");
    bin.openSprite = Art("kitchen/rini_open");
    bin.pieTimerSize = 1.2f;             // Our bin stands taller than the default timer is drawn for.
    bin.pieTimerOffset = {-2, 0.6f, 0};  // Beside him, clear of his tooltip.
    kit::ColorPieTimer(bin);
    bin.popup = AddBubble(object);
    bin.hearts = object.AddComponent<HeartBurst>();
    bin.hearts->heartSprite = Art("kitchen/heart");
    // Spread, sized and raised to the width and height of the bin's picture.
    bin.hearts->heartSpread = 1.3f;
    bin.hearts->heartMaxScale = 1.8f;
    bin.hearts->heartRiseAmount = 1.8f;
    bin.sfxHelper = object.AddComponent<SFXHelper>();
    bin.trashSound = Sound("common/trash");
    bin.eatSound = Sound("common/chomp");
}

}  // namespace game
