/*
 * Toggles the recipe book on a click, grows and tints under the pointer, and shows itself only in
 * the listed areas while the map is closed.
 */
#include "restaurant/day/status/recipe_book_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"

namespace game {

void RecipeBookButton::UpdateVisibility(bool isMapOpen) {
    Object().SetActive(!isMapOpen && Contains(recipeBookVisibleAreas, CurrentSushiArea()));
}

void RecipeBookButton::OnCreate() {
    image = GetComponent<Image>();
    normalColor = image->GetColor();
    // The scale set in the scene is the base, which hovering multiplies instead of replacing.
    baseScale = targetScale = Object().LocalScale();
    GetComponent<Button>()->OnClick.Subscribe([] {
        if (auto* book = RecipeBookUI::Instance()) book->Toggle();
    });
}

void RecipeBookButton::OnUpdate() {
    const Vec3 scale = Object().LocalScale();
    // Covers a share of the remaining distance each frame: at 60 frames per second and a speed of
    // 10, about a sixth.
    if (scale != targetScale) Object().SetLocalScale(Lerp(scale, targetScale, Time::Delta() * recipeBookScaleSpeed));
}

void RecipeBookButton::OnDisable() {
    // A button hidden under the pointer would otherwise come back still highlighted.
    SetHovered(false);
    Object().SetLocalScale(baseScale);
}

void RecipeBookButton::SetHovered(bool isHovered) {
    targetScale = baseScale * (isHovered ? recipeBookHoverScale : 1);
    if (image) image->SetColor(isHovered ? recipeBookHoverColor : normalColor);
}

}  // namespace game
