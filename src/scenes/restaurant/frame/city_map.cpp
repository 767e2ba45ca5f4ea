/*
 * Builds the city map as a place of its own beside the restaurant: its root is on the layer "Map",
 * which the map camera draws and the main camera leaves out. BuildCityMap makes the panel and its
 * camera first, since AddCity gives that camera to the world canvas and AddPanning hands it to the
 * drag controller. The panel keeps references to the parts it works with, such as the season
 * pictures, the destination buttons and the readouts. The stage must already have its main camera,
 * which BuildAreas creates.
 */
#include "scenes/restaurant/frame/city_map.h"

#include "common/core/tooltips/tooltip_trigger.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/skeleton/skeleton.h"
#include "engine/ui/skeleton_graphic.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/map/map_area_button.h"
#include "restaurant/areas/map/map_tooltips.h"
#include "restaurant/areas/map/skeletal_visuals.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/floor_plan.h"
#include "scenes/restaurant/frame/map_figures.h"

namespace game {
namespace {

// With 1080 pixels filling the view's height of 16 units, 2600 pixels make about 38.5 units
// against a view 28.4 wide. That leaves about 5 units over at each side, which is as far as
// MAP_PAN lets the camera go.
const Vec2 CITY_SIZE{2600, 1080};
const Vec2 BUILDING_SIZE{440, 380};
/// Makes the picture keep pace with the pointer: the controller counts 100 pixels a unit.
constexpr float DRAG_SPEED = 100 / ART_PIXELS_PER_UNIT;

struct Destination {
    MapAreaType type;
    std::string name;
    std::string hint;
    Vec2 doorstep;  ///< Pixels from the bottom left of the city picture.
    BuildingLook look;
};

void AddFigure(kit::Node parent, SkeletonData data, const kit::Place& place) {
    GameObject& figure = kit::AddRect(parent, "Figure", place).Object();
    figure.AddComponent<Skeleton>().SetData(std::move(data));
    figure.AddComponent<SkeletonGraphic>();
}

MapAreaButton& AddDestination(Image& city, const Destination& destination) {
    // Anchored to the city's bottom left but pivoted at its own bottom middle, so the doorstep is
    // the middle of the building's foot: the house at x 400 covers 180 to 620, and the sushi bar
    // at 860 begins at 640. Doorsteps at one height and closer than 440 would make two buildings
    // overlap under the pointer.
    const kit::Place place{anchor::BOTTOM_LEFT, anchor::BOTTOM_LEFT, anchor::BOTTOM, destination.doorstep,
                           BUILDING_SIZE};
    // The still picture only catches the pointer; the figure over it is what shows.
    Image& outline = kit::AddImage(city, std::string(EnumName(destination.type)), Art("map/" + destination.look.art),
                                   place, colors::CLEAR);
    outline.raycastTarget = true;
    // A rect of no size puts the figure's origin on the doorstep, whatever BUILDING_SIZE is.
    AddFigure(outline, BuildingFigure(destination.look), kit::Bottom(Vec2(0)));
    Image& plate = kit::AddPanel(outline, "NamePlate", kit::Bottom({300, 64}, {0, -58}), kit::PanelStyle::Pill);

    GameObject& object = outline.Object();
    auto& button = object.AddComponent<MapAreaButton>();
    button.areaType = destination.type;
    button.areaName = destination.name;
    button.buttonImage = outline;
    button.nameText = kit::AddLabel(plate, "Name", destination.name, kit::Inset(22, 22, 4, 8), {.size = 30});
    button.enterSound = Sound("common/open");

    auto& hover = object.AddComponent<SkeletalMapButtonHover>();
    hover.springSkin = "spring";
    hover.sfxHelper = object.AddComponent<SFXHelper>();
    hover.hoverSound = Sound("common/pop");

    // The provider holds the text and the trigger refers to it, so both sit on the building and go
    // together.
    auto& tooltip = object.AddComponent<MapAreaTooltipProvider>();
    tooltip.SetContent(destination.name, destination.hint);
    object.AddComponent<TooltipTrigger>().tooltipProvider = tooltip;
    return button;
}

void AddDestinations(SushiBarMapPanel& map, Image& city) {
    map.houseButton = AddDestination(city, {MapAreaType::House,
                                            "Home",
                                            "Pay today's bill.",
                                            {400, 340},
                                            {.art = "house", .sign = {-10, 176}, .chimney = Vec2(78, 300)}});
    map.sushiBarButton = AddDestination(city, {MapAreaType::SushiBar,
                                               "Sushi Bar",
                                               "Start the next day.",
                                               {860, 340},
                                               {.art = "sushi_bar", .sign = {0, 190}, .hasLanterns = true}});
    // Fields left out of the look keep their defaults; the grocery names neither a chimney nor
    // lanterns.
    map.groceryButton = AddDestination(city, {MapAreaType::Grocery,
                                              "Grocery",
                                              "Buy ingredients and tea herbs.",
                                              {1560, 430},
                                              {.art = "grocery", .sign = {0, 206}}});
    map.toolShopButton = AddDestination(city, {MapAreaType::ToolShop,
                                               "Tool Shop",
                                               "Buy tools for the kitchen.",
                                               {2180, 360},
                                               {.art = "tool_shop", .sign = {10, 196}, .chimney = Vec2(-98, 326)}});
}

// The animation sits on the spot while the skeleton is one level down, on the Figure that
// AddFigure makes, as with the hover on the buildings.
void AddScenery(Image& city, std::string name, SkeletonData data, Vec2 position) {
    RectTransform& spot = kit::AddRect(city, std::move(name), kit::BottomLeft(Vec2(0), position));
    AddFigure(spot, std::move(data), kit::Center(Vec2(0)));
    spot.Object().AddComponent<SkeletalMapAnimation>();
}

/// The map opens on its left end, from where the tool shop cannot be seen.
void AddSignpost(Image& city) {
    // At 16:9 a view 1080 pixels high shows 1920 across. The post ends at 1880, so it is seen from
    // the left end, while the tool shop's picture only begins at 1960.
    Image& post = kit::AddImage(city, "Signpost", Art("map/signpost"), kit::BottomLeft({240, 150}, {1640, 190}));
    kit::AddLabel(post, "Name", "Tool Shop", kit::Inset(14, 46, 20, 76), {.size = 28});
}

void AddCity(SushiBarMapPanel& map) {
    Canvas& canvas = kit::AddWorldCanvas(map, "City", floor_plan::MAP, CITY_SIZE, 0);
    canvas.worldCamera = map.uiCamera;
    map.backgroundOverlay = kit::AddBackdrop(canvas, "Overlay");
    map.springMapSprite = Art("map/city_spring");
    map.summerMapSprite = Art("map/city_summer");
    map.autumnMapSprite = Art("map/city_autumn");
    map.winterMapSprite = Art("map/city_winter");

    Image& city = kit::AddImage(canvas, "Picture", map.springMapSprite, kit::Stretch());
    map.mapImage = city;
    // Scenery, signpost and buildings are all children of the picture, so hiding or moving this
    // object takes them along.
    map.mapContainer = city.Object();
    AddScenery(city, "Clouds", CloudsFigure(), {0, 900});
    AddScenery(city, "Boat", BoatFigure(), {2060, 40});
    AddSignpost(city);
    AddDestinations(map, city);
}

// The icon's side follows the text: size 34 gives about 46 pixels, from 20 to 66, which stays
// short of the text's inset of 76. A font above about 41 would make the icon run into the text.
Label& AddReadout(Canvas& screen, std::string name, const char* icon, const kit::Place& place, float fontSize) {
    Image& pill = kit::AddPanel(screen, std::move(name), place, kit::PanelStyle::Pill);
    kit::AddIcon(pill, "Icon", kit::Icon(icon), kit::Left(Vec2(fontSize * 1.35f), {20, 2}));
    return kit::AddValue(pill, "Value", "", kit::Inset(76, 26, 4, 8), {.size = fontSize});
}

/// The status display stays up over the map, and gives the date.
void AddReadouts(SushiBarMapPanel& map, Canvas& screen) {
    map.moneyText = AddReadout(screen, "Money", "coins", kit::TopRight({300, 76}, {-24, -14}), 34);
    map.dailyEarningsText = AddReadout(screen, "Earnings", "star", kit::TopRight({360, 76}, {-530, -14}), 28);
}

void AddPanning(Stage& stage) {
    auto& drag = stage.functional.AddChild("CameraDrag").AddComponent<CameraDragController>();
    drag.uiCamera = stage.mapCamera;
    drag.mapMinX = floor_plan::MAP.x - floor_plan::MAP_PAN;
    drag.mapMaxX = floor_plan::MAP.x + floor_plan::MAP_PAN;
    drag.kitchenDragSpeed = drag.mapDragSpeed = DRAG_SPEED;
}

}  // namespace

void BuildCityMap(Stage& stage) {
    GameObject& root = GameObject::Create("CityMap");
    const Layer layer = LayerNamed("Map");
    root.SetLayer(layer);
    stage.camera->cullingMask = LayerMask::AllBut({layer});

    auto& map = root.AddComponent<SushiBarMapPanel>();
    map.canvasGroup = root.AddComponent<CanvasGroup>();
    map.uiCamera = root.AddChild("MapCamera", {floor_plan::MAP, floor_plan::CAMERA_Z}).AddComponent<Camera>();
    map.uiCamera->orthographicSize = floor_plan::VIEW_HALF_HEIGHT;
    // One above the main camera, so the map is drawn after it and over it.
    map.uiCamera->depth = stage.camera->depth + 1;
    map.uiCamera->cullingMask = {layer};

    stage.map = map;
    // AddPanning reads this, so it has to be set before that call.
    stage.mapCamera = map.uiCamera;
    stage.mapScreen = kit::AddCanvas("MapScreen", canvas_order::MAP, &root);
    AddCity(map);
    AddReadouts(map, *stage.mapScreen);
    AddPanning(stage);
}

}  // namespace game
