/*
 * Sizes the overlay panel to its texts when shown, then repositions it every frame while it is
 * active. Show stores the element the tip belongs to, and FollowPointer uses it to choose the
 * panel's height on the screen.
 */
#include "common/core/tooltips/tooltip_ui.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {

void TooltipUI::Show(const std::optional<TooltipData>& data, RectTransform* element) {
    if (!data) return Log::Warning("Tried to show null tooltip.");
    // Null also matters: it clears the previous element, so the panel follows the pointer
    // vertically too.
    shownFor = element;

    const bool hasTitle = !data->Title.empty();
    SetActive(titleText, hasTitle);
    // An empty line would still take its height in the column, and push a lone title to the top of the window.
    SetActive(bodyText, !data->Body.empty());
    titleText->SetText(data->Title);
    bodyText->SetText(data->Body);

    const auto measure = [this](const Label& label) {
        return label.GetText().empty() ? Vec2() : label.PreferredSize(maxWidth);
    };
    const Vec2 title = measure(*titleText);
    const Vec2 body = measure(*bodyText);
    // With the default paddings, a 200 x 30 title over a 300 x 50 body gives 300 + 40 by 50 + 30 +
    // 10 + 30, so 340 x 120.
    elementTransform->SetSize({std::min(std::max(title.x, body.x), maxWidth) + horizontalPadding,
                               body.y + (hasTitle ? title.y + spacingBetweenTexts : 0) + verticalPadding});
    SetActive(elementTransform, true);
    FollowPointer();
}

void TooltipUI::Hide() {
    SetActive(elementTransform, false);
}

void TooltipUI::OnUpdate() {
    if (elementTransform->Object().IsActiveSelf()) FollowPointer();
}

void TooltipUI::FollowPointer() {
    const auto toLocal = [this](Vec2 screenPoint) {
        // Measures from the canvas centre, to match the panel's centre anchor.
        return overlayCanvasRect->ScreenToLocal(screenPoint) - overlayCanvasRect->LocalRect().Center();
    };
    const Vec2 pointer = toLocal(Input::PointerPosition());
    const Vec2 size = elementTransform->Size();
    const float scaleFactor = overlayCanvasRect->Object().Scale().y;
    Vec2 wanted = pointer + Vec2(offset.x, (size.y / 2 + yOffset) * scaleFactor);
    // The farthest the panel's centre may lie from the canvas centre: 1920 wide with a 340 panel
    // and a margin of 80 gives 710.
    const Vec2 limit = (overlayCanvasRect->Size() - size) / 2.f - referenceSafeMargin;
    if (shownFor) {
        const Rect element = shownFor->ScreenRect();
        const float above = toLocal(element.max).y + size.y / 2 + yOffset;
        const float below = toLocal(element.min).y - size.y / 2 - yOffset;
        if (above <= limit.y) {
            wanted.y = above;
        } else if (below >= -limit.y) {
            wanted.y = below;
        }
    }
    // A panel too large for the canvas makes the bound negative; -10 then yields 10 for every
    // value, so the panel holds still.
    const auto keepInside = [](float value, float bound) { return std::max(-bound, std::min(value, bound)); };
    elementTransform->SetAnchoredPosition({keepInside(wanted.x, limit.x), keepInside(wanted.y, limit.y)});
}

}  // namespace game
