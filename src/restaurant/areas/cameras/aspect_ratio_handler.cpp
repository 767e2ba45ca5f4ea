#include "restaurant/areas/cameras/aspect_ratio_handler.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace game {

Rect AspectRatioHandler::FitViewport(float screenAspect, float pictureAspect) {
    const float scale = screenAspect / pictureAspect;
    return Rect::Around(Vec2(0.5f), scale < 1 ? Vec2(1, scale) : Vec2(1 / scale, 1));
}

void AspectRatioHandler::OnLateUpdate() {
    AdjustCamera();
    RestrictCursorToPlayableArea();
}

void AspectRatioHandler::AdjustCamera() {
    safeArea = FitViewport(Screen::WIDTH / Screen::HEIGHT, targetAspect);
    if (Camera* camera = Camera::Main()) {
        camera->viewport = safeArea;
        camera->background = colors::BLACK;
    }
}

void AspectRatioHandler::RestrictCursorToPlayableArea() {
    constexpr float BOTTOM_MARGIN = 60;
    if (!cursorSprite) return;

    cursorSprite->SetPosition({Input::PointerWorld(), 0});
    const Vec2 pointer = Input::PointerPosition() / Screen::SIZE;
    const Vec2 lowest = safeArea.min + Vec2(0, BOTTOM_MARGIN / Screen::HEIGHT);
    cursorSprite->SetActive(pointer.x >= lowest.x && pointer.y >= lowest.y && pointer.x < safeArea.max.x &&
                            pointer.y < safeArea.max.y);
}

}  // namespace game
