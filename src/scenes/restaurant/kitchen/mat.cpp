/*
 * Builds the assembly mat and what works with it: a `ServerPlate` with its sounds, an assemble and
 * a clean button below it, and an assembler that has the mat as its target. `AddMat` creates the
 * mat first, since tooltip and assembler refer to it. The buttons and the assembler are placed
 * under the room and not under the mat.
 */
#include "scenes/restaurant/kitchen/mat.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/kitchen/mat/assemble_button_tooltip.h"
#include "restaurant/kitchen/mat/assembly_puff.h"
#include "restaurant/kitchen/mat/mat_button.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/mat/sushi_assembler.h"

namespace game {
namespace {

// Offsets from the middle of the mat. With the mat at (-41.3, -7) the assemble button lies at
// (-40.05, -11.3) and the clean button at (-43.15, -11.3).
const Vec2 ASSEMBLE_BUTTON{1.25f, -4.3f};
const Vec2 CLEAN_BUTTON{-1.85f, -4.3f};
// Serves both the ingredient slots and the spacing of several sushi, so that the two stay in line.
constexpr float SLOT_SPACING = 1.75f;
constexpr int MAT_ORDER = 1;
constexpr int PUFF_ORDER = 30;

MatButton& AddButton(GameObject& room, std::string name, const std::string& art, Vec2 position) {
    GameObject& object = AddSprite(room, std::move(name), Art(art), position, MAT_ORDER).Object();
    object.AddComponent<BoxCollider>();
    object.AddComponent<CursorHoverable>();
    auto& button = object.AddComponent<MatButton>();
    // Each button needs a pair of pictures: "kitchen/clean_button" also calls for
    // "kitchen/clean_button_pressed".
    button.pressedSprite = Art(art + "_pressed");
    // Browned and half transparent, so a button that cannot be used fades into the worktop.
    button.inactiveColor = {0.62f, 0.55f, 0.5f, 0.5f};
    return button;
}

void GiveSounds(ServerPlate& mat) {
    // The helper sits on the mat's own object; no field of the mat is set to it here.
    mat.Object().AddComponent<SFXHelper>();
    mat.placeSound = Sound("common/put_down");
    mat.placeBaseSound = Sound("kitchen/lay_nori");
    mat.placeSpreadSound = Sound("kitchen/lay_rice");
    mat.placeFishSound = Sound("kitchen/lay_fish");
    mat.placeVegetableSound = Sound("kitchen/lay_vegetable");
    mat.placeSauceSound = Sound("kitchen/lay_sauce");
    mat.placeGarnishSound = Sound("kitchen/lay_garnish");
    mat.errorSound = Sound("common/refuse");
    mat.clearSound = Sound("kitchen/sweep");
    mat.assembleSound = Sound("common/success");
    mat.buttonClickSound = Sound("common/click");
    mat.gridHoverSound = Sound("kitchen/slot_hover");
}

GameObject& MakePuff() {
    // Created inactive, so that cloud and sparkle are filled in before the puff is switched on.
    GameObject& root = GameObject::CreateInactive("Assembly Puff");
    auto& puff = root.AddComponent<AssemblyPuff>();
    puff.cloud = AddSprite(root, "Cloud", Art("kitchen/puff"), {}, PUFF_ORDER);
    puff.sparkleSprite = Art("kitchen/sparkle");
    return root;
}

void AddAssembler(GameObject& room, ServerPlate& mat) {
    GameObject& object = room.AddChild("SushiAssembler");
    auto& assembler = object.AddComponent<SushiAssembler>();
    assembler.targetPlate = mat;
    // Passes the function itself, not a finished puff, so no puff is built at this line.
    assembler.assemblyEffectTemplate = MakePuff;
    assembler.audioSource = object.AddComponent<AudioSource>();
    assembler.assembleSound = Sound("kitchen/roll");
    assembler.failSound = Sound("common/refuse");
}

}  // namespace

void AddMat(GameObject& room, Vec2 position) {
    GameObject& object = AddSprite(room, "Sushi Mat", Art("kitchen/mat"), position, MAT_ORDER).Object();
    object.AddComponent<BoxCollider>();
    auto& mat = object.AddComponent<ServerPlate>();
    mat.layout.slotSpacing = SLOT_SPACING;
    mat.multiSushiSpacing = SLOT_SPACING;
    // A child of the mat, so whatever is put into it moves along with the mat.
    mat.ingredientContainer = object.AddChild("Ingredients");
    GiveSounds(mat);

    mat.assembleButton =
        AddButton(room, "Sushi Assembler Button", "kitchen/assemble_button", position + ASSEMBLE_BUTTON);
    auto& tooltip = mat.assembleButton->Object().AddComponent<AssembleButtonTooltip>();
    tooltip.serverPlate = mat;
    tooltip.tooltipOffset = {1.8f, -0.4f, 0};
    mat.cleanButton = AddButton(room, "Clean Button", "kitchen/clean_button", position + CLEAN_BUTTON);
    // Only the clean button gives up its collider when dark. The assemble button keeps the
    // default, and it is the one that carries a tooltip.
    mat.cleanButton->hidesColliderWhenDark = true;
    AddAssembler(room, mat);
}

}  // namespace game
