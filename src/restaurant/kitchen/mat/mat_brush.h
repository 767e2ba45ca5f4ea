#pragma once

#include <optional>

#include "restaurant/kitchen/mat/mat_grid.h"

namespace game {

class ServerPlate;

/// The ingredient in hand as it moves over the mat: it previews the nearest empty slot and, while the button stays
/// down after a laying, paints further slots.
class MatBrush {
public:
    explicit MatBrush(ServerPlate& owner) : mat(owner) {}

    /// The empty slot that a press would fill now, or `NO_SLOT`.
    int SlotUnderPointer() const;
    void Update();
    void HidePreview();
    void BeginStroke(int slot);

private:
    struct Stroke {
        int lastSlot = NO_SLOT;
        Vec2 startScreenPosition;
        bool confirmed = false;  ///< The pointer has moved far enough for this to be no click.
    };

    void ShowPreview(int slot, const IngredientData& ingredient);
    void UpdateStroke(const IngredientData& ingredient);
    void Paint(int slot, const IngredientData& ingredient);

    ServerPlate& mat;
    Ref<SpriteRenderer> previewRenderer;
    int currentPreviewSlot = NO_SLOT;
    std::optional<Stroke> stroke;
};

}  // namespace game
