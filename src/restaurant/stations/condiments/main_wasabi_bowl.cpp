/*
 * Keeps the count of wasabi portions and gives one to an empty small bowl per drag. Fill and
 * UseOne redraw the picture whenever they change the count, so the two stay in step. A drag begins
 * only with wasabi in the bowl and ends with the bowl going home, whatever it was dropped on.
 */
#include "restaurant/stations/condiments/main_wasabi_bowl.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "restaurant/stations/condiments/wasabi_bowl.h"

namespace game {
namespace {

WasabiBowl* SmallBowlUnderPointer() {
    return Physics::FindAt<WasabiBowl>(Input::PointerWorld());
}

}  // namespace

void MainWasabiBowl::OnStart() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    home.Record(Object());
    UpdatePicture();
}

void MainWasabiBowl::Fill() {
    currentUses = maxUses;
    UpdatePicture();
    PlaySfx(sfxHelper, fillSound);
}

void MainWasabiBowl::UseOne() {
    if (IsEmpty()) return;
    --currentUses;
    UpdatePicture();
}

void MainWasabiBowl::UpdatePicture() {
    SpritePtr picture;
    // The list starts at 0 portions, and its last picture also serves every higher count. With 4
    // pictures and 4 portions the index is min(4, 3) = 3, the same picture as for 3 portions.
    if (!fillLevelSprites.empty()) picture = fillLevelSprites[std::min(currentUses, Count(fillLevelSprites) - 1)];
    // A missing level picture falls back to the pair, and a missing filledSprite to emptySprite.
    // If that is null too, the present picture stays.
    if (!picture) picture = HasWasabi() && filledSprite ? filledSprite : emptySprite;
    if (picture && spriteRenderer) spriteRenderer->sprite = picture;
}

void MainWasabiBowl::OnPointerDown() {
    isDragging = HasWasabi();
    PlaySfx(sfxHelper, isDragging ? pickupSound : emptySound);
}

void MainWasabiBowl::OnUpdate() {
    if (!isDragging) return;
    FollowPointer(Object());
    const WasabiBowl* target = SmallBowlUnderPointer();
    SetTint(spriteRenderer, target && target->IsEmpty() ? colors::GREEN : colors::WHITE);
}

void MainWasabiBowl::OnPointerUp() {
    if (!std::exchange(isDragging, false)) return;
    SetTint(spriteRenderer, colors::WHITE);
    WasabiBowl* target = SmallBowlUnderPointer();
    if (target && target->IsEmpty()) {
        target->Fill();
        UseOne();
        PlaySfx(sfxHelper, placeSound);
    } else if (target) {
        // A bowl that still has wasabi costs no portion, only the error sound.
        PlaySfx(sfxHelper, errorSound);
    }
    home.SendHome(Object());
}

std::string MainWasabiBowl::GetTooltipText() const {
    if (IsEmpty()) return tooltip::Card(T("Main Wasabi Bowl"), T("Empty!"), T("Grate wasabi root"));
    return tooltip::Card(T("Main Wasabi Bowl"), tooltip::Count(T("Uses"), currentUses, maxUses),
                         T("Drag to small bowls"));
}

}  // namespace game
