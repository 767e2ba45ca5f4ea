/*
 * Turns a dropped root into a run of the grinding pop-up and passes a success on to the main bowl.
 * StartGrinding marks the grater busy and opens the pop-up, which later reports back through
 * OnGrindingComplete, the one place where the busy flag is cleared. The flag also drives the tint,
 * the tooltip and whether another root is accepted.
 */
#include "restaurant/stations/condiments/wasabi_grater.h"

#include "common/core/pointer/pointer_view_controller.h"
#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/reach.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycasters.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/stations/condiments/main_wasabi_bowl.h"
#include "restaurant/stations/condiments/wasabi_grinding_pop_up.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int ORDER_ABOVE_HOST = 10;

// Empty when there is no pointer view or it lies under no canvas.
std::optional<int> PointerViewOrder() {
    const auto* pointer = FindFirst<PointerViewController>();
    const Canvas* canvas = pointer ? pointer->Object().GetComponentInParent<Canvas>() : nullptr;
    return canvas ? std::optional(canvas->sortingOrder) : std::nullopt;
}

/// The topmost root canvas, other than the pointer's.
Canvas* FindHostCanvas(std::optional<int> pointerOrder) {
    // The search takes the smallest value, so the order is negated: orders 5 and 20 become -5 and
    // -20, and the canvas at 20 wins.
    return FindNearestBy<Canvas>([](const Canvas& canvas) { return -canvas.sortingOrder; },
                                 [pointerOrder](const Canvas& canvas) {
                                     // Nested canvases and those with a negative order are passed
                                     // over. An empty pointerOrder equals no number, so without a
                                     // pointer the last test rules out nothing.
                                     return &canvas.Root() == &canvas && canvas.sortingOrder >= 0 &&
                                            canvas.sortingOrder != pointerOrder;
                                 });
}

// The pop-up becomes a child of the host canvas, so it must override the sorting to have an order
// of its own.
void CenterOnOwnCanvas(GameObject& popUp, int sortingOrder) {
    auto& canvas = popUp.GetOrAddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    popUp.GetOrAddComponent<GraphicRaycaster>();
    RectTransform& rect = RectTransform::Of(popUp);
    rect.SetAnchor(Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition({});
}

}  // namespace

void WasabiGrater::OnStart() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (!linkedMainBowl) linkedMainBowl = FindFirst<MainWasabiBowl>();
    SetHighlight(false);
}

void WasabiGrater::OnPointerDown() {
    PlaySfx(sfxHelper, clickSound);
}

bool WasabiGrater::CanAcceptWasabi() const {
    // A grater without a linked bowl has nothing that can be full, so it accepts a root whenever
    // it is idle.
    return !isGrinding && !(linkedMainBowl && linkedMainBowl->IsFull());
}

void WasabiGrater::SetHighlight(bool highlight) {
    // Busy outranks the highlight, so SetHighlight(false) shows the busy colour during grinding
    // and the normal one otherwise. The flag must therefore be changed before the call.
    SetTint(spriteRenderer, isGrinding ? busyColor : highlight ? highlightColor : normalColor);
}

void WasabiGrater::StartGrinding() {
    if (!CanAcceptWasabi()) return;
    isGrinding = true;
    SetHighlight(false);
    PlaySfx(sfxHelper, startGrindingSound);
    // With no pop-up, nothing would ever report back, so the failure is reported here to free the
    // grater.
    if (!TryOpenPopUp()) OnGrindingComplete(false);
}

bool WasabiGrater::TryOpenPopUp() {
    if (!grindingPopupTemplate) {
        Log::Error("[WasabiGrater] The grinding pop-up's template is not assigned.");
        return false;
    }
    const std::optional<int> pointerOrder = PointerViewOrder();
    Canvas* host = FindHostCanvas(pointerOrder);
    if (!host) {
        Log::Error("[WasabiGrater] Sahnede Canvas bulunamadi!");
        return false;
    }
    GameObject& clone = Instantiate(grindingPopupTemplate, &host->Object());
    clone.SetName("WasabiGrindingPopUp_Runtime");
    // Just below the pointer when its order is known, so the cursor stays visible: a pointer at
    // 100 puts the pop-up at 99. Without one, a host at 20 puts it at 30.
    CenterOnOwnCanvas(clone, pointerOrder ? *pointerOrder - 1 : host->sortingOrder + ORDER_ABOVE_HOST);

    auto* popUp = clone.GetComponent<WasabiGrindingPopUp>();
    if (!popUp) {
        Log::Error("[WasabiGrater] Popup'ta WasabiGrindingPopUp component'i yok!");
        clone.Destroy();
        return false;
    }
    // Has to happen before the pop-up's OnStart, which destroys a pop-up that has no grater.
    popUp->Initialize(*this);
    return true;
}

void WasabiGrater::OnGrindingComplete(bool success) {
    isGrinding = false;
    SetHighlight(false);
    // A cancelled run frees the grater but leaves the bowl and the tutorial as they were.
    if (!success) return;
    if (linkedMainBowl) {
        linkedMainBowl->Fill();
    } else {
        Log::Warning("[WasabiGrater] linkedMainBowl atanmamis!");
    }
    PlaySfx(sfxHelper, completeSound);
    if (auto* tutorial = TutorialManager::Instance()) tutorial->AdvanceToSecondaryHighlights();
}

std::string WasabiGrater::GetTooltipText() const {
    const std::string title = T("Wasabi Grater");
    // Tested first, because a busy grater accepts no root either. Past this line, a refusal can
    // only mean a full bowl.
    if (isGrinding) return tooltip::Card(title, T("Grinding in progress..."));
    if (!CanAcceptWasabi()) return tooltip::Card(title, T("Main bowl is full!"), T("Use wasabi first"));
    return tooltip::Card(title, T("Drop wasabi root here"));
}

}  // namespace game
