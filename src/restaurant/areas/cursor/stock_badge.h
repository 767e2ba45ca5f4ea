#pragma once

#include "common/core/prelude.h"

namespace game {

/// The small count beside an ingredient in hand. It warms when the stock runs low and turns red when it is gone.
class StockBadge {
public:
    struct Style {
        SpritePtr badgeSingleNormal, badgeSingleAlert, badgeDoubleNormal, badgeDoubleAlert;
        Vec2 badgeSingleSize{24, 24};
        Vec2 badgeDoubleSize{34, 24};  ///< From three digits on.
        Vec2 stockBadgeOffset{10, -10};
        int stockAlertThreshold = 3;
        Color lowStockTint{1, 0.75f, 0.4f, 1};
        Color stockTextColor{0.1f, 0.1f, 0.1f, 1};
        float stockTextFontSize = 14;
    };

    /// Builds it, hidden.
    StockBadge(GameObject& parent, Style style);

    void Show(int count);
    void Hide();

private:
    Style style;
    Ref<Image> image;
    Ref<Label> label;
};

}  // namespace game
