#include "common/core/ledger/yen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "restaurant/day/shops/tool_shop_item.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "scenes/common/palette.h"
#include "scenes/restaurant/floor_plan.h"
#include "scenes/restaurant/shops/shop_room.h"
#include "scenes/restaurant/shops/shops.h"

namespace game {
namespace {

/// `x` is the middle of its cloth on the bench, in pixels of the backdrop.
void AddTool(GameObject& room, std::string_view toolID, const char* art, float x) {
    const ToolData& tool = *Catalogue::Shipped().FindTool(toolID);
    GameObject& goods =
        AddSprite(room, tool.toolName + " Shelf", Art(art), shop::At(x, 650), shop::GOODS_ORDER).Object();
    goods.SetLocalScale(0.88f);
    auto& item = goods.AddComponent<ToolShopItem>();
    item.toolData = &tool;
    item.hoverScale = 1.05f;    // The tools are the largest goods, and grow less.
    item.tooltipBeside = true;  // Their long cards hang down from the bench's height.
    shop::MakeClickable(item);
    shop::AddSign(room, tool.toolName, shop::At(x, 822), {4.4f, 1.05f}, 32);

    // The price hangs on the lock, and goes with it.
    item.lockIconRenderer = AddSprite(room, "Lock", Art("shops/lock"), shop::At(x - 72, 496), shop::SIGN_ORDER);
    AddWorldText(item.lockIconRenderer->Object(), "Price", FormatYen(tool.unlockCost), {1.5f, -0.1f}, 36,
                 palette::PAPER, shop::SIGN_ORDER)
        .outline.color = palette::PLUM;
}

}  // namespace

void BuildToolShop() {
    GameObject& room = GameObject::Create("ToolShopRoom", nullptr, {floor_plan::TOOL_SHOP, 0});
    AddSprite(room, "Backdrop", Art("shops/tool_shop_backdrop"), {}, shop::BACKDROP_ORDER);
    AddSprite(room, "Counter", Art("shops/tool_counter"), shop::At(1640, 690), shop::COUNTER_ORDER);
    shop::AddKeeper(room, "shops/toolsmith", shop::At(1640, 694));
    AddTool(room, "grill", "stations/grill_icon", 430);
    AddTool(room, "fryingpan", "stations/pan_icon", 970);
}

}  // namespace game
