/*
 * Stops and restarts time, keeping a real-time clock that leaves out the pauses.
 */
#include "restaurant/core/pause_manager.h"

#include "common/core/boot/frame_rate.h"
#include "engine/application.h"
#include "engine/graphics/frame_animator.h"
#include "restaurant/frontend/music.h"

namespace game {

void PauseManager::OnCreate() {
    ReplaceInstance();
    if (!menu) return;
    for (auto* animator : menu->GetComponentsInChildren<FrameAnimator>(Include::Inactive))
        animator->clock = Clock::Real;
}

void PauseManager::OnStart() {
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
}

double PauseManager::RealNowUnpaused() {
    if (!instance) return Time::PreciseNow(Clock::Real);
    // Paused at 10 s and resumed at 14, the clock stands at 10 meanwhile and reads 11 at 15.
    return (instance->paused ? instance->pausedAt : Time::PreciseNow(Clock::Real)) - instance->pausedFor;
}

void PauseManager::PauseGame() {
    // A repeated call must not move the start, or the time already paused would count as played.
    if (!paused) pausedAt = Time::PreciseNow(Clock::Real);
    paused = true;
    Time::SetScale(0);
    if (auto* music = Music::Instance()) music->OnPaused();
}

void PauseManager::ContinueGame() {
    if (paused) pausedFor += Time::PreciseNow(Clock::Real) - pausedAt;
    paused = false;
    Time::SetScale(1);
    if (auto* music = Music::Instance()) music->OnResumed();
}

}  // namespace game
