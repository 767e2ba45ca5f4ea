/*
 * Launches and steers the restaurant for play tests, and measures where its pictures lie in the
 * frame. The menu and travel steps pass the fixture's driver on to `playtest`, so a restaurant
 * must be running by then. The measuring functions read the scene as it stands at the call, so
 * their rectangles go stale when the view moves.
 */
#include "play/restaurant_play.h"

#include <filesystem>

#include "common/frontend/localization/stored_language.h"
#include "driver/screen_survey.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/storage/files.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/menus.h"

namespace game {

void RestaurantPlay::Launch(PointerDevice device, const RestaurantOptions& restaurant) {
    Restart(device);
    // Stored before the restaurant starts, so that its first texts are already in English.
    StoreLanguage("en");
    StartRestaurant(restaurant);
    play->Wait(0.1f);
}

void RestaurantPlay::StartNewGame() {
    playtest::StartNewGame(*play);
}

void RestaurantPlay::ContinueGame() {
    playtest::ContinueGame(*play);
}

void RestaurantPlay::SaveAndQuit() {
    playtest::SaveAndQuit(*play);
}

void RestaurantPlay::GoTo(SushiAreaType area) {
    playtest::GoTo(*play, area);
}

void RestaurantPlay::WaitForCurtain() {
    playtest::WaitForCurtain(*play);
}

void RestaurantPlay::BlockTheFirstSlot() {
    const std::string slot = DataPath("SaveSlot_0.json");
    std::filesystem::remove(slot);
    // The folder inside keeps the slot's path from being empty, so neither a plain `remove` nor a
    // file renamed onto it can clear the way.
    std::filesystem::create_directories(slot + "/in the way");
}

std::vector<Rect> PartsOnScreen(const GameObject& object) {
    std::vector<Rect> parts;
    if (const std::optional<Rect> place = playtest::FindOnScreen(object)) parts.push_back(*place);
    for (const GameObject* child : object.Children()) {
        std::ranges::copy(PartsOnScreen(*child), std::back_inserter(parts));
    }
    return parts;
}

Rect TowelLineOnScreen() {
    // In the backdrop's pixels: the rope runs along this row, and the towels hang from it down to the lower one.
    constexpr float ROPE_ROW = 67;
    constexpr float TOWELS_TOP = 59;
    constexpr float TOWELS_BOTTOM = 127;
    const SpriteRenderer& backdrop = *GameObject::Find("Dish Area/Backdrop")->GetComponent<SpriteRenderer>();
    const Bitmap pixels = backdrop.sprite->texture->FullResolution();
    const float scale = static_cast<float>(pixels.Width()) / backdrop.sprite->PixelSize().x;
    // The wall's tiles come in two colours; the rope and the towels are neither.
    const auto isTile = [](Color color) {
        return std::ranges::any_of(std::array{Color::Hex(0xB5D3CE), Color::Hex(0xDDEEE6)}, [color](Color tile) {
            return glm::length(Vec3(color.r, color.g, color.b) - Vec3(tile.r, tile.g, tile.b)) < 0.1f;
        });
    };
    std::optional<float> first;
    float last = 0;
    // At a scale of 2, rope row 67 lies 134 rows from the top; in a bitmap 400 high that is row
    // 265.
    const int row = pixels.Height() - 1 - RoundToInt(ROPE_ROW * scale);  // The bitmap's rows go upwards.
    for (int x = 0; x < pixels.Width(); ++x) {
        if (isTile(ToColor(pixels.At(x, row)))) continue;
        if (!first) first = static_cast<float>(x) / scale;
        // The pixel's far edge, back in the backdrop's own pixels. With nothing but tiles in the
        // row, both ends stay 0 and the line has no width.
        last = static_cast<float>(x + 1) / scale;
    }
    const Rect drawn = backdrop.Bounds();
    const float unitsPerPixel = drawn.Width() / backdrop.sprite->PixelSize().x;
    const Vec2 topLeft(drawn.min.x, drawn.max.y);
    // Rows count downwards but world heights upwards, so the lower row, 127, gives the rectangle's
    // minimum.
    const Rect line{topLeft + Vec2(first.value_or(0), -TOWELS_BOTTOM) * unitsPerPixel,
                    topLeft + Vec2(last, -TOWELS_TOP) * unitsPerPixel};
    return Camera::Main()->WorldToScreenTransform().Apply(line);
}

void RestaurantPlay::TearDown() {
    // A test that provokes an error on purpose must clear `errors` before it ends.
    for (const LogCapture::Line& line : errors.Lines()) ADD_FAILURE() << "The game logged: " << line.text;
}

}  // namespace game
