#include "common/core/tooltips/tool_tip_info_pop_up.h"

#include "common/core/boot/game_assets.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/raycasters.h"

namespace game {
namespace {

constexpr int SORTING_ORDER = 1000;
constexpr float PADDING = 0.5f;  ///< World units, both sides together.

}  // namespace

ToolTipInfoPopUp* ToolTipInfoPopUp::Create(GameObject* parent, Vec3 localPos, const std::string& message) {
    auto* popUp = GameAssets::Build<ToolTipInfoPopUp>(&GameAssets::ToolTipInfoPopUp);
    if (!popUp) return nullptr;
    popUp->Setup(parent, localPos, message);
    popUp->ShowProgress();
    popUp->Object().SetActive(true);
    return popUp;
}

void ToolTipInfoPopUp::Setup(GameObject* parent, Vec3 localPos, const std::string& message) {
    Object().SetParent(parent, Space::Local);
    Object().SetLocalPosition(localPos);
    tooltipCanvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    LetPointerThrough();
    if (auto* canvas = Object().GetComponentInChildren<Canvas>(Include::Inactive)) canvas->sortingOrder = SORTING_ORDER;
    UpdateText(message);
    TurnAwayFromScreenEdges();
}

void ToolTipInfoPopUp::LetPointerThrough() {
    GameObject& root = Object();
    root.SetLayerOfTree(Layer::IgnoreRaycast);
    for (auto* graphic : root.GetComponentsInChildren<Graphic>(Include::Inactive)) graphic->raycastTarget = false;
    for (auto* raycaster : root.GetComponentsInChildren<GraphicRaycaster>(Include::Inactive))
        raycaster->SetEnabled(false);
    for (auto* collider : root.GetComponentsInChildren<Collider>(Include::Inactive)) collider->SetEnabled(false);
}

void ToolTipInfoPopUp::UpdateText(const std::string& message) {
    if (text->GetText() == message) return;
    text->SetText(message);
    // The card is laid out in pixels, on a canvas that is scaled down to world units.
    const float unitsPerPixel = backgroundRect->Object().Scale().x / Object().Scale().x;
    const Vec2 textSize = text->PreferredSize(maxTextWidth);
    RectTransform::Of(*text).SetSize(textSize + 1.f);
    backgroundRect->SetSize(textSize + PADDING / unitsPerPixel);
}

void ToolTipInfoPopUp::TurnAwayFromScreenEdges() {
    const Rect card = backgroundRect->ScreenRect();
    const Vec2 reach = card.max + card.Size();
    Vec2 pivot = backgroundRect->Pivot();
    if (reach.x > Screen::WIDTH) pivot.x = 1;
    if (reach.y > Screen::HEIGHT) pivot.y = 1;
    backgroundRect->SetPivot(pivot);
    backgroundRect->Object().SetLocalPosition({});

    // A card with too little room on either side is still kept on the screen.
    const Rect placed = backgroundRect->ScreenRect();
    const Vec2 pixelsPerUnit = placed.Size() / backgroundRect->Size();
    const Vec2 inwards =
        glm::max(Screen::FRAME.min - placed.min, Vec2(0)) + glm::min(Screen::FRAME.max - placed.max, Vec2(0));
    backgroundRect->Object().SetLocalPosition({inwards / pixelsPerUnit, 0});
}

void ToolTipInfoPopUp::OnUpdate() {
    StartAnim();
    EndAnim();
}

void ToolTipInfoPopUp::StartAnim() {
    if (itsDone || animTimer > 1) return;
    animTimer += Time::Delta() * openSpeed;
    ShowProgress();
}

void ToolTipInfoPopUp::EndAnim() {
    if (itsDone && animTimer > 0) {
        animTimer -= Time::Delta() * closeSpeed;
        ShowProgress();
    }
    if (animTimer <= 0) Object().Destroy();
}

void ToolTipInfoPopUp::ShowProgress() {
    Object().SetLocalScale(1);
    tooltipCanvasGroup->SetAlpha(SmoothStep(animTimer));
}

}  // namespace game
