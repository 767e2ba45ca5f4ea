/*
 * Lets the pointer carry a rag and turns each entry into a stain's collider into one wipe. A press
 * sets the dragging flag, the update moves the rag and watches for the release, and the trigger
 * callbacks act only while the flag is set. The scrubbing sound starts with a wipe and fades when
 * the rag leaves the stain, the stain is gone or the drag ends.
 */
#include "restaurant/dishwashing/tables/table_cloth.h"

#include "common/core/world/carry.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "restaurant/dishwashing/line/wipe_sound.h"
#include "restaurant/dishwashing/tables/table_dirt.h"

namespace game {
namespace {

const Vec2 FALLBACK_SIZE{0.8f, 0.8f};

}  // namespace

void TableCloth::OnCreate() {
    // The first cloth keeps the instance, and a second one does not displace it.
    if (!Instance()) ReplaceInstance();
    initialPosition = Position();
    auto* collider = GetComponent<Collider>();
    (collider ? *collider : AddTrigger(Object(), FALLBACK_SIZE)).isTrigger = true;
    swish = Object().AddComponent<WipeSound>();
    Show(idleSprite);
}

void TableCloth::SetInitialPosition(Vec3 position) {
    initialPosition = position;
    SetPosition(position);
}

void TableCloth::OnPointerDown() {
    isDragging = true;
    Show(dragSprite);
    PlaySfx(sfxHelper, pickupSound);
}

void TableCloth::OnUpdate() {
    if (!isDragging) return;
    FollowPointer(Object(), dragZPosition, {dragXOffset, dragYOffset});
    if (!Input::Held()) EndDragging();
}

void TableCloth::EndDragging() {
    // The flag falls before the rag jumps home, so a stain met on that jump is not wiped.
    isDragging = false;
    swish->FadeOut(wipeSoundFadeOutDuration);
    SetPosition(initialPosition);
    Show(idleSprite);
    PlaySfx(sfxHelper, dropSound);
}

void TableCloth::OnTriggerEnter(Collider& other) {
    auto* dirt = other.GetComponent<TableDirt>();
    if (!isDragging || !dirt || dirt->IsClean()) return;
    swish->Play(wipeSound, wipeSoundCooldown);
    dirt->Wipe();
    if (dirt->IsClean()) swish->FadeOut(wipeSoundFadeOutDuration);
}

void TableCloth::OnTriggerExit(Collider& other) {
    if (isDragging && other.GetComponent<TableDirt>()) swish->FadeOut(wipeSoundFadeOutDuration);
}

void TableCloth::Show(const SpritePtr& sprite) {
    auto* picture = GetComponent<SpriteRenderer>();
    if (picture && sprite) picture->sprite = sprite;
}

}  // namespace game
