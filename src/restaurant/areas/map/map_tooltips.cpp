/*
 * Sizes tooltip panels to their text and keeps them beside the pointer. Each Show first sets the
 * text, then the panel's size, and then calls PopUp, which places, activates and scales up the
 * panel. After that OnUpdate calls FollowPointer, which each kind of note answers with its own
 * offset. The order matters for MapUITooltip, whose placement depends on the finished size.
 */
#include "restaurant/areas/map/map_tooltips.h"

#include "common/frontend/localization/translate.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

void PointerNote::OnCreate() {
    if (!tooltipRect) tooltipRect = RectTransform::Of(*this);
    // The panel lies close to the pointer, so it must not catch input meant for the places beneath
    // it.
    Object().GetOrAddComponent<CanvasGroup>().SetTakesInput(false);
    Hide();
}

void PointerNote::PopUp(float duration, Clock clock) {
    // Placed before it is activated, so that it does not appear at the spot where it was last
    // hidden.
    FollowPointer();
    Object().SetActive(true);
    Object().SetAsLastSibling();
    // A pop-up that is still running would go on changing the scale against the new one.
    KillTweens(Object());
    Object().SetLocalScale(0);
    TweenScale(Object(), 1, duration).SetEase(Ease::OutBack).SetClock(clock);
}

void PointerNote::PlaceAtPointer(Vec2 offset) {
    GameObject& note = tooltipRect->Object();
    // The local position is relative to the parent, so the pointer is converted into the parent's
    // space before the offset is added.
    note.SetLocalPosition({RectTransform::Of(*note.Parent()).ScreenToLocal(Input::PointerPosition()) + offset, 0});
}

void MapUITooltip::OnCreate() {
    ReplaceInstance();
    PointerNote::OnCreate();
}

void MapUITooltip::Show(const std::string& title, const std::string& message) {
    // With nothing to say the panel is left as it is, shown or hidden.
    if (title.empty() && message.empty()) return;
    for (const auto& [label, text] : {std::pair(titleText, title), std::pair(messageText, message)}) {
        // LayOut skips inactive labels, so an empty text takes up neither height nor spacing.
        SetActive(label, !text.empty());
        if (!text.empty()) SetLocalizedText(label, text);
    }
    LayOut();
    PopUp(showDuration, Clock::Real);
}

// Stacks the active labels from the top and fits the panel around them. With the default padding
// of 48 by 32 and spacing of 12, a title of 100 by 30 and a message of 300 by 60 stack to 30 + 12
// + 60 = 102. The title sits at y = -16, the message at -16 - 42 = -58, and the panel becomes 348
// by 134.
void MapUITooltip::LayOut() {
    float widest = 0;
    float stacked = 0;
    for (const Text* label : {titleText.Get(), messageText.Get()}) {
        if (!label || !label->Object().IsActiveSelf()) continue;
        if (stacked > 0) stacked += spacingBetweenTexts;

        const Vec2 size = label->PreferredSize(maxWidth - padding.x);
        RectTransform& rect = RectTransform::Of(*label);
        rect.SetAnchors(anchor::TOP_LEFT, anchor::TOP_RIGHT);
        rect.SetPivot(anchor::TOP_LEFT);
        rect.SetSizeDelta({-padding.x, size.y});
        rect.SetAnchoredPosition({padding.x / 2, -padding.y / 2 - stacked});
        widest = std::max(widest, size.x);
        stacked += size.y;
    }
    const Vec2 size(Clamp(padding.x + widest, minWidth, maxWidth), padding.y + stacked);
    tooltipRect->SetSize(size);
    if (backgroundRect) backgroundRect->SetSize(size);
}

void MapUITooltip::FollowPointer() {
    const Vec2 farCorner = Input::PointerPosition() + tooltipRect->Size() + offset;
    // Each comparison gives 0 or 1. With the pointer at x = 1000, a width of 348 and an offset of
    // 30, the far corner is at 1378. On a screen 1280 wide the pivot's x becomes 1, so the panel
    // extends to the left, and the offset turns from 30 to -30.
    const Vec2 pivot(farCorner.x > Screen::WIDTH, farCorner.y > Screen::HEIGHT);
    tooltipRect->SetPivot(pivot);
    PlaceAtPointer(offset * (1.f - 2.f * pivot));
}

void MapTooltip::OnCreate() {
    ReplaceInstance();
    PointerNote::OnCreate();
}

void MapTooltip::Show(const std::string& message) {
    constexpr float SHOW_DURATION = 0.15f;
    if (message.empty() || !tooltipText) return;

    tooltipText->SetText(message);
    // The text wraps at the width left inside the padding, 370 with the defaults. A text of 200 by
    // 25 then needs 230 by 45, and the height is raised to minHeight, 50.
    const Vec2 needed = tooltipText->PreferredSize(maxWidth - padding.x) + padding;
    const Vec2 size(Clamp(needed.x, minWidth, maxWidth), std::max(needed.y, minHeight));
    tooltipRect->SetSize(size);
    if (background) RectTransform::Of(*background).SetSize(size);
    RectTransform::Of(*tooltipText).SetSize(size - padding);
    PopUp(SHOW_DURATION, Clock::Game);
}

void MapAreaTooltipProvider::SetContent(std::string title, std::string body, SpritePtr icon) {
    tooltipTitle = std::move(title);
    tooltipBody = std::move(body);
    tooltipIcon = std::move(icon);
}

std::optional<TooltipData> MapAreaTooltipProvider::GetTooltipData() const {
    // Translated at each request, so the stored texts stay in English.
    return TooltipData{T(tooltipTitle), T(tooltipBody), tooltipIcon, followMouse};
}

}  // namespace game
