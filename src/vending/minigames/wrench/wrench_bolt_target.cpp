/*
 * Catches the wrench on touch and shows the bolt's state by colour and pulse. A touch locks the
 * wrench and starts the tightener, OnComplete returns the bolt to the panel and starts the pulse,
 * and Initialize resets it all for a new run.
 */
#include "vending/minigames/wrench/wrench_bolt_target.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "vending/minigames/wrench/wrench_draggable.h"
#include "vending/minigames/wrench/wrench_tightener.h"

namespace game::vending {
namespace {

constexpr float PULSE_DURATION = 0.6f;

}  // namespace

void WrenchBoltTarget::Initialize() {
    // A pulse still running would go on changing the scale that is reset below.
    pulse.Kill();
    Object().SetParent(mainPanel);
    Object().SetLocalPosition(initialPosition);
    Object().SetLocalRotation(0);
    Object().SetLocalScale(1);
    UpdateColorByProgress(0);
}

void WrenchBoltTarget::UpdateColorByProgress(float progress) {
    spriteRenderer->SetColor(Lerp(initialColor, targetColor, progress));
}

void WrenchBoltTarget::OnComplete() {
    Object().SetParent(mainPanel);
    pulse = PulseScale(Object(), PULSE_DURATION);
}

void WrenchBoltTarget::OnTriggerEnter(Collider& other) {
    auto* wrench = other.GetComponent<WrenchDraggable>();
    // A wrench that is already locked passes over the bolts it touches.
    if (!wrench || wrench->IsLocked()) return;
    wrench->LockToBolt(Object());
    wrenchTightener->StartTightening();
}

}  // namespace game::vending
