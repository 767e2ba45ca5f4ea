#pragma once

#include "common/core/base/base_pop_up.h"

namespace game {

/// The world tooltip: a text on a card that fades in and out, and that the pointer passes through.
class ToolTipInfoPopUp : public BasePopUp {
public:
    Ref<RectTransform> backgroundRect;
    Ref<Label> text;
    float maxTextWidth = 460;  ///< Pixels; longer lines wrap.
    float openSpeed = 6;       ///< Whole openings a second.
    float closeSpeed = 5;      ///< Likewise.

    /// Null in a scene without `GameAssets`.
    /// The card hangs from `localPos` to whichever side keeps it on the screen and, where it can, off `keepClear`.
    static ToolTipInfoPopUp* Create(GameObject* parent, Vec3 localPos, const std::string& message,
                                    const std::vector<Rect>& keepClear = {});

    void UpdateText(const std::string& message);
    void StartAnim() override;
    void EndAnim() override;

private:
    void OnUpdate() override;
    void Setup(GameObject* parent, Vec3 localPos, const std::string& message, const std::vector<Rect>& keepClear);
    void LetPointerThrough();
    void TurnAwayFromScreenEdges(const std::vector<Rect>& keepClear);
    /// Hangs the card from that corner, and moves it as far in as the screen's edges need.
    void HangFrom(Vec2 pivot);
    void ShowProgress();

    Ref<CanvasGroup> tooltipCanvasGroup;
};

}  // namespace game
