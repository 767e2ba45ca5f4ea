#pragma once

#include "common/core/base/singletons.h"
#include "common/core/tooltips/tooltip_provider.h"

namespace game {

/// The overlay tooltip: a titled panel that follows the pointer. It sits on an object that stays active, above the
/// panel. The tip of an interface element stands above that element, or below it where there is no room above, so
/// that it covers neither the element nor those beside it in its row.
class TooltipUI : public Singleton<TooltipUI> {
public:
    Ref<RectTransform> elementTransform;  ///< The panel, anchored and pivoted at the centre.
    Ref<Label> titleText;
    Ref<Label> bodyText;
    Ref<RectTransform> overlayCanvasRect;
    Vec2 offset;  ///< Only x counts.
    float yOffset = 16;
    float maxWidth = 500;
    float horizontalPadding = 40;
    float verticalPadding = 30;
    float spacingBetweenTexts = 10;
    float referenceSafeMargin = 80;

    void Show(const std::optional<TooltipData>& data, RectTransform* element = nullptr);
    void Hide();

private:
    void OnUpdate() override;
    void FollowPointer();

    Ref<RectTransform> shownFor;
};

}  // namespace game
