#include "scenes/restaurant/tutorial/tutorial.h"

#include <map>

#include "common/core/world/carry.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/tutorial/highlights/bobbing.h"
#include "restaurant/tutorial/highlights/day_end_rest.h"
#include "restaurant/tutorial/highlights/lone_arrow.h"
#include "restaurant/tutorial/highlights/steady_size.h"
#include "restaurant/tutorial/highlights/tutorial_highlight.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "restaurant/tutorial/tutorial_panel.h"
#include "scenes/common/ui_kit.h"

namespace game {
namespace {

/// Over the belt at the counter, which leaves both the customer and the stations in view.
const Vec2 PANEL_MIDDLE{1000, 430};
const Vec2 PANEL_SIZE{1180, 250};
/// In the screen's bottom left corner, under the arrow to the next room: clear of the status bar, the recipe book's
/// tabs and the washing line.
const Vec2 REREAD_MIDDLE{64, 54};
/// The chef stands on the panel's bottom left corner and looks out over its top.
const Vec2 CHEF_SIZE{300, 320};
const Vec2 CHEF_OFFSET{-110, 12};

/// Where the text of a step would otherwise cover what it speaks of. A smaller chef fits below the station signs.
struct Placement {
    Vec2 middle;
    float chefScale = 1;
    Vec2 size = PANEL_SIZE;
};
const std::map<int, Placement> PLACEMENT_OF_STEP{
    // Above the arrows over the bell and the tea, soy sauce and wasabi stations, and right of the guest.
    {90051, {{1200, 525}}},
    {90052, {{1200, 525}}},
    {90060, {{1200, 525}}},
    {90070, {{1200, 525}}},
    {90080, {{1200, 525}}},
    // Low and narrower, under the rice and the salmon wherever the kitchen is turned, and right of the mat with its
    // buttons, under the plates and the arrow back to the counter, in the view that the lesson turns to and at the
    // kitchen's right end. Its text may be read while the sushi is made.
    {90100, {{1322, 180}, 1, {1005, 320}}},
    // Over the empty seats, clear of the money, the plate, the stains and the top bar, and right of the clock.
    {90110, {{1320, 770}}},
    // Over the racks and the rinse basin, which come later, under the belt and the washing line, and above the round
    // buttons.
    {90120, {{1320, 420}}},
    {90125, {{1320, 420}}},
    // Along the bottom, under the station signs and the arrows over the racks and the rinse basin.
    {90130, {{1320, 111}, 0.68f}},
    // Low on the map, between the names of the places, and under the task list.
    {9000, {{1170, 145}}},
};

/// The marks lie over all that a room holds and under what covers it: what is carried over them, and the dimming of
/// the drying close-up, which lies just under its dish.
constexpr int MARKER_ORDER = std::min(CARRY_SORTING_ORDER, DryingMinigame::FOCUS_SORTING_ORDER - 1) - 10;

GameObject& MakeMarker() {
    GameObject& marker = GameObject::CreateInactive("TutorialMarker");
    auto& highlight = marker.AddComponent<TutorialHighlight>();
    highlight.glowColor = Color::Hex(0xFFFBC8);
    // Our glow is pale, and must still show on the paper-coloured panels.
    highlight.pulseMinAlpha = 0.55f;
    highlight.pulseMaxAlpha = 1;

    highlight.sortingOrder = MARKER_ORDER;
    GameObject& arrow = AddSprite(marker, "Arrow", Art("tutorial/arrow"), {0, -0.9f}, highlight.sortingOrder).Object();
    arrow.AddComponent<SteadySize>();
    auto& bobbing = arrow.AddComponent<Bobbing>();
    bobbing.low = -0.9f;
    bobbing.high = -0.55f;
    bobbing.stroke = 0.45f;
    marker.AddComponent<DayEndRest>();
    marker.AddComponent<LoneArrow>().arrow = arrow;
    arrow.SetActive(false);
    return marker;
}

/// Looking around may have left the kitchen's view at its far end from what a lesson that starts there marks. The view
/// turns to begin just left of the marks, which the lesson's text is placed to leave clear.
void TurnTheKitchenToTheMarks(const TutorialManager& tutorial) {
    constexpr float MARGIN = 0.5f;
    auto* kitchen = CameraDragController::Instance();
    const Camera* camera = Camera::Main();
    if (!kitchen || !camera || CurrentSushiArea() != SushiAreaType::Kitchen) return;
    std::optional<float> left;
    for (const GameObject* target : tutorial.GlowingTargets()) {
        for (const SpriteRenderer* part : target->GetComponentsInChildren<SpriteRenderer>()) {
            if (!part->Object().GetComponentInParent<TutorialHighlight>())
                left = std::min(left.value_or(part->Bounds().min.x), part->Bounds().min.x);
        }
    }
    if (left) kitchen->TurnKitchenTo(*left - MARGIN + camera->WorldRect().Width() / 2);
}

/// The reread button stays in its corner wherever the panel goes.
Vec2 RereadOffset(const TutorialPanel& panel, Vec2 panelMiddle) {
    return REREAD_MIDDLE - (panelMiddle + Vec2(0, panel.hiddenYOffset));
}

void AddRereadButton(TutorialPanel& panel) {
    panel.rereadButton = kit::AddIconButton(panel, "Reread", kit::Icon("question"),
                                            kit::Center({76, 76}, RereadOffset(panel, PANEL_MIDDLE)));
    panel.rereadButton->Object().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
}

/// The panel slides within a frame of the screen's size, which moves it for each step.
void PlacePanelFor(const TutorialStepData& step, TutorialPanel& panel) {
    const auto special = PLACEMENT_OF_STEP.find(step.stepID);
    const Placement place = special == PLACEMENT_OF_STEP.end() ? Placement{PANEL_MIDDLE} : special->second;
    RectTransform::Of(*panel.Object().Parent()).SetAnchoredPosition(place.middle - PANEL_MIDDLE);
    RectTransform::Of(panel.Object()).SetSizeDelta(place.size);
    RectTransform::Of(*panel.rereadButton).SetAnchoredPosition(RereadOffset(panel, place.middle));
    RectTransform& chef = RectTransform::Of(*panel.characterImage);
    chef.SetSizeDelta(CHEF_SIZE * place.chefScale);
    chef.SetAnchoredPosition(CHEF_OFFSET * place.chefScale);
}

TutorialPanel& AddPanel(GameObject& parent) {
    Canvas& canvas = kit::AddCanvas("TutorialCanvas", canvas_order::TUTORIAL, &parent);
    RectTransform& frame = kit::AddRect(canvas, "TutorialFrame");
    GameObject& sheet =
        kit::AddPanel(frame, "TutorialPanel", kit::Center(PANEL_SIZE, PANEL_MIDDLE - Screen::SIZE / 2.f)).Object();
    auto& panel = sheet.AddComponent<TutorialPanel>();
    sheet.AddComponent<TutorialOnClick>();
    panel.characterImage = kit::AddIcon(sheet, "Chef", nullptr, kit::BottomLeft(CHEF_SIZE, CHEF_OFFSET));
    panel.descriptionText =
        kit::AddValue(sheet, "Description", "", kit::Inset(200, 190, 26, 30), {.size = 30, .align = TextAlign::Left});
    panel.dismissButton = kit::AddButton(sheet, "TutorialOK", "OK", kit::BottomRight({140, 76}, {-32, 34}));
    panel.sfxHelper = sheet.AddComponent<SFXHelper>();
    panel.dismissSound = Sound("common/pop");
    panel.rereadSound = Sound("common/page");
    AddRereadButton(panel);
    return panel;
}

}  // namespace

void BuildTutorial(Stage& stage) {
    auto& tutorial = stage.functional.AddChild("TutorialManager").AddComponent<TutorialManager>();
    tutorial.tutorialEnabled = stage.options.tutorialEnabled;
    for (const TutorialStepData& step : TutorialStepData::Shipped()) tutorial.progress.allSteps.push_back(&step);
    tutorial.bracketColor = Color::Hex(0xC2410C);
    tutorial.highlightTemplate = MakeMarker;
    TutorialPanel& panel = AddPanel(tutorial.Object());
    tutorial.tutorialPanel = panel;
    tutorial.OnStepStarted.Subscribe(&panel, [&tutorial, &panel](const TutorialStepData& step) {
        PlacePanelFor(step, panel);
        TurnTheKitchenToTheMarks(tutorial);
    });
    tutorial.Functional = stage.functional;
}

}  // namespace game
