/*
 * Furnishes the dish room with its two water tanks and its soap, once, while the scene is built.
 * Both tanks hang under one WaterTankManager: AddTank builds a tank's picture, window and refill
 * button and subscribes the manager to the button, then hands back the gauge, which AddWaterTanks
 * stores in the manager's cold or hot fields. The soap bottle and its refill are separate fittings
 * of the room, and nothing here links the two.
 */
#include "restaurant/dishwashing/supplies/soap_controller.h"
#include "restaurant/dishwashing/supplies/soap_refill_item.h"
#include "restaurant/dishwashing/supplies/water_tank_manager.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/dishwashing/fittings.h"

namespace game::dish_room {
namespace {

// From the middle of the view. Each tank's spout ends over its basin.
const Vec2 COLD_TANK{-6.52f, 1.55f};
const Vec2 HOT_TANK{5.19f, 1.55f};
const Vec2 SOAP_BOTTLE{-9.25f, -5.9f};
const Vec2 SOAP_REFILL{-10.9f, -6.25f};

const Vec2 TANK_SIZE{400, 250};
// On a face 400 wide the window covers -168 to 36 from the middle and the button 48 to 176, so 12
// units part them.
const kit::Place TANK_WINDOW = kit::Center({204, 92}, {-66, 38});
const kit::Place TANK_BUTTON = kit::Center({128, 66}, {112, 30});

struct TankGauge {
    Image& water;
    Label& reading;
};

// The refill is a pointer to a member of the manager, so one function serves both tanks; swapped
// pointers would still compile and fill the wrong tank.
TankGauge AddTank(WaterTankManager& tanks, const std::string& name, const std::string& picture, Vec2 position,
                  void (WaterTankManager::*refill)()) {
    GameObject& tank = AddSprite(tanks.Object(), name, Picture(picture), position, STANDING).Object();
    Canvas& face = kit::AddWorldCanvas(tank, "Face", {}, TANK_SIZE, LETTERING);
    Image& water = kit::AddImage(face, "Water", Picture("tank_water"), TANK_WINDOW);
    water.fillMethod = Image::FillMethod::FromBottom;

    auto& sounds = tank.AddComponent<SFXHelper>();
    Button& button = kit::AddButton(face, name + "Refill", "Refill", TANK_BUTTON, kit::ButtonStyle::Secondary);
    button.OnClick.Subscribe(&tanks, refill);
    // Bound to the click and not to the refill's outcome, so the sound does not tell whether any
    // water was added.
    button.OnClick.Subscribe(&sounds, [&sounds] { sounds.Play(Sound("dishwashing/tank_fill")); });
    return {water, kit::AddValue(face, "Reading", "", TANK_WINDOW, {.size = 24})};
}

void AddWaterTanks(GameObject& room) {
    auto& tanks = room.AddChild("WaterTankManager").AddComponent<WaterTankManager>();
    tanks.normalColor = Color::Hex(0x9EDBF5);
    tanks.warningColor = palette::GOLD;
    tanks.criticalColor = palette::RED;

    const TankGauge cold = AddTank(tanks, "ColdTank", "cold_tank", COLD_TANK, &WaterTankManager::RefillColdWaterTank);
    tanks.coldWaterFillBar = cold.water;
    tanks.coldWaterText = cold.reading;
    const TankGauge hot = AddTank(tanks, "HotTank", "hot_tank", HOT_TANK, &WaterTankManager::RefillHotWaterTank);
    tanks.hotWaterFillBar = hot.water;
    tanks.hotWaterText = hot.reading;
}

void AddSoap(GameObject& room) {
    auto& bottle = AddFitting<SoapController>(room, "SoapBottle", "soap_bottle", SOAP_BOTTLE, STANDING);
    // The lookup is dereferenced at once, so the component must already be on the bottle when
    // AddFitting returns.
    bottle.GetComponent<CursorHoverable>()->isActive = false;
    bottle.liquidMaskSprite = Picture("soap_mask");
    bottle.liquidColor = bottle.barFillColor = Color::Hex(0xF28BB0);
    // The liquid column and the bar fit the bottle's picture.
    bottle.liquidBottomY = -1.37f;
    // From -1.37 a full column reaches 0.33 above the bottle's middle.
    bottle.liquidHeight = 1.7f;
    bottle.barOffset = {0, -1.75f, -0.1f};
    bottle.barSize = {1.5f, 0.26f};
    bottle.barPadding = 0.05f;
    bottle.barBgColor = palette::PAPER;
    bottle.barBorderColor = palette::PLUM;

    auto& refill = AddFitting<SoapRefillItem>(room, "SoapRefill", "soap_refill", SOAP_REFILL, STANDING);
    refill.outlineSprite = Picture("soap_refill_lit");
    refill.fullTint = {0.9f, 0.9f, 0.9f, 1};
    refill.purchaseSound = Sound("common/purchase");
    refill.errorSound = Sound("common/refuse");
}

}  // namespace

void AddSupplies(GameObject& room) {
    AddWaterTanks(room);
    AddSoap(room);
}

}  // namespace game::dish_room
