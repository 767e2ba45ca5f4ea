/*
 * Slides and turns a lid between its closed pose and an open one while the pointer is over the
 * station. The pointer handlers only flip isOpen and play a sound; OnUpdate does the moving, so a
 * reversal midway continues from where the lid is.
 */
#include "restaurant/stations/rice/rice_station_lid_anim.h"

#include "common/frontend/audio/sfx_helper.h"

namespace game {

void RiceStationLidAnim::OnStart() {
    if (!lidObject) return;
    closedPosition = lidObject->LocalPosition();
    closedRotation = lidObject->LocalRotation();
}

void RiceStationLidAnim::OnUpdate() {
    if (!lidObject) return;
    // Clamped so that a long frame lands on the target instead of passing it: at a speed of 8, a
    // 0.2 s frame gives 1.6, cut to 1.
    const float share = Clamp01(Time::Delta() * animationSpeed);
    const Vec3 position = isOpen ? closedPosition + openPositionOffset : closedPosition;
    const float rotation = isOpen ? closedRotation + openRotation : closedRotation;
    lidObject->SetLocalPosition(Lerp(lidObject->LocalPosition(), position, share));
    lidObject->SetLocalRotation(LerpAngle(lidObject->LocalRotation(), rotation, share));
}

void RiceStationLidAnim::OnPointerEnter() {
    isOpen = true;
    PlaySfx(sfxHelper, lidOpenSound);
}

void RiceStationLidAnim::OnPointerExit() {
    isOpen = false;
    PlaySfx(sfxHelper, lidCloseSound);
}

}  // namespace game
