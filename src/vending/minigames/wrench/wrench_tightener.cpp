/*
 * Turns the pointer's circling into rotation of the wrench and progress of the bolt. Initialize
 * resets the state and chooses the arrow, and StartTightening opens the gate that OnUpdate checks.
 * While the pointer is held, a frame's swing goes either to Resist, when it runs against the
 * arrow, or to Turn, which adds it to currentRotation. Reaching requiredRotation closes the gate
 * again and raises OnTightenComplete.
 */
#include "vending/minigames/wrench/wrench_tightener.h"

#include "common/core/extensions/extensions.h"
#include "common/core/extensions/tween_transform_extension.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "vending/minigames/wrench/wrench_bolt_target.h"
#include "vending/minigames/wrench/wrench_draggable.h"

namespace game::vending {
namespace {

constexpr float DEAD_ZONE = 0.01f;  ///< Pixels.
constexpr float MAX_STEP = 15;      ///< Degrees a frame.

constexpr float NORMAL_PULSE = 0.6f;
constexpr float FAST_PULSE = 0.45f;

constexpr float SHAKE_COOLDOWN = 0.25f;
constexpr float SHAKE_ANGLE = 10;
constexpr float SHAKE_DURATION = 0.2f;
constexpr int SHAKE_VIBRATO = 6;

constexpr float TREMBLE_DURATION = 0.15f;
constexpr int TREMBLE_VIBRATO = 4;
constexpr float TREMBLE_ELASTICITY = 0.5f;

}  // namespace

void WrenchTightener::Initialize() {
    isTightening = false;
    currentRotation = 0;
    boltTarget->Initialize();
    wrenchDraggable->Initialize();
    // Arrow() depends on clockWise, so the old arrow's tweens must be killed before a new
    // direction is drawn.
    KillTweens(Arrow());
    if (enableRandomRotation) clockWise = GetRandomBool();
    cwSprite->SetActive(clockWise);
    cwwSprite->SetActive(!clockWise);
    PlayPulseAnimation(NORMAL_PULSE);
}

void WrenchTightener::StartTightening() {
    isTightening = true;
    // Without this the first swing would be measured from wherever the pointer was last counted.
    lastPointer = Input::PointerPosition();
}

void WrenchTightener::OnUpdate() {
    if (!isTightening || !Input::Held()) return;
    const std::optional<float> swing = PointerSwing();
    if (!swing) return;
    // Swings are positive counter-clockwise. A refused swing leaves lastPointer alone, so the way
    // back must be made up first: 20 degrees wrong and then 25 right count as 5.
    if (clockWise ? *swing > 0 : *swing < 0) return Resist();
    Turn(*swing);
    lastPointer = Input::PointerPosition();
}

std::optional<float> WrenchTightener::PointerSwing() const {
    const Vec2 center = Camera::Main()->WorldToScreen(boltTarget->Position());
    const Vec2 from = lastPointer - center;
    const Vec2 to = Input::PointerPosition() - center;
    // So close to the centre the direction to the pointer means nothing, and a tiny move could
    // read as half a turn.
    if (Length(from) < DEAD_ZONE || Length(to) < DEAD_ZONE) return {};
    return DeltaAngle(AngleOf(from), AngleOf(to));
}

void WrenchTightener::Resist() {
    // The cooldown is tried last, so it is not spent while a shake is still running.
    if (!shake.IsActive() && shakes.TryUse(SHAKE_COOLDOWN)) {
        shake = TweenPunchRotation(wrenchDraggable->Object(), SHAKE_ANGLE, SHAKE_DURATION, SHAKE_VIBRATO);
        wrongWaySound.Play();
    }
    SetPulsePace(NORMAL_PULSE);
}

void WrenchTightener::Turn(float swing) {
    // A running shake drives the same rotation that this turn is about to change.
    shake.Kill();
    SetPulsePace(FAST_PULSE);

    // Taken before the turn is added, so colour, tremble, sensitivity and listeners all work with
    // the same value.
    const float progress = Progress();
    const float sensitivity = harderOnProgress ? Lerp(sensitivityMax, sensitivityMin, progress) : sensitivityMax;
    // With the default settings at half progress the sensitivity is 0.6, so a swing of -10 turns
    // the wrench by -6. A swing of -40 is cut to -15 first and gives -9; the excess is lost,
    // because OnUpdate then moves lastPointer on.
    const float turn = Clamp(swing, -MAX_STEP, MAX_STEP) * sensitivity;
    boltTarget->UpdateColorByProgress(progress);
    Tremble(progress);

    // Progress grows by the size of the turn, while the wrench itself follows its sign.
    currentRotation += std::abs(turn);
    GameObject& wrench = wrenchDraggable->Object();
    wrench.SetLocalRotation(wrench.LocalRotation() + turn);
    if (turn != 0) turnSound.Play();
    OnProgressUpdated.Raise(progress);
    if (currentRotation >= requiredRotation) CompleteTightening();
}

void WrenchTightener::Tremble(float progress) {
    if (!enableMicroShake || progress < microShakeStartThreshold || !trembles.TryUse(microShakeCooldown)) return;
    TweenPunchRotation(wrenchDraggable->Object(), microShakeStrength, TREMBLE_DURATION, TREMBLE_VIBRATO,
                       TREMBLE_ELASTICITY);
}

void WrenchTightener::CompleteTightening() {
    // Cleared before the event, so listeners find the tightening already over.
    isTightening = false;
    OnTightenComplete.Raise();
    // The bolt has to leave the wrench before the wrench pulls back, or it would be carried away
    // as its child.
    boltTarget->OnComplete();
    wrenchDraggable->OnComplete();
    KillTweens(Arrow());
    PunchScaleDisappear(Arrow());
}

void WrenchTightener::PlayPulseAnimation(float duration) {
    pulseDuration = duration;
    KillTweens(Arrow());
    PulseScale(Arrow(), duration);
}

void WrenchTightener::SetPulsePace(float duration) {
    // Turn and Resist ask for a pace every frame; restarting the pulse at the same pace would keep
    // it at its beginning.
    if (duration != pulseDuration) PlayPulseAnimation(duration);
}

}  // namespace game::vending
