/*
 * Assembles a vending machine as a tree of objects and links their components to one
 * VendingMachineModel. The spot starts without a make: its body has no picture yet, and the
 * shelves of the three makes are built side by side, inactive. WINDOWS drives whatever differs by
 * make, namely the shelves, the dirt pictures and the sticker sets. AddMachine sets up ownership
 * first, because that creates the body on which the wear overlays and upgrade stickers are hung.
 */
#include "scenes/vending/machines/machine.h"

#include "common/core/extensions/tags_and_layers.h"
#include "common/frontend/localization/localized_text.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "scenes/vending/city_plan.h"
#include "scenes/vending/widgets.h"
#include "vending/logistics/layers.h"
#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/ui/takings_sign.h"

namespace game::vending {
namespace {

/// The shelves behind the glass, as they are drawn for each make.
struct Window {
    MachineType type;
    int columns;
    int rows;
    float centerX;
};

// A make needs a row here to get shelves, dirt pictures and stickers, since those three are built
// by walking this table. The numbers must fit the window in the make's picture: columns, rows, and
// the window's middle relative to the machine's centre.
constexpr Window WINDOWS[] = {
    {MachineType::Blue, 3, 2, -0.7f},
    {MachineType::Purple, 3, 3, -0.7f},
    {MachineType::Orange, 4, 3, 0},
};
// The centre of the top row, measured from the machine's centre. Three rows lie at 2.9, 0.9 and
// -1.1, and with slots 1.8 high a pitch of 2 leaves 0.2 between them.
constexpr float TOP_ROW_Y = 2.9f;
constexpr float ROW_PITCH = 2;

constexpr Vec2 SIGN_TEXT{0, 0.35f};
// Three steps back, because a sign is drawn two steps above its picture: the crate's text lands on
// -11, still behind the post at -10. With a smaller distance the text would no longer be hidden by
// the post.
constexpr int CRATE_ORDER = plan::MACHINE_ORDER - 3;
constexpr Vec2 SIGN_TEXT_BOX{4.2f, 1.7f};
constexpr Vec2 FIRST_STICKER{-2.3f, -4.75f};
constexpr float STICKER_PITCH = 1.15f;
constexpr float STICKER_SCALE = 0.4f;
constexpr float BUYER_SPOTS[] = {-3.2f, -1.2f, 1.4f, 3.4f};
/// Over the crown of every make, where the buyers and the goods leave it in sight.
constexpr Vec2 TAKINGS_PLACE{0, 4.6f};
constexpr Vec2 TAKINGS_SIZE{3.9f, 1.15f};
constexpr Vec2 TAKINGS_COIN{-1.4f, 0.04f};
constexpr float TAKINGS_COIN_SCALE = 0.78f;
constexpr Vec2 TAKINGS_AMOUNT{0.38f, 0};

// The object's origin is the middle of the slot, and goods stand on PlacePoint at its bottom edge,
// 0.9 below. The trigger sits 0.2 lower than the slot but keeps its size, so those of neighbouring
// rows still do not overlap. The ghost has no picture until one is set.
SlotModel& AddSlot(GameObject& layout, std::string name, Vec2 position) {
    GameObject& object = layout.AddChild(std::move(name), {position, 0});
    object.SetLayer(TagsAndLayers::SlotLayer());
    auto& slot = object.AddComponent<SlotModel>();
    slot.boxCollider = AddTrigger(object, plan::SLOT_SIZE, {0, -0.2f});
    slot.placePoint = object.AddChild("PlacePoint", {0, -plan::SLOT_SIZE.y / 2, 0});
    slot.ghostSpriteRenderer = AddSprite(object, "Ghost", nullptr, {}, plan::SLOT_ORDER);
    return slot;
}

MachineSlotContainerData AddLayout(GameObject& machine, const Window& window) {
    // Created inactive, so that the shelves of the three makes can share the same place; a make's
    // shelves have to be activated when it is installed.
    GameObject& object = GameObject::CreateInactive(Format("{0}Slots", window.type), &machine);
    auto& layout = object.AddComponent<MachineSlotContainer>();
    // Centres the row on the window. Four columns span three slot widths between the outer
    // centres, so Orange starts at 0 - 1.35 * 3 / 2 = -2.025.
    const float firstX = window.centerX - plan::SLOT_SIZE.x * static_cast<float>(window.columns - 1) / 2;
    for (int index = 0; index < window.columns * window.rows; ++index) {
        // Slots run from left to right and then down. In Orange, index 5 gives column 1 and row 1,
        // which is Slot6 at (-0.675, 0.9).
        const Vec2 cell(index % window.columns, index / window.columns);
        const Vec2 position = Vec2(firstX, TOP_ROW_Y) + cell * Vec2(plan::SLOT_SIZE.x, -ROW_PITCH);
        layout.slots.emplace_back(AddSlot(object, Format("Slot{0}", index + 1), position));
    }
    return {window.type, layout};
}

SpriteRenderer& AddSigned(GameObject& machine, std::string name, std::string_view art, std::string_view sign,
                          int order = plan::MACHINE_ORDER) {
    SpriteRenderer& picture = AddSprite(machine, std::move(name), Art(art), {}, order);
    // The text keeps the distance between a slot and a machine, two steps above its picture,
    // whatever order the picture has.
    WorldText& text = AddWorldText(picture.Object(), "Sign", std::string(sign), SIGN_TEXT, 40, palette::PLUM,
                                   order + plan::SLOT_ORDER - plan::MACHINE_ORDER);
    text.pixelsPerUnit = plan::PIXELS_PER_UNIT;
    text.boxSize = SIGN_TEXT_BOX;
    // The text starts at 40 and may shrink to 22, which leaves room for translations longer than
    // the English sign.
    text.ShrinkToFit(22);
    text.Object().AddComponent<LocalizedText>();
    return picture;
}

MachineOwnershipModel& AddOwnership(GameObject& machine) {
    auto& ownership = machine.AddComponent<MachineOwnershipModel>();
    ownership.spriteRenderer = AddSprite(machine, "Body", nullptr, {}, plan::MACHINE_ORDER);
    ownership.lockedVisual = AddSigned(machine, "ForSale", "vending/machines/vacant", "For Rent");
    // A spot for rent shows its machine's crate behind the post, which covers the crate's own sign.
    ownership.boxSpriteRenderer =
        AddSigned(machine, "Crate", "vending/machines/crate", "Click to install", CRATE_ORDER);
    for (const Window& window : WINDOWS) ownership.slotContainerData.push_back(AddLayout(machine, window));
    return ownership;
}

// The overlay is a child of the body and takes its position from there. It starts switched off, so
// whoever holds it must activate it to make it visible.
SpriteRenderer& AddHidden(GameObject& body, std::string name, SpritePtr sprite, int order, Vec2 position = {}) {
    SpriteRenderer& overlay = AddSprite(body, std::move(name), std::move(sprite), position, order);
    overlay.Object().SetActive(false);
    return overlay;
}

DirtSpriteLibrary DirtSprites() {
    DirtSpriteLibrary library;
    for (const Window& window : WINDOWS) {
        const std::string art = ArtName("machines", window.type);
        // The first of the three pictures is left null; the dusty and dirty ones are found by
        // adding a suffix to the make's art name.
        library.dirtSets.push_back({window.type, nullptr, Art(art + "_dusty"), Art(art + "_dirty")});
    }
    return library;
}

/// On an object of their own, so that the result of a chore does not count as the installation's.
MachineConditionModel& AddConditions(GameObject& machine, GameObject& body, const ConditionSettings& settings) {
    GameObject& object = machine.AddChild("Conditions");
    auto& dirt = object.AddComponent<MachineCleanliness>();
    dirt.cleanlinessSetting = settings.cleanliness;
    dirt.dirtOverlay = AddHidden(body, "Dirt", nullptr, plan::MACHINE_WEAR_ORDER);
    dirt.dirtSpriteLibrary = DirtSprites();

    auto& graffiti = object.AddComponent<MachineGraffiti>();
    graffiti.graffitiSetting = settings.graffiti;
    graffiti.graffitiOverlay = AddHidden(body, "Graffiti", nullptr, plan::MACHINE_WEAR_ORDER);

    auto& wear = object.AddComponent<MachineDurability>();
    wear.durabilitySettings = settings.durability;
    // One step above dirt and graffiti, so that neither covers the damage, and still behind the
    // buyers at -1.
    wear.brokenVisual =
        AddHidden(body, "Broken", Art("vending/machines/broken"), plan::MACHINE_WEAR_ORDER + 1).Object();

    auto& model = object.AddComponent<MachineConditionModel>();
    model.conditions = {dirt, wear, graffiti};
    return model;
}

/// Each upgrade puts its sticker on the plinth.
MachineUpgradeModel& AddUpgrades(GameObject& machine, GameObject& body) {
    std::vector<MachineUpgradeData> stickers;
    for (const MachineUpgradeType type : EnumValues<MachineUpgradeType>()) {
        if (type == MachineUpgradeType::None) continue;
        // Counting the stickers placed so far, and not the enum's values, keeps the skipped None
        // from leaving a gap: the first sticker is at -2.3, the second at -1.15, the third at 0.
        const Vec2 position = FIRST_STICKER + Vec2(STICKER_PITCH * static_cast<float>(stickers.size()), 0);
        const SpritePtr icon = Art(ArtName("upgrades", type));
        GameObject& sticker = AddHidden(body, std::string(EnumName(type)), icon, plan::SLOT_ORDER, position).Object();
        sticker.SetLocalScale(STICKER_SCALE);
        stickers.push_back({type, sticker});
    }
    auto& visuals = machine.AddComponent<MachineUpgradeDataContainer>();
    // The makes share one set of sticker objects, so a change of make needs no new ones.
    for (const Window& window : WINDOWS) visuals.container.push_back({window.type, stickers});
    auto& upgrades = machine.AddComponent<MachineUpgradeModel>();
    upgrades.upgradeDataContainer = visuals;
    return upgrades;
}

void AddTakingsSign(VendingMachineModel& machine) {
    auto& takings = machine.Object().AddComponent<TakingsSign>();
    takings.machine = machine;
    SpriteRenderer& pill =
        AddSprite(machine.Object(), "Takings", Art("ui/panel_pill"), TAKINGS_PLACE, plan::TAKINGS_ORDER);
    pill.size = TAKINGS_SIZE;
    takings.sign = pill.Object();
    AddSprite(pill.Object(), "Coin", kit::Icon("dollar"), TAKINGS_COIN, plan::TAKINGS_ORDER + 1)
        .Object()
        .SetLocalScale(TAKINGS_COIN_SCALE);
    takings.amountText =
        AddWorldText(pill.Object(), "Amount", "", TAKINGS_AMOUNT, 36, palette::PLUM, plan::TAKINGS_ORDER + 1);
    takings.amountText->pixelsPerUnit = plan::PIXELS_PER_UNIT;
}

}  // namespace

VendingMachineModel& AddMachine(GameObject& district, const std::string& guid, float x, const ConditionSettings& wear) {
    // The object's origin is the machine's centre, because its pictures have their pivot there:
    // -4.6 + 11 / 2 = 0.9.
    const float centerY = plan::MACHINE_FOOT_Y + plan::MACHINE_SIZE.y / 2;
    GameObject& object = district.AddChild(guid, {x, centerY, 0});
    object.SetLayer(layers::Machine());
    AddTrigger(object, plan::MACHINE_SIZE);

    auto& machine = object.AddComponent<VendingMachineModel>();
    machine.Guid = guid;
    machine.ownershipModel = AddOwnership(object);
    // The body exists only after AddOwnership, and both calls below hang their pictures on it.
    GameObject& body = machine.ownershipModel->spriteRenderer->Object();
    machine.conditionModel = AddConditions(object, body, wear);
    machine.upgradeModel = AddUpgrades(object, body);
    machine.storageModel = object.AddComponent<MachineStorageModel>();
    AddTakingsSign(machine);
    for (const float spot : BUYER_SPOTS) {
        // Taking off the machine's own height turns the district's y into a local one: -5.7 - 0.9
        // = -6.6, which puts the buyers' feet back at -5.7 in the street.
        machine.buyerEntryPoint.emplace_back(object.AddChild("BuyerSpot", {spot, plan::BUYER_Y - centerY, 0}));
    }
    return machine;
}

}  // namespace game::vending
