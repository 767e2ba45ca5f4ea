/*
 * Furnishes the grocery room and puts one clickable item on a shelf for each purchasable
 * ingredient and each tea herb in the catalogue. StockShelves picks and orders the records,
 * Shelving turns a running index into a position, and AddGoods builds the tray, goods, sign and
 * badge there. Ingredients and herbs have separate shelves with separate counts, and running out
 * of places on either stops the build with a StartupError. BuildGrocery adds the shop's manager to
 * the room last, when the goods already stand in it.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/startup_error.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "restaurant/day/seasons/seasonal_picture.h"
#include "restaurant/day/shops/grocery_herb.h"
#include "restaurant/day/shops/grocery_ingredient.h"
#include "restaurant/day/shops/grocery_shop_manager.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "scenes/common/palette.h"
#include "scenes/restaurant/floor_plan.h"
#include "scenes/restaurant/shops/shop_room.h"
#include "scenes/restaurant/shops/shops.h"

namespace game {
namespace {

/// Shelves of the backdrop, in its pixels. They fill in reading order.
struct Shelving {
    Vec2 firstPlace;  ///< The front edge of the top shelf, under the first item.
    Vec2 spacing;
    int columns;
    int rows;

    // Counts along a row first, then down. On the ingredient shelves index 10 is column 2 of row
    // 1, which gives pixel (180 + 2 * 160, 408 + 1 * 260) = (500, 668), and shop::At turns that
    // into room units.
    Vec2 Place(int index, const std::string& goods) const {
        // Indices start at 0, so with 8 columns and 3 rows index 23 is the last to fit and 24
        // throws. A longer catalogue needs more columns or rows below, and a backdrop that shows
        // them.
        if (index >= columns * rows) throw StartupError("The grocery has no shelf left for " + goods);
        // Both operands are integers, so the division drops the remainder and yields whole rows.
        const Vec2 pixel = firstPlace + Vec2(index % columns, index / columns) * spacing;
        return shop::At(pixel.x, pixel.y);
    }
};

const Shelving INGREDIENT_SHELVES{{180, 408}, {160, 260}, 8, 3};
const Shelving HERB_CASE{{1568, 684}, {204, 198}, 2, 2};

// The frame, its background and then the lock and count take rising draw orders, 2, 3 and 4, so
// each layer covers the one before.
void AddBadge(GroceryItem& item, GameObject& place, Vec2 position) {
    constexpr int ORDER = shop::SIGN_ORDER;
    GameObject& badge = AddSprite(place, "Badge", Art("shops/badge_frame"), position, ORDER).Object();
    item.badge = badge;
    item.badgeBgImage = AddSprite(badge, "Background", Art("shops/badge"), {}, ORDER + 1);
    item.badgeLockIcon = AddSprite(badge, "Lock", Art("shops/badge_lock"), {}, ORDER + 2);
    item.badgeCountText = AddWorldText(badge, "Count", "", {}, 26, colors::BLACK, ORDER + 2);
}

/// The tray stays when the goods are out of season; sign and badge do not swell with them.
template <class Item>
Item& AddGoods(GameObject& room, const std::string& name, SpritePtr picture, Vec2 position, float badgeHeight) {
    // The place is the unscaled parent of everything here. The item component sits on the goods
    // alone, so it reaches its sign and badge, which are siblings, through the references stored
    // below.
    GameObject& place = room.AddChild(name + " Place", {position, 0});
    AddSprite(place, "Tray", Art("shops/tray"), {0, 0.2f}, shop::ON_COUNTER_ORDER);

    GameObject& goods = AddSprite(place, name + " Shelf", std::move(picture), {0, 0.98f}, shop::GOODS_ORDER).Object();
    goods.SetLocalScale(1.15f);
    auto& item = goods.AddComponent<Item>();
    shop::MakeClickable(item, {1.9f, 1.9f});
    item.restockSound = Sound("day/restock");
    item.greyedOutTint = {0.25f, 0.14f, 0.12f, 0.55f};
    // The name, and under it what a press costs.
    GameObject& sign = shop::AddSign(place, name, {0, -0.67f}, {2.3f, 1.45f}, 22);
    // AddSign names its writing "Text". Renaming it there would leave this lookup without a result
    // to dereference.
    WorldText& title = *sign.FindChild("Text")->GetComponent<WorldText>();
    // AddSign fills the paper with one text box, 1.7 by 1.15 for this sign. Here the title shrinks
    // to 0.75 high and moves up, spanning -0.165 to 0.585, so that the price, from -0.58 to -0.18,
    // fits below it.
    title.Object().SetLocalPosition({0, 0.21f, 0});
    title.boxSize.y = 0.75f;
    WorldText& price = AddWorldText(sign, "Price", "", {0, -0.38f}, 22, palette::GOOD, shop::SIGN_ORDER + 1);
    price.boxSize = {title.boxSize.x, 0.4f};
    price.ShrinkToFit(15);
    item.sign = sign;
    item.priceText = price;
    item.affordablePriceColor = palette::GOOD;
    item.unaffordablePriceColor = palette::BAD;
    AddBadge(item, place, {0.66f, badgeHeight});
    return item;
}

void StockShelves(GameObject& room) {
    auto ingredients = Filter(Catalogue::Shipped().Ingredients(), std::mem_fn(&IngredientData::canBePurchased));
    // Goods needed earliest come first on the shelves. The sort is stable, so ingredients with the
    // same requiredDay keep their catalogue order.
    std::ranges::stable_sort(ingredients, {}, &IngredientData::requiredDay);
    for (int index = 0; const IngredientData* ingredient : ingredients) {
        const std::string& name = ingredient->ingredientName;
        AddGoods<GroceryIngredient>(room, name, ingredient->ingredientSprite, INGREDIENT_SHELVES.Place(index++, name),
                                    1.8f)
            .ingredientData = ingredient;
    }
    // Herbs are not filtered or sorted, so each one in the catalogue takes a place, and a fifth
    // would throw. Their badges hang lower than the ingredients', 1.45 against 1.8, as their rows
    // are only 198 pixels apart instead of 260.
    for (int index = 0; const TeaHerbData* herb : Catalogue::Shipped().Herbs()) {
        AddGoods<GroceryHerb>(room, herb->herbName, herb->herbSprite, HERB_CASE.Place(index++, herb->herbName), 1.45f)
            .herbData = herb;
    }
}

}  // namespace

void BuildGrocery() {
    GameObject& room = GameObject::Create("GroceryShop", nullptr, {floor_plan::GROCERY, 0});
    AddSprite(room, "Backdrop", Art("shops/grocery_backdrop"), {}, shop::BACKDROP_ORDER);
    const auto view = [](const char* season) { return Art(Format("shops/grocery_window_{0}", season)); };
    // One step above the backdrop and one below the shopkeeper, who is drawn in front of the
    // window.
    GameObject& window =
        AddSprite(room, "Window", view("spring"), shop::At(1665, 315), shop::BACKDROP_ORDER + 1).Object();
    window.AddComponent<SeasonalPicture>().pictures = {
        {view("spring"), view("summer"), view("autumn"), view("winter")}};
    AddSprite(room, "Counter", Art("shops/grocery_counter"), shop::At(1670, 470), shop::COUNTER_ORDER);
    AddSprite(room, "Abacus", Art("shops/abacus"), shop::At(1498, 496), shop::ON_COUNTER_ORDER);
    // The counter's draw order lies between the keeper's body and paws, which puts the body behind
    // it and the paws on top.
    shop::AddKeeper(room, "shops/grocer", shop::At(1675, 474));
    StockShelves(room);

    auto& till = room.AddComponent<GroceryShopManager>();
    till.audioSource = room.AddComponent<AudioSource>();
    till.purchaseSuccessSound = Sound("common/sparkle");
}

}  // namespace game
