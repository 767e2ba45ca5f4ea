#include "scenes/restaurant/tutorial/tutorial.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "frontend/audio/sfx_helper.h"
#include "scenes/common/ui_kit.h"
#include "tutorial/highlights/tutorial_highlight.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_panel.h"

namespace game {
namespace {

/// Over the belt at the counter, which leaves both the customer and the stations in view.
const Vec2 PANEL_MIDDLE{1000, 430};
const Vec2 PANEL_SIZE{1180, 250};
/// On the screen, clear of the button beside the clock that closes the bar.
const Vec2 REREAD_MIDDLE{676, 1029};

GameObject& MakeMarker() {
    GameObject& marker = GameObject::CreateInactive("TutorialMarker");
    auto& highlight = marker.AddComponent<TutorialHighlight>();
    highlight.glowColor = Color::Hex(0xFFFBC8);
    highlight.pulseSpeed = 5;
    highlight.pulseMinAlpha = 0.55f;
    highlight.pulseMaxAlpha = 1;

    GameObject& arrow = AddSprite(marker, "Arrow", Art("tutorial/arrow"), {0, -0.9f}, highlight.sortingOrder).Object();
    TweenLocalY(arrow, -0.55f, 0.45f).SetEase(Ease::InOutSine).SetLoops(LOOP_FOREVER, LoopType::Yoyo).InRealTime();
    return marker;
}

void AddRereadButton(TutorialPanel& panel) {
    const Vec2 panelWhenDown = PANEL_MIDDLE + Vec2(0, panel.hiddenYOffset);
    panel.rereadButton = kit::AddIconButton(panel, "Reread", kit::Icon("question"),
                                            kit::Center({76, 76}, REREAD_MIDDLE - panelWhenDown));
    panel.rereadButton->Object().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
}

TutorialPanel& AddPanel(GameObject& parent) {
    Canvas& canvas = kit::AddCanvas("TutorialCanvas", canvas_order::TUTORIAL, &parent);
    GameObject& sheet =
        kit::AddPanel(canvas, "TutorialPanel", kit::Center(PANEL_SIZE, PANEL_MIDDLE - Screen::SIZE / 2.f)).Object();
    auto& panel = sheet.AddComponent<TutorialPanel>();
    sheet.AddComponent<TutorialOnClick>();
    panel.characterImage = kit::AddIcon(sheet, "Chef", nullptr, kit::BottomLeft({300, 320}, {-110, 12}));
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
    tutorial.tutorialPanel = AddPanel(tutorial.Object());
    tutorial.Functional = stage.functional;
}

}  // namespace game
