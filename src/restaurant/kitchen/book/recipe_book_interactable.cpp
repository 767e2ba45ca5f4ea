/*
 * Turns pointer events on the book into a tint, a scale and a toggle of the RecipeBookUI
 * singleton.
 */
#include "restaurant/kitchen/book/recipe_book_interactable.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"

namespace game {

void RecipeBookInteractable::OnStart() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    // A collider of any kind is kept; a box is added only when there is none.
    if (!GetComponent<Collider>()) Object().AddComponent<BoxCollider>();
    baseScale = Object().LocalScale();
}

void RecipeBookInteractable::Present(Color tint, float scale) {
    if (spriteRenderer) spriteRenderer->SetColor(tint);
    // Computed from the size recorded at the start, so repeated hovering does not add up.
    Object().SetLocalScale(baseScale * scale);
}

void RecipeBookInteractable::OnPointerDown() {
    auto* book = RecipeBookUI::Instance();
    if (!book) return;
    // Asked before Toggle changes the answer, so the sound goes with opening and not with closing.
    if (!book->IsOpen()) PlaySfx(sfxHelper, openSound);
    book->Toggle();
}

std::string RecipeBookInteractable::GetTooltipText() const {
    return T("Recipe Book");
}

Vec3 RecipeBookInteractable::GetTooltipPosition() const {
    return Position() + Vec3(0, 1, 0);
}

}  // namespace game
