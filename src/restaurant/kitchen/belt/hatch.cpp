/*
 * Passes plates let go near it to the conveyor belt and colours itself to show whether a carried
 * plate would be taken. OnUpdate remembers the plate dragged within reach in nearbyPlate, and
 * OnLateUpdate hands it to SendPlate on release, which accepts or rejects it. Accepting also asks
 * the spawner for another plate, while rejecting starts a timed flash.
 */
#include "restaurant/kitchen/belt/hatch.h"

#include "common/core/world/reach.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"

namespace game {
namespace {

constexpr float FLASH_DURATION = 0.3f;

}  // namespace

void Hatch::OnStart() {
    if (!conveyorBelt) conveyorBelt = FindFirst<ConveyorBelt>();
    if (!conveyorBelt) Log::Error("Hatch: ConveyorBelt bulunamadı!");
    UpdateVisual(normalColor);
}

void Hatch::OnUpdate() {
    ServingPlate* carried = FindFirstWhere<ServingPlate>(
        [this](const ServingPlate& plate) { return plate.IsDragging() && IsWithinReach(plate); });
    if (carried) {
        UpdateVisual(WouldAccept(*carried) ? highlightColor : rejectColor);
    } else if (!flash.IsRunning()) {
        // Skipped while the flash runs, or the reject colour would be gone by the next update.
        UpdateVisual(normalColor);
    }
    // A plate that nothing took has jumped home by the time the release is seen here.
    if (!Input::Released()) nearbyPlate = carried;
}

void Hatch::OnLateUpdate() {
    if (!Input::Released()) return;
    // The exchange empties the field, so a remembered plate is used for one release at most.
    ServingPlate* letGo = std::exchange(nearbyPlate, nullptr);
    if (letGo && !letGo->cameFromConveyorBelt) return SendPlate(letGo);
    // With no usable memory, plates are searched by where they are now. Finding none gives null,
    // which SendPlate ignores.
    SendPlate(FindFirstWhere<ServingPlate>([this](const ServingPlate& plate) { return IsWithinReach(plate); }));
}

bool Hatch::IsWithinReach(const ServingPlate& plate) const {
    // Plates marked as coming from the belt are left out, so they neither light the hatch up nor
    // get sent through it again.
    return !plate.cameFromConveyorBelt && IsInReach(plate.Position(), Position(), acceptRadius);
}

bool Hatch::WouldAccept(const ServingPlate& plate) const {
    return !requireProducts || plate.HasProducts();
}

void Hatch::SendPlate(ServingPlate* plate) {
    if (!plate) return;
    WouldAccept(*plate) ? AcceptPlate(*plate) : RejectPlate();
}

void Hatch::AcceptPlate(ServingPlate& plate) {
    if (!conveyorBelt) return Log::Error("Hatch: ConveyorBelt referansı yok!");
    Log::Info("Hatch: Plate kabul edildi, ConveyorBelt'e ışınlanıyor...");
    plate.ResetDraggingState();
    if (!conveyorBelt->AddPlateToBelt(plate, false)) {
        if (!plate.cameFromConveyorBelt) plate.ReturnToPosition();
        return RejectPlate();
    }
    if (auto* spawner = ServingPlateSpawner::Instance()) spawner->SpawnPlate();
    PlaySound(acceptSound);
    OnPlateAccepted.Raise(&plate);
    UpdateVisual(normalColor);
}

void Hatch::RejectPlate() {
    Log::Info("Hatch: Plate reddedildi (ürün yok)");
    PlaySound(rejectSound);
    OnPlateRejected.Raise();
    // A second rejection during the flash starts it over, so the colour then holds for a full 0.3
    // seconds more.
    RestartRoutine(flash, FlashRejectColor());
}

Routine Hatch::FlashRejectColor() {
    UpdateVisual(rejectColor);
    co_await Wait(FLASH_DURATION);
    UpdateVisual(normalColor);
}

void Hatch::UpdateVisual(Color color) const {
    if (hatchRenderer) hatchRenderer->SetColor(color);
}

void Hatch::PlaySound(Clip clip) const {
    PlaySfx(&Object().GetOrAddComponent<AudioSource>(), clip, soundVolume);
}

}  // namespace game
