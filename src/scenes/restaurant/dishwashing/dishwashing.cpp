#include "scenes/restaurant/dishwashing/dishwashing.h"

#include "restaurant/dishwashing/tables/table_cloth.h"
#include "restaurant/dishwashing/tables/table_dirt.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "scenes/restaurant/day/season_art.h"
#include "scenes/restaurant/dishwashing/fittings.h"
#include "scenes/restaurant/floor_plan.h"

namespace game {
namespace {

using namespace dish_room;

const std::array PLACE_MATS{Vec3(-8, 1.95f, 0), Vec3(0, 1.95f, 0), Vec3(8, 1.95f, 0)};
const Vec2 STAINED_AREA{3, 0.45f};
const Vec2 TABLE_CLOTH{-0.5f, -5.95f};
/// Fallen by the dirty stacks.
const std::array FALLEN_FLOWERS{FallenFlower({-12.59f, 2.81f}, 1.5f, 10), FallenFlower({-11.85f, 2.34f}, 1.15f, -30)};
/// Smaller than its picture, so that a short rub leaves the stain and meets it again.
const Vec2 STAIN_CORE{0.4f, 0.2f};

GameObject& MakeStain() {
    GameObject& root = GameObject::CreateInactive("TableDirt");
    root.AddComponent<SpriteRenderer>();
    AddTrigger(root, STAIN_CORE);
    root.AddComponent<TableDirt>().stageSprites = {Picture("stain_1"), Picture("stain_2"), Picture("stain_3")};
    return root;
}

void AddDirtZone(GameObject& tables, int seat) {
    auto& zone = tables.AddChild(Format("Dirt Zone {0}", seat), PLACE_MATS[seat]).AddComponent<TableDirtZone>();
    zone.seatIndex = seat;
    zone.dirtTemplate = MakeStain;
    zone.dirtScale =
        1;  // Our stains are drawn at the size they are shown, and turned gently to keep their light above.
    zone.randomRotation = true;
    zone.rotationRange = 10;
    zone.spawnAreaSize = STAINED_AREA;
    zone.dirtSpawnSound = Sound("common/squish");
}

void AddTableCloth(GameObject& tables) {
    auto& cloth = AddFitting<TableCloth>(tables, "TableCloth", "table_cloth", TABLE_CLOTH, props::HANDHELD);
    cloth.GetComponent<BoxCollider>()->size = {1.8f, 1.3f};
    // Well in front of the camera, which stands at depth -10, and held close under the pointer.
    cloth.dragZPosition = -5;
    cloth.dragYOffset = 0.2f;
    cloth.idleSprite = Picture("table_cloth");
    cloth.dragSprite = Picture("table_cloth_held");
    cloth.pickupSound = Sound("common/pick_up");
    cloth.dropSound = Sound("common/put_down");
    cloth.wipeSound = Sound("common/wipe");
}

}  // namespace

void BuildDishwashing() {
    GameObject& room = GameObject::Create("Dish Area", nullptr, {floor_plan::DISH, 0});
    AddSprite(room, "Backdrop", Picture("backdrop"), {}, BACKDROP);
    for (const FallenFlower& flower : FALLEN_FLOWERS) AddFallenFlower(room, flower, BACKDROP + 1);
    AddWashLine(room);
    AddSupplies(room);
    AddDryingView(room);
}

void BuildTableCleaning() {
    GameObject& tables = GameObject::Create("Table Cleaning");
    for (int seat = 0; seat < Count(PLACE_MATS); ++seat) AddDirtZone(tables, seat);
    AddTableCloth(tables);
}

}  // namespace game
