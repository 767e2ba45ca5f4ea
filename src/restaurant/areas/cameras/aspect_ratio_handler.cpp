/*
 * Late in each frame, fits the camera's picture to the target shape, then shows the cursor only
 * while the pointer is inside it. The fit comes first because the cursor test reads the safe area
 * that it stores.
 */
#include "restaurant/areas/cameras/aspect_ratio_handler.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace game {

Rect AspectRatioHandler::FitViewport(float screenAspect, float pictureAspect) {
    // A 4:3 picture on a 16:9 screen gives 1.33, so it keeps the full height and takes 0.75 of the
    // width. Below 1, the height shrinks instead.
    const float scale = screenAspect / pictureAspect;
    return Rect::Around(Vec2(0.5f), scale < 1 ? Vec2(1, scale) : Vec2(1 / scale, 1));
}

void AspectRatioHandler::OnLateUpdate() {
    AdjustCamera();
    RestrictCursorToPlayableArea();
}

void AspectRatioHandler::AdjustCamera() {
    // The frame keeps its shape in the window, so a picture of the target's shape within the frame has it there too.
    const Rect picture = FitViewport(Screen::WIDTH / Screen::HEIGHT, targetAspect);
    const Vec2 window = Screen::WindowSize();
    const Rect frame = Letterbox(window);
    safeArea = {(frame.min + picture.min * frame.Size()) / window, (frame.min + picture.max * frame.Size()) / window};
    if (Camera* camera = Camera::Main()) {
        camera->viewport = picture;
        camera->background = colors::BLACK;
    }
}

void AspectRatioHandler::RestrictCursorToPlayableArea() {
    constexpr float BOTTOM_MARGIN = 60;  ///< Window pixels.
    if (!cursorSprite) return;

    cursorSprite->SetPosition({Input::PointerWorld(), 0});
    const Vec2 window = Screen::WindowSize();
    const Rect frame = Letterbox(window);
    // Goes from screen units through the frame to shares of the window, the measure that the safe
    // area uses.
    const Vec2 pointer = (frame.min + Input::PointerPosition() / Screen::SIZE * frame.Size()) / window;
    const Vec2 lowest = safeArea.min + Vec2(0, BOTTOM_MARGIN / window.y);
    cursorSprite->SetActive(pointer.x >= lowest.x && pointer.y >= lowest.y && pointer.x < safeArea.max.x &&
                            pointer.y < safeArea.max.y);
}

}  // namespace game
