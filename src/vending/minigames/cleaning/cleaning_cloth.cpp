/*
 * Moves the cleaning cloths with the pointer and passes their rubbing on to the mud or the paint.
 * Holding the button switches the shared rotation component on, which makes the visual lean and
 * circle; letting go brings it back to rest.
 */
#include "vending/minigames/cleaning/cleaning_cloth.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "vending/minigames/cleaning/graffiti_cleaner.h"
#include "vending/minigames/cleaning/mud_chunk.h"

namespace game::vending {
namespace {

constexpr float SETTLE_SPEED = 10;
/// The up and down of a scrub, against its side to side.
constexpr float VERTICAL_PACE = 1.3f;
constexpr float VERTICAL_REACH = 0.5f;

}  // namespace

void CleaningClothRotation::OnUpdate() {
    AimingObject::OnUpdate();
    if (!CanUpdate()) {
        clothVisual->SetLocalPosition(Lerp(clothVisual->LocalPosition(), restPosition, Time::Delta() * SETTLE_SPEED));
        return;
    }
    scrubTimer += Time::Delta() * scrubSpeed;
    // At a radius of 0.05 the cloth swings 0.05 to each side and 0.025 up and down. The unequal
    // paces keep it from retracing the same loop every time.
    const Vec3 loop(std::sin(scrubTimer), std::cos(scrubTimer * VERTICAL_PACE) * VERTICAL_REACH, 0);
    clothVisual->SetLocalPosition(restPosition + loop * scrubRadius);
    scrubSound.Play();
}

void CleaningClothModel::OnUpdate() {
    const Vec2 pointer = Input::PointerWorld();
    SetPosition({pointer, 0});
    rotation->ToggleCanUpdate(Input::Held());
    if (!Input::Held()) return;

    // Clean disables the blob's collider, which takes it out of later queries, so a blob is
    // reported once although this runs every frame.
    const Collider* touched = Physics::OverlapCircle(pointer, raycastRadius, mudLayerMask);
    MudChunk* mud = touched ? touched->GetComponent<MudChunk>() : nullptr;
    if (!mud) return;
    mud->Clean();
    PunchScale(Object());
    mudSound.Play();
    OnMudCleaned.Raise(*mud);
}

void CleaningClothGraffiti::OnUpdate() {
    // Comes before the early return, so that releasing the button also stops the scrubbing.
    rotation->ToggleCanUpdate(Input::Held());
    if (!Input::Held()) return;
    SetPosition({Input::PointerWorld(), 0});
    cleaner->EraseAtWorldPosition(Input::PointerWorld());
}

}  // namespace game::vending
