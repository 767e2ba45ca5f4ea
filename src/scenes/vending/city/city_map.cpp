/*
 * Builds the city map and the dialogue that sells access to a district. BuildCityMap puts a
 * clickable landmark on the map for each entry of the table, adds two arrows and hands them to the
 * MapPanel, which the MapController then gets. A click on a landmark goes straight to the
 * AreaController. The unlock offer has a controller of its own, and its two buttons report to that
 * and not to the panel.
 */
#include "scenes/vending/city/city_map.h"

#include "common/core/pointer/text_panel_view_controller.h"
#include "common/frontend/audio/button_sfx.h"
#include "scenes/vending/widgets.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/area_unlock_controller.h"
#include "vending/core/screens/map_controller.h"
#include "vending/core/screens/map_panel.h"
#include "vending/logistics/area_arrow_indicator.h"
#include "vending/ui/district_panels.h"
#include "vending/ui/tooltips/city_tooltips.h"

namespace game::vending {
namespace {

struct Landmark {
    AreaType type;
    Vec2 position;  ///< From the middle of the screen.
};

// A district without an entry here gets no button on the map.
constexpr Landmark LANDMARKS[] = {
    {AreaType::TempleGrounds, {-690, 260}}, {AreaType::UniversityWard, {-250, 280}},
    {AreaType::OtakuAlley, {210, 280}},     {AreaType::YakuzaRow, {660, 250}},
    {AreaType::KomorebiHomes, {-660, -40}}, {AreaType::SalarymanCentral, {-210, -30}},
    {AreaType::Metro, {240, -30}},          {AreaType::RamenStreet, {680, -50}},
    {AreaType::House, {-700, -350}},        {AreaType::Market, {-270, -345}},
    {AreaType::Warehouse, {170, -345}},     {AreaType::HarborMarket, {610, -355}},
};
// Centres in the table lie at least 430 apart across and 300 down, so landmarks of this size don't
// overlap. Keep to that when moving one.
constexpr Vec2 LANDMARK_SIZE{300, 240};
constexpr float ARROW_BOUNCE = 26;
constexpr Vec2 NOTE_SIZE{200, 52};
constexpr float NOTE_DISTANCE = 40;  ///< From the arrow's middle to the note's left end; the arrow is turned a quarter.
// Undoes the arrow's quarter turn: -90 and 90 leave the note level. The same turn carries the
// note's offset of (0, 40) to (40, 0), which is right of the arrow's middle.
constexpr float UPRIGHT = 90;

// The AreaController must be there and have data for the type before this runs, because that data
// decides the tooltip. The click looks the controller up again when it happens.
MapAreaButtonModel& AddLandmark(const MapPanel& map, const Landmark& landmark) {
    const AreaType type = landmark.type;
    GameObject& object =
        kit::AddRect(map, Format("To{0}", type), kit::Center(LANDMARK_SIZE, landmark.position)).Object();
    Image& picture = kit::AddIcon(object, "Picture", Art(ArtName("map", type)), kit::Top({280, 200}));
    Image& plate = kit::AddPanel(object, "Plate", kit::Bottom({310, 62}, {0, -6}), kit::PanelStyle::Pill);
    kit::AddLabel(plate, "Name", ToSpacedString(type), kit::Inset(18, 18, 4, 10), {.size = 26});

    auto& button = object.AddComponent<Button>();
    button.targetGraphic = picture;
    button.OnClick.Subscribe([type] { AreaController::Instance()->ChangeArea(type); });
    object.AddComponent<ButtonSFX>();
    const bool isStreet =
        AreaController::Instance()->GetDataByType(type)->areaBehaviourType == AreaBehaviorType::VendingMachine;
    if (isStreet) {
        AddTooltip<AreaTooltipProvider>(object).areaType = type;
    } else {
        AddTooltip<AreaNameTooltipProvider>(object).areaType = type;
    }

    auto& model = object.AddComponent<MapAreaButtonModel>();
    model.areaType = type;
    // A point without size, 14 above the landmark's top edge.
    model.arrowAnchor = kit::AddRect(object, "ArrowAnchor", kit::Top({}, {0, 14}));
    model.lockBadge =
        kit::AddIcon(object, "Lock", Art("vending/map/lock"), kit::BottomRight({64, 64}, {10, 46})).Object();
    return model;
}

AreaArrowIndicator& AddArrow(const MapPanel& map) {
    GameObject& object = kit::AddIcon(map, "Arrow", Art("vending/map/arrow"), kit::Center({96, 96})).Object();
    // Hidden until something shows it, as a new map has nothing to point at yet.
    object.SetActive(false);
    // Upright beside the arrow, which is turned to point down: what the arrow asks for.
    // Its left end, the pivot it turns about, lies beside the arrow's middle.
    const kit::Place place{anchor::CENTER, anchor::CENTER, anchor::LEFT, {0, NOTE_DISTANCE}, NOTE_SIZE};
    Image& note = kit::AddPanel(object, "Note", place, kit::PanelStyle::Pill);
    note.raycastTarget = false;
    note.Object().SetLocalRotation(UPRIGHT);
    auto& fit = note.Object().AddComponent<TextPanelViewController>();
    fit.text = kit::AddLabel(note, "Text", "Pick one for free", kit::Inset(0, 0, 4, 10), {.size = 24});
    fit.text->SetWrap(false);
    fit.image = note;
    fit.padding = 40;  // The pill picture's round ends.
    auto& arrow = object.AddComponent<AreaArrowIndicator>();
    arrow.moveDistance = ARROW_BOUNCE;
    return arrow;
}

// Goes on the dialogue canvas, whose order of 30 is above the map's 20, so the offer covers the
// map. Name and cost are left empty here, to be filled in for the district in question.
void BuildUnlockOffer(const City& city) {
    auto& panel = AddScreen<AreaUnlockPanel>(city.dialogueCanvas, "AreaUnlockPanel");
    const Dialogue dialogue = AddDialogue(panel, "Street Permit", "Unlock", {720, 480});
    panel.areaNameText = kit::AddValue(dialogue.sheet, "Name", "", kit::TopBand(56, 112), kit::HEADING);
    Image& well = kit::AddPanel(dialogue.sheet, "Price", kit::Top({420, 120}, {0, -190}), kit::PanelStyle::Well);
    panel.costText = kit::AddValue(well, "Cost", "", kit::Stretch(10), kit::TITLE);
    panel.moneyColorIndicator = AddPriceColor(*panel.costText);

    auto& controller = city.AddController<AreaUnlockController>("AreaUnlockController");
    controller.areaUnlockPanel = panel;
    dialogue.confirm.OnClick.Subscribe(&controller, &AreaUnlockController::OnUnlockArea);
    dialogue.close.OnClick.Subscribe(&controller, &AreaUnlockController::OnClose);
}

}  // namespace

void BuildCityMap(const City& city) {
    auto& map = AddScreen<MapPanel>(kit::AddCanvas("MapCanvas", canvas_order::MAP), "Map");
    // Catches the pointer between the landmarks, so that such clicks don't reach the street's
    // buttons on the canvas below.
    kit::AddImage(map, "City", Art("vending/map/city"), kit::Stretch()).raycastTarget = true;
    for (const Landmark& landmark : LANDMARKS) map.mapButtons.emplace_back(AddLandmark(map, landmark));
    map.arrow1 = AddArrow(map);
    map.arrow2 = AddArrow(map);
    city.AddController<MapController>("MapController").mapPanel = map;
    BuildUnlockOffer(city);
}

}  // namespace game::vending
