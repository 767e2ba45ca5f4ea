/*
 * Builds a card from a prefab, sizes it to its message and finds it a place on the screen that
 * covers as little as possible of the given areas. After that, updates only fade it in, or out
 * once it is marked done, and destroy it at the end. The card takes no part in pointer hits, so it
 * cannot disturb the hover that may have called it up.
 */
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
constexpr float PADDING = 0.5f;      ///< World units, both sides together.
constexpr float KEEP_CLEAR_GAP = 6;  ///< Pixels of the frame between a card and what it keeps clear of.

}  // namespace

ToolTipInfoPopUp* ToolTipInfoPopUp::Create(GameObject* parent, Vec3 localPos, const std::string& message,
                                           const std::vector<Rect>& keepClear) {
    auto* popUp = GameAssets::Build<ToolTipInfoPopUp>(&GameAssets::ToolTipInfoPopUp);
    // Callers must allow for null when no pop-up could be built.
    if (!popUp) return nullptr;
    popUp->Setup(parent, localPos, message, keepClear);
    // The opacity is set before the object is switched on, so it does not appear with the prefab's
    // own.
    popUp->ShowProgress();
    popUp->Object().SetActive(true);
    return popUp;
}

// The order matters: the card's place is searched last, because that needs its parent, position
// and final size.
void ToolTipInfoPopUp::Setup(GameObject* parent, Vec3 localPos, const std::string& message,
                             const std::vector<Rect>& keepClear) {
    Object().SetParent(parent, Space::Local);
    Object().SetLocalPosition(localPos);
    tooltipCanvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    LetPointerThrough();
    if (auto* canvas = Object().GetComponentInChildren<Canvas>(Include::Inactive)) canvas->sortingOrder = SORTING_ORDER;
    UpdateText(message);
    TurnAwayFromScreenEdges(keepClear);
}

void ToolTipInfoPopUp::LetPointerThrough() {
    GameObject& root = Object();
    root.SetLayerOfTree(Layer::IgnoreRaycast);
    // Inactive parts are included, so one switched on later does not start catching the pointer.
    for (auto* graphic : root.GetComponentsInChildren<Graphic>(Include::Inactive)) graphic->raycastTarget = false;
    for (auto* raycaster : root.GetComponentsInChildren<GraphicRaycaster>(Include::Inactive))
        raycaster->SetEnabled(false);
    for (auto* collider : root.GetComponentsInChildren<Collider>(Include::Inactive)) collider->SetEnabled(false);
}

void ToolTipInfoPopUp::UpdateText(const std::string& message) {
    // An unchanged message keeps its present size as well.
    if (text->GetText() == message) return;
    text->SetText(message);
    // The card is laid out in pixels, on a canvas that is scaled down to world units.
    const float unitsPerPixel = backgroundRect->Object().Scale().x / Object().Scale().x;
    const Vec2 textSize = text->PreferredSize(maxTextWidth);
    RectTransform::Of(*text).SetSize(textSize + 1.f);
    backgroundRect->SetSize(textSize + PADDING / unitsPerPixel);
}

void ToolTipInfoPopUp::TurnAwayFromScreenEdges(const std::vector<Rect>& keepClear) {
    const Rect card = backgroundRect->ScreenRect();
    // Asks whether another card would fit beyond this one. In a frame 1280 wide, a card 300 wide
    // ending at 1000 reaches 1300, so it is hung from its right edge instead.
    const Vec2 reach = card.max + card.Size();
    Vec2 pivot = backgroundRect->Pivot();
    if (reach.x > Screen::WIDTH) pivot.x = 1;
    if (reach.y > Screen::HEIGHT) pivot.y = 1;

    // From each corner, the card may also slide just past each thing to keep clear, across or up or down. The place
    // that covers least of them wins, and of those the one that moves least, tried from the corner chosen above.
    const auto covered = [&keepClear](const Rect& placed) {
        float area = 0;
        for (const Rect& clear : keepClear) {
            const Vec2 overlap = glm::min(placed.max, clear.max) - glm::max(placed.min, clear.min);
            // Both sides must be positive, as two negative ones would multiply to a false area. An
            // overlap of 10 by 4 adds 40, and areas that overlap one another count twice.
            if (overlap.x > 0 && overlap.y > 0) area += overlap.x * overlap.y;
        }
        return area;
    };
    const auto inwards = [](const Rect& placed) {
        // The shift that brings a rectangle back into the frame: 12 pixels past the left edge
        // gives +12, and one already inside gives 0.
        return glm::max(Screen::FRAME.min - placed.min, Vec2(0)) + glm::min(Screen::FRAME.max - placed.max, Vec2(0));
    };
    // The preferred corner comes first, then its mirror across, its mirror up or down, and the
    // opposite one.
    const Vec2 corners[] = {pivot, {1 - pivot.x, pivot.y}, {pivot.x, 1 - pivot.y}, 1.f - pivot};
    struct Place {
        Vec2 pivot;
        Vec2 slide;  ///< Pixels of the frame.
        float covered;
    };
    std::optional<Place> best;
    for (const Vec2& corner : corners) {
        HangFrom(corner);
        const Rect hung = backgroundRect->ScreenRect();
        // Staying put is always a candidate, so a best place exists even with nothing to keep
        // clear.
        std::vector<Vec2> slides{Vec2(0)};
        for (const Rect& clear : keepClear) {
            // For a card from 150 to 300 and an area from 100 to 200, this slides by 56 so that
            // the card starts at 206. The next slides by -206 so that it ends at 94.
            slides.emplace_back(clear.max.x + KEEP_CLEAR_GAP - hung.min.x, 0);
            slides.emplace_back(clear.min.x - KEEP_CLEAR_GAP - hung.max.x, 0);
            slides.emplace_back(0, clear.max.y + KEEP_CLEAR_GAP - hung.min.y);
            slides.emplace_back(0, clear.min.y - KEEP_CLEAR_GAP - hung.max.y);
        }
        for (Vec2 slide : slides) {
            // The pull back into the frame may push the card over an area again, so coverage is
            // measured after it.
            slide += inwards({hung.min + slide, hung.max + slide});
            const Place place{corner, slide, covered({hung.min + slide, hung.max + slide})};
            // Strict comparisons leave ties with the earlier candidate, which favours the
            // preferred corner.
            const bool isBetter = !best || place.covered < best->covered ||
                                  (place.covered == best->covered && glm::length(slide) < glm::length(best->slide));
            if (isBetter) best = place;
        }
        // Nothing covered and nothing moved cannot be beaten, so the remaining corners are
        // skipped.
        if (best->covered == 0 && best->slide == Vec2(0)) break;
    }
    // The trials left the card at the last corner tried, so the winner has to be hung again before
    // its slide is applied.
    HangFrom(best->pivot);
    const Rect placed = backgroundRect->ScreenRect();
    // The slide is in frame pixels and the position in local units: at 2 pixels per unit, 56
    // pixels become 28. It is added to any shift `HangFrom` has made.
    const Vec2 pixelsPerUnit = placed.Size() / backgroundRect->Size();
    backgroundRect->Object().SetLocalPosition(backgroundRect->Object().LocalPosition() +
                                              Vec3(best->slide / pixelsPerUnit, 0));
}

void ToolTipInfoPopUp::HangFrom(Vec2 pivot) {
    backgroundRect->SetPivot(pivot);
    // Reset before measuring, so an earlier trial's shift does not carry over.
    backgroundRect->Object().SetLocalPosition({});

    // A card with too little room on either side is still kept on the screen.
    const Rect placed = backgroundRect->ScreenRect();
    const Vec2 pixelsPerUnit = placed.Size() / backgroundRect->Size();
    const Vec2 inwards =
        glm::max(Screen::FRAME.min - placed.min, Vec2(0)) + glm::min(Screen::FRAME.max - placed.max, Vec2(0));
    backgroundRect->Object().SetLocalPosition({inwards / pixelsPerUnit, 0});
}

void ToolTipInfoPopUp::OnUpdate() {
    // Opening has to come first, because `EndAnim` destroys a pop-up whose timer is at 0 or below,
    // even one that has not begun to open.
    StartAnim();
    EndAnim();
}

void ToolTipInfoPopUp::StartAnim() {
    if (itsDone || animTimer > 1) return;
    // The speeds are in fades per second: at 4, a full fade takes a quarter of a second.
    animTimer += Time::Delta() * openSpeed;
    ShowProgress();
}

void ToolTipInfoPopUp::EndAnim() {
    // Closing starts from wherever the timer stands, so a card marked done halfway through opening
    // fades out from there.
    if (itsDone && animTimer > 0) {
        animTimer -= Time::Delta() * closeSpeed;
        ShowProgress();
    }
    if (animTimer <= 0) Object().Destroy();
}

void ToolTipInfoPopUp::ShowProgress() {
    // Only the opacity follows the timer; the scale is held at 1.
    Object().SetLocalScale(1);
    tooltipCanvasGroup->SetAlpha(SmoothStep(animTimer));
}

}  // namespace game
