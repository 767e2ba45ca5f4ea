/*
 * Holds the parts that both shops are built from: the conversion from backdrop pixels to room
 * units, the shopkeeper, the paper signs, and the setup that makes a shelf item clickable. Each
 * function adds its objects or components to what it is given and keeps no state.
 */
#include "scenes/restaurant/shops/shop_room.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/localized_text.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/day/shops/shelf_item.h"
#include "scenes/common/palette.h"

namespace game::shop {

// The room's origin is the middle of the backdrop, and y is flipped because pixels count
// downwards. The middle pixel gives (0, 0), and one ART_PIXELS_PER_UNIT below it gives (0, -1).
Vec2 At(float x, float y) {
    return Vec2(x - Screen::WIDTH / 2, Screen::HEIGHT / 2 - y) / ART_PIXELS_PER_UNIT;
}

void AddKeeper(GameObject& room, const std::string& art, Vec2 counterTop) {
    GameObject& keeper = AddSprite(room, "Shopkeeper", Art(art), counterTop - Vec2(0, 0.3f), KEEPER_ORDER).Object();
    // Only the body is tweened; the paws are a separate sprite and lie still. Yoyo plays each 1.6
    // stretch back again, so a full breath takes 3.2.
    TweenScale(keeper, Vec3(0.99f, 1.025f, 1), 1.6f).SetEase(Ease::InOutSine).SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    AddSprite(room, "Paws", Art(art + "_paws"), counterTop - Vec2(0, 0.2f), ON_COUNTER_ORDER);
}

GameObject& AddSign(GameObject& parent, const std::string& text, Vec2 position, Vec2 size, float fontSize) {
    SpriteRenderer& paper = AddSprite(parent, "Sign", Art("shops/price_tag"), position, SIGN_ORDER);
    paper.size = size;
    WorldText& writing =
        AddWorldText(paper.Object(), "Text", text, {0, 0.02f}, fontSize, palette::PLUM, SIGN_ORDER + 1);
    // The paper's rim is a quarter of a unit wide, and a name keeps clear of it all round, on two lines if need be.
    writing.boxSize = size - Vec2(0.6f, 0.3f);
    // The smallest size follows the requested one: 22 may shrink to 15.4.
    writing.ShrinkToFit(fontSize * 0.7f);
    writing.Object().AddComponent<LocalizedText>();
    return paper.Object();
}

// Call it once per item, since each call adds another trigger, hoverable and sound helper.
void MakeClickable(ShelfItem& item, Vec2 colliderSize) {
    AddTrigger(item.Object(), colliderSize);
    item.Object().AddComponent<CursorHoverable>();
    item.sfxHelper = item.Object().AddComponent<SFXHelper>();
    item.hoverSound = Sound("common/hover");
    item.purchaseSound = Sound("common/purchase");
    item.errorSound = Sound("common/refuse");
}

}  // namespace game::shop
