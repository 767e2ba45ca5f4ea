#include "scenes/restaurant/frame/areas.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/follow_camera.h"
#include "restaurant/areas/area_navigation_button_ui.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/open_map_button.h"
#include "restaurant/areas/strategy/rts_camera_target_controller.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/floor_plan.h"

namespace game {
namespace {

using enum SushiAreaType;

enum class Side { Left, Right };

SushiAreaData WorkingArea(SushiAreaType type, Vec2 middle) {
    return {type, {middle, 0}, floor_plan::VIEW_HALF_HEIGHT};
}

SushiAreaData Shop(SushiAreaType type, Vec2 middle) {
    SushiAreaData shop = WorkingArea(type, middle);
    shop.isMainGameArea = shop.allowNavigation = false;
    return shop;
}

void AddCameraAndAreas(Stage& stage) {
    GameObject& eye = GameObject::Create("Main Camera", nullptr, {floor_plan::ORDER, floor_plan::CAMERA_Z});
    stage.camera = eye.AddComponent<Camera>();
    stage.camera->orthographicSize = floor_plan::VIEW_HALF_HEIGHT;
    stage.camera->background = palette::NIGHT;
    auto& follower = eye.AddComponent<FollowCamera>();
    follower.target = GameObject::Create("CameraTarget", nullptr, {floor_plan::ORDER, 0});
    follower.cameraDistance = -floor_plan::CAMERA_Z;

    auto& areas = stage.functional.AddChild("SushiAreaController").AddComponent<SushiAreaController>();
    areas.virtualCamera = follower;
    areas.cameraTarget = follower.target;
    areas.areaDataList = {
        WorkingArea(Kitchen, floor_plan::KITCHEN), WorkingArea(Order, floor_plan::ORDER),
        WorkingArea(Dish, floor_plan::DISH),       Shop(Grocery, floor_plan::GROCERY),
        Shop(ToolShop, floor_plan::TOOL_SHOP),
    };
}

/// Above the floor of the counter and the washing area, beside their stations.
constexpr float WAY_HEIGHT = 150;
/// The kitchen pans under its way back. Higher up it passes between the bin, the fryer's boxes and the mat's buttons
/// below and the plates and the pan above, and covers none of them wherever the camera stands: only the edge of the
/// mat, far to the left.
constexpr float KITCHEN_WAY_HEIGHT = 340;

/// A round button with a picture of where it leads, and its key beneath.
void AddWayTo(Canvas& canvas, SushiAreaType from, SushiAreaType to, Side side, float height = WAY_HEIGHT) {
    const bool isLeft = side == Side::Left;
    const float outward = isLeft ? -1 : 1;
    const kit::Place place =
        kit::At(isLeft ? anchor::BOTTOM_LEFT : anchor::BOTTOM_RIGHT, {124, 100}, {-10 * outward, height});
    Image& disc = kit::AddImage(canvas, Format("{0}To{1}", from, to),
                                Art(isLeft ? "areas/way_left" : "areas/way_right"), place.Pivoted(anchor::CENTER));
    disc.raycastTarget = true;
    disc.Object().AddComponent<CanvasGroup>();

    auto& button = disc.Object().AddComponent<AreaNavigationButtonUI>();
    button.visibleInArea = from;
    button.targetArea = to;
    button.keyboardShortcut = isLeft ? Key::Q : Key::E;
    button.buttonLabel = isLeft ? "←" : "→";
    button.navigateSound = Sound("common/whoosh");
    button.iconImage =
        kit::AddIcon(disc, "Icon", Art("areas/" + ToLower(EnumName(to))), kit::Center({62, 62}, {-12 * outward, 2}));
    button.labelObject = kit::AddValue(disc, "Label", "", kit::Bottom({120, 36}, {0, -36}), kit::LIGHT).Object();
    button.labelObject->SetActive(false);
}

/// As tall as the bar's other items, it covers no station, cloth or shelf in any area or shop, wherever the kitchen has
/// been panned to, and it leaves room on its left for the reward buttons.
void AddOpenMapButton(Canvas& canvas) {
    Button& button = AddDayButton(canvas, "OpenMapButton", kit::Icon("map"), "City Map", kit::ButtonStyle::Gold);
    auto& opener = button.Object().AddComponent<OpenMapButton>();
    opener.sfxHelper = button.Object().AddComponent<SFXHelper>();
    opener.clickSound = Sound("common/page");
}

void AddGameCanvas(Stage& stage) {
    Canvas& canvas = kit::AddCanvas("GameCanvas", canvas_order::GAME, &stage.functional);
    stage.gameCanvas = canvas;
    AddWayTo(canvas, Kitchen, Order, Side::Right, KITCHEN_WAY_HEIGHT);
    AddWayTo(canvas, Order, Kitchen, Side::Left);
    AddWayTo(canvas, Order, Dish, Side::Right);
    AddWayTo(canvas, Dish, Order, Side::Left);
    AddOpenMapButton(canvas);

    // The key that hides the interface goes through the strategy camera, which otherwise stays switched off.
    auto& hider = stage.functional.AddChild("InterfaceHider").AddComponent<RTSCameraTargetController>();
    hider.GameCanvasGroup = canvas.Object().AddComponent<CanvasGroup>();
    hider.SetEnabled(false);
}

}  // namespace

Button& AddDayButton(Canvas& canvas, std::string name, SpritePtr icon, const std::string& caption,
                     kit::ButtonStyle style) {
    Button& button =
        kit::MakeButton(kit::AddGroup(canvas, std::move(name), kit::TopRight({300, 76}, {-610, -13})), style);
    kit::AddIcon(*button.face, "Icon", std::move(icon), kit::Left({52, 52}, {16, 0}));
    kit::AddLabel(*button.face, "Caption", caption, kit::Inset(74, 12, 4, 4), {.size = 30});
    return button;
}

void BuildAreas(Stage& stage) {
    AddCameraAndAreas(stage);
    AddGameCanvas(stage);
    stage.functional.AddChild("Curtain").AddComponent<CurtainController>().curtainColor = palette::NIGHT;
}

}  // namespace game
