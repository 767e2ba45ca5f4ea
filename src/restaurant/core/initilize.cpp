/*
 * Applies settings when the scene is created and again when it starts, then optionally keeps a
 * frame counter up to date.
 */
#include "restaurant/core/initilize.h"

#include "common/core/boot/frame_rate.h"
#include "engine/application.h"
#include "engine/text/text.h"
#include "restaurant/frontend/settings.h"

namespace game {
namespace {

constexpr float FRAME_TIME_SMOOTHING = 0.1f;

}  // namespace

void Initilize::OnCreate() {
    if (settings) {
        settings->BootSettings();
    } else {
        Log::Error("Settings为空!");
    }
}

void Initilize::OnStart() {
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // With no live Settings, a temporary one does the work and is destroyed at once.
    if (auto* live = Settings::Instance()) return live->BootSettings();
    GameObject& temporary = GameObject::CreateInactive("Settings");
    temporary.AddComponent<Settings>().BootSettings();
    temporary.DestroyNow();
}

void Initilize::OnUpdate() {
    if (!ShowFPS || !fpsText) return;
    // A tenth of the difference per frame: from 0.020 s, a 0.030 s frame gives 0.021, shown as 48.
    smoothedFrameTime = Lerp(smoothedFrameTime, Time::RealDelta(), FRAME_TIME_SMOOTHING);
    fpsText->SetText(std::to_string(CeilToInt(1 / smoothedFrameTime)));
}

}  // namespace game
