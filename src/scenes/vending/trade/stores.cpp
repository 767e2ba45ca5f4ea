/*
 * Furnishes the market and the warehouse with scenery, a sign and a rack, and sets up the factory
 * that makes boxes for both. Furnish does the same work for either district and differs only in
 * the storage component it adds. Each district must already have its boxParent, so the districts
 * are built before this runs. The rack is a trigger area with solid shelves, on which boxes with
 * physics bodies come to rest.
 */
#include "scenes/vending/trade/stores.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "scenes/common/ui_kit.h"
#include "scenes/vending/city_plan.h"
#include "vending/core/districts/area_model.h"
#include "vending/logistics/box_save_controller.h"
#include "vending/logistics/layers.h"
#include "vending/logistics/storage.h"
#include "vending/logistics/storage_area.h"
#include "vending/logistics/warehouse_box.h"
#include "vending/ui/tooltips/item_tooltips.h"

namespace game::vending {

namespace {

/// Five rows of eight places, clear of the truck on the left and of the buttons below.
constexpr Vec2 RACK_POSITION{5.4f, -0.6f};
// AddRack makes one solid shelf for each row, while the shelves that are seen come from a picture,
// so the two have to agree.
constexpr int RACK_ROWS = 5;
constexpr float SHELF_THICKNESS = 0.2f;
// One step in front of the scenery. The shelf picture goes one further, in front of the back of
// the rack.
constexpr int RACK_ORDER = plan::BACKDROP_ORDER + 1;
constexpr Vec2 SIGN_POSITION{3.6f, 6.5f};
constexpr Vec2 SIGN_SIZE{900, 140};

// Makes an empty, inactive box. The icons have no picture and the count no text yet, and the
// component holds references to the parts that change with the contents.
GameObject& MakeBox() {
    GameObject& root = GameObject::CreateInactive("Box");
    root.SetLayer(layers::Box());
    auto& box = root.AddComponent<WarehouseBoxDraggable>();
    box.rb2D = root.AddComponent<Body>();
    box.rb2D->freezeRotation = true;  // Labels stay upright, and loads stack.
    box.col2D = root.AddComponent<BoxCollider>(Vec2(1));
    box.tooltipProvider = root.AddComponent<WarehouseBoxTooltipProvider>();
    // All that is drawn hangs under this one child, apart from the root with its body and
    // collider.
    box.visual = root.AddChild("Visual");
    box.boxBGSpriteRenderer = AddSprite(*box.visual, "Cardboard", Art("vending/stores/box"));
    box.itemIconSpriteRenderer = AddSprite(*box.visual, "Goods", nullptr);
    box.warningIcon = AddSprite(*box.visual, "Warning", nullptr);
    box.countText = AddWorldText(*box.visual, "Count", "", {}, 32, palette::PAPER);
    box.countText->outline = {palette::PLUM, 0.16f};
    // Nearer the middle than the corner, so that "5/5" at this size stays on the narrowest and lowest box.
    box.countTextOffset = {6, -5};
    return root;
}

StorageArea& AddRack(GameObject& store, const std::string& art) {
    const SpriteRenderer& back = AddSprite(store, "Rack", Art(art + "_rack"), RACK_POSITION, RACK_ORDER);
    GameObject& object = back.Object();
    AddSprite(object, "Shelves", Art(art + "_shelves"), {}, RACK_ORDER + 1);
    AddTrigger(object);
    auto& rack = object.AddComponent<StorageArea>();

    const Rect bounds = back.LocalBounds();
    for (int row = 0; row < RACK_ROWS; ++row) {
        // Gives the surface the boxes stand on, counted from the lower edge of the rack. Row 0
        // lies on that edge, and each further row is one box height and one gap higher. The
        // collider's centre is half a thickness, 0.1, below the surface, so the thickness takes
        // nothing from the room above it.
        const float top = bounds.min.y + static_cast<float>(row) * (rack.boxSize.y + rack.spacing);
        // The shelf is a child of the rack, so its place is measured from the rack's origin, as
        // the local bounds are.
        object.AddChild("Shelf", {0, top - SHELF_THICKNESS / 2, 0})
            .AddComponent<BoxCollider>(Vec2(bounds.Width(), SHELF_THICKNESS));
    }
    return rack;
}

void AddSign(GameObject& store, const std::string& title, const std::string& hint) {
    const Canvas& canvas = kit::AddWorldCanvas(store, "Sign", SIGN_POSITION, SIGN_SIZE, RACK_ORDER);
    Image& board = kit::AddPanel(canvas, "Board", kit::Stretch());
    // The board is only for reading, so it must not catch the pointer in front of the street.
    board.raycastTarget = false;
    kit::AddLabel(board, "Title", title, kit::TopBand(56, 16), {.size = 42});
    kit::AddLabel(board, "Hint", hint, kit::BottomBand(40, 26), {.size = 24, .color = palette::MUTED});
}

template <class Storage>
void Furnish(const AreaModel& store, const std::string& title, const std::string& hint) {
    // The title also names the pictures: "Market" gives "vending/stores/market", and AddRack adds
    // "_rack" and "_shelves" to it. A new title therefore needs pictures of that name.
    const std::string art = "vending/stores/" + ToLower(title);
    AddSprite(store.Object(), "Scenery", Art(art), {}, plan::BACKDROP_ORDER);
    AddSign(store.Object(), title, hint);
    auto& storage = store.Object().AddComponent<Storage>();
    // The storage takes a list of areas, and each store has a single rack.
    storage.areas = {AddRack(store.Object(), art)};
    storage.boxParent = store.boxParent;
}

}  // namespace

void BuildStores(const City& city) {
    city.AddSaveTable<BoxSaveController>();
    auto& factory = city.AddController<BoxFactory>("BoxFactory");
    factory.boxPrefab = MakeBox;
    // The factory's default parent is the warehouse's, whichever store is built first.
    factory.defaultParent = city.District(AreaType::Warehouse).boxParent;

    Furnish<MarketStorageController>(city.District(AreaType::Market), "Market",
                                     "Buy goods, then drag the boxes into your truck.");
    Furnish<WarehouseController>(city.District(AreaType::Warehouse), "Warehouse",
                                 "Boxes left lying about are brought here overnight.");
}

}  // namespace game::vending
