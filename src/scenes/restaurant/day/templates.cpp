/*
 * Makes two objects ready for use in the game world: a drop of money to collect and a small window
 * for choosing a day. Each function returns a new inactive object, so its fields are set before it
 * first becomes active; activating it is left to the caller.
 */
#include "scenes/restaurant/day/templates.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/day/money/money_drop.h"
#include "restaurant/day/panels/skip_to_day_pop_up.h"
#include "scenes/common/ui_kit.h"

namespace game {
namespace {

constexpr int MONEY_ORDER = 60;
constexpr int POP_UP_ORDER = 900;

}  // namespace

GameObject& MakeMoneyDrop() {
    GameObject& root = GameObject::CreateInactive("MoneyDrop");
    auto& coins = root.AddComponent<SpriteRenderer>();
    coins.sprite = Art("day/money_drop");
    coins.sortingOrder = MONEY_ORDER;
    // The trigger gives the drop an area that can be hit without blocking anything; the sprite
    // alone has none.
    AddTrigger(root);
    root.AddComponent<CursorHoverable>();

    auto& drop = root.AddComponent<MoneyDrop>();
    drop.collectSound = Sound("common/coin");
    drop.floatingTextSize = 0.8f;  // About 54 px at the game's zoom; the default meets the 72 px bound.
    drop.floatingTextColor = Color::Hex(0x9BE07F);
    drop.floatingTextOutline.color = palette::PLUM;
    return root;
}

GameObject& MakeSkipToDayPopUp() {
    GameObject& root = GameObject::CreateInactive("SkipToDayPopUp");
    const Canvas& canvas = kit::AddWorldCanvas(root, "Canvas", {}, {}, POP_UP_ORDER);
    const Image& panel = kit::AddPanel(canvas, "Panel", kit::Center({480, 220}));

    auto& popUp = root.AddComponent<SkipToDayPopUp>();
    // The component sits on the root and controls the panel below it, so hiding the panel leaves
    // the component active.
    popUp.popupPanel = panel.Object();
    popUp.titleText = kit::AddValue(panel, "Title", "", kit::TopBand(60, 30), {.size = 30});
    // Within 220 pixels the title takes 30 to 90 and the field 108 to 172, which leaves 18 between
    // them.
    popUp.inputField = kit::AddTextField(panel, "Day", kit::Bottom({280, 64}, {0, 48}));
    return root;
}

}  // namespace game
