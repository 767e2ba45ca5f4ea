/*
 * Takes a bowl through one round: empty, filled, carried, served and replaced. The isFilled flag
 * decides what is possible: an empty bowl can show the pour preview but not be picked up, and a
 * filled one the reverse. Serving passes the look on to the dish, spawns a fresh bowl from this
 * one's settings and then destroys this one.
 */
#include "restaurant/stations/condiments/soy_sauce_bowl.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/soft_sprites.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr StreamShape SOY_STREAM{.width = 20,
                                 .height = 40,
                                 .bottomHalfWidth = 2,
                                 .topHalfWidth = 6,
                                 .color = {0.25f, 0.1f, 0.02f, 0.9f},
                                 .edgeFade = 0.4f};
constexpr int PREVIEW_ORDER_ABOVE_BOWL = 2;
constexpr int SERVED_ORDER = 72;

}  // namespace

void SoySauceBowl::OnStart() {
    CondimentBowl::OnStart();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    pourPreview.Build(Object(), *this, SOY_STREAM, SortingOrder() + PREVIEW_ORDER_ABOVE_BOWL);
    spriteRenderer->sprite = emptySprite;
    // Comes last, because Fill hides the preview built above and replaces the empty sprite.
    if (startFilled) Fill();
}

int SoySauceBowl::SortingOrder() const {
    return spriteRenderer->sortingOrder;
}

void SoySauceBowl::Fill() {
    // Sets the flag and reads its old value in one step, so a second call on a filled bowl neither
    // changes the sprite nor plays the sound again.
    if (std::exchange(isFilled, true)) return;
    HidePourPreview();
    spriteRenderer->sprite = filledSprite;
    PlaySfx(audioSource, fillSound);
}

void SoySauceBowl::Empty() {
    isFilled = false;
    spriteRenderer->sprite = emptySprite;
}

void SoySauceBowl::ShowPourPreview(bool opaque) {
    if (!isFilled) pourPreview.Show(*this, opaque);
}

void SoySauceBowl::OnPointerDown() {
    if (!isFilled) return;
    StartCarrying(snapDistance);
    PlaySfx(audioSource, pickupSound);
}

void SoySauceBowl::OnRefused() {
    PlaySfx(audioSource, errorSound);
}

void SoySauceBowl::OnServed(SpriteRenderer* dish) {
    if (dish) {
        dish->sprite = soySauceVisualSprite ? soySauceVisualSprite : filledSprite;
        dish->sortingOrder = SERVED_ORDER;
    }
    PlaySfx(audioSource, placeSound);
    ReportToTutorial(TutorialCompletion::ServeSoySauce);
    // Comes before the destruction, since the new bowl is built from this one's home, collider and
    // settings.
    SpawnNewEmptyBowl();
    Object().Destroy();
}

// The object is created inactive and switched on at the very end, so that its components and
// settings are in place before it goes live.
void SoySauceBowl::SpawnNewEmptyBowl() const {
    GameObject& object = GameObject::CreateInactive("SoySauceBowl", home.Parent());
    object.SetPosition(home.Position());
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = emptySprite;
    renderer.sortingOrder = SortingOrder();
    const auto* box = GetComponent<BoxCollider>();
    AddTrigger(object, box ? box->size : Vec2(), box ? box->offset : Vec2());
    object.AddComponent<CursorHoverable>();
    // The new bowl's reference is left unset; its OnStart finds this component by itself.
    if (audioSource) object.AddComponent<AudioSource>();
    // Copies the settings base and nothing else. Both startFilled and isFilled lie outside it and
    // keep their default of false, so the new bowl starts empty.
    object.AddComponent<SoySauceBowl>().SoySauceBowlSettings::operator=(*this);
    object.SetActive(true);
}

std::string SoySauceBowl::GetTooltipText() const {
    if (isFilled) return tooltip::Card(T("Soy Sauce Bowl"), T("Drag to customer"));
    return tooltip::Card(T("Soy Sauce Bowl"), T("Empty!"), T("Fill from bottle"));
}

}  // namespace game
