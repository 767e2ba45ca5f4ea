/*
 * Keeps a reusable bowl whose hasWasabi flag and visual change together. Fill sets both, and
 * serving clears both before the same bowl goes home, so no replacement is spawned.
 */
#include "restaurant/stations/condiments/wasabi_bowl.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/stations/shared/serving.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {

void WasabiBowl::OnStart() {
    CondimentBowl::OnStart();
    // Takes the flag as it stands instead of assuming an empty bowl, so a Fill that came earlier
    // still shows.
    SetActive(wasabiVisual, hasWasabi);
}

void WasabiBowl::Fill() {
    hasWasabi = true;
    SetActive(wasabiVisual, true);
    PointTutorialAt(Object(), TutorialCompletion::ServeWasabi, OrderStepType::Wasabi);
}

void WasabiBowl::UseWasabi() {
    hasWasabi = false;
    SetActive(wasabiVisual, false);
}

void WasabiBowl::OnPointerDown() {
    // An empty bowl stays where it is and just plays the empty sound.
    if (hasWasabi) StartCarrying(bubbleSnapRadius);
    PlaySfx(sfxHelper, hasWasabi ? pickupSound : emptySound);
}

void WasabiBowl::OnRefused() {
    PlaySfx(sfxHelper, errorSound);
}

void WasabiBowl::OnServed(SpriteRenderer* dish) {
    // Without a dish or a sprite for it, the serving still goes through and the dish's look is
    // left alone.
    if (dish && wasabiOnPlateSprite) dish->sprite = wasabiOnPlateSprite;
    UseWasabi();
    PlaySfx(sfxHelper, placeSound);
    ReportToTutorial(TutorialCompletion::ServeWasabi);
    ReturnHome();
}

std::string WasabiBowl::GetTooltipText() const {
    if (hasWasabi) return tooltip::Card(T("Wasabi Bowl"), T("Drag to customer"));
    return tooltip::Card(T("Wasabi Bowl"), T("Empty!"), T("Fill from main bowl"));
}

}  // namespace game
