#pragma once

#include <optional>

#include "common/core/base/singletons.h"
#include "restaurant/areas/cursor/stock_badge.h"

namespace game {

struct IngredientData;

enum class CursorState { Normal, Hover, Drag, Ingredient };

struct IngredientCursorSize {
    const IngredientData* ingredient = nullptr;
    Vec2 size{48, 48};
};

/// Dresses the drawn pointer: a finger, an open hand over what can be taken, a fist while dragging, or the ingredient
/// in hand with its stock. Something else moves the image; the manager stands outside the image's canvas.
class CursorManager : public Component, public StaticInstance<CursorManager> {
public:
    Ref<Image> pointerImage;
    SpritePtr normalCursor;  ///< The image's own unless set.
    SpritePtr hoverCursor, dragCursor;
    Vec2 ingredientCursorSize{48, 48};
    std::vector<IngredientCursorSize> ingredientCursorSizes;
    SpritePtr grabOverlaySprite;  ///< The hand on the ingredient; `dragCursor` unless set.
    Vec2 grabOverlaySize{32, 32};
    Vec2 grabOverlayOffset{0, 12};
    StockBadge::Style badgeStyle;
    LayerMask hoverLayerMask = LayerMask::All();
    bool IsActiveCursor = true;  ///< Shows the system's cursor instead of the drawn one.

    CursorState CurrentState() const { return currentState; }
    /// Neither takes an ingredient out of the hand.
    void ForceDragCursor();
    void ForceReset();

private:
    struct ImagePose {
        Vec2 size, pivot, anchoredPosition;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BuildAttachments();
    bool IsOverHoverable() const;
    void SetState(CursorState state);
    void ShowPicture(SpritePtr sprite, const ImagePose& pose);
    void ShowIngredient();
    void OnIngredientSelected(const IngredientData* ingredient);
    void OnStockChanged(const IngredientData* ingredient, int newStock);

    CursorState currentState = CursorState::Normal;
    const IngredientData* currentIngredientData = nullptr;
    ImagePose restingPose;
    Ref<Image> grabOverlayImage;
    std::optional<StockBadge> stockBadge;
};

}  // namespace game
