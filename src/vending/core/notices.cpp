/*
 * Shows short floating messages with a matching sound, and takes payments that report their
 * outcome this way. The public functions choose a style and a place, and ShowNotice does the rest.
 * The floating text spawner serves both the text and the sound, so without it notices are silently
 * dropped.
 */
#include "vending/core/notices.h"

#include "common/core/extensions/color_database.h"
#include "common/core/floating_text/floating_text_spawner.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "vending/core/earning_controller.h"

namespace game::vending {
namespace {

// The color is a pointer to a member, so the styles can be compile-time constants and the actual
// color is looked up when a notice appears.
struct NoticeStyle {
    Color ColorDataLibrary::*color;
    std::string_view sound;
    float rise = 20;
    float duration = 2;
};

constexpr NoticeStyle GOOD_NEWS{&ColorDataLibrary::positive, "common/success"};
// Rises further and stays longer than the default of 20 and 2.
constexpr NoticeStyle REFUSAL{&ColorDataLibrary::negative, "common/refuse", 40, 3};
constexpr NoticeStyle SHORT_OF_MONEY{&ColorDataLibrary::defaultColor, "common/refuse"};
constexpr NoticeStyle PAYMENT{&ColorDataLibrary::negative, "common/purchase"};

/// Low in the middle of the screen, over the road, which a street leaves free of machines.
constexpr Vec2 OVER_THE_ROAD{Screen::WIDTH / 2, 120};

/// None: at the pointer.
std::optional<Vec3> RoadPoint() {
    const Camera* camera = Camera::Main();
    return camera ? std::optional(camera->ScreenToWorld(OVER_THE_ROAD)) : std::nullopt;
}

void ShowNotice(const std::string& message, const NoticeStyle& style, bool overTheRoad = false) {
    auto* spawner = FloatingTextSpawner::Instance();
    auto* colors = ColorDatabase::Instance();
    // Leaves before the sound as well, so a notice is never heard without being shown.
    if (!spawner || !colors) return;
    // Without a main camera there is no point over the road, and the notice falls back to the
    // pointer.
    const std::optional<Vec3> point = overTheRoad ? RoadPoint() : std::nullopt;
    // `message` is shown as it comes; callers translate it beforehand.
    spawner->SpawnText(message, colors->Library.*style.color, nullptr, !point, point, style.rise, style.duration);
    PlayCitySound(style.sound);
}

}  // namespace

void ShowGoodNews(std::string_view message) {
    ShowNotice(T(message), GOOD_NEWS);
}

void ShowRefusal(std::string_view message) {
    ShowNotice(T(message), REFUSAL);
}

void ShowGoodNewsOverTheRoad(std::string_view message) {
    ShowNotice(T(message), GOOD_NEWS, true);
}

void ClearNotices() {
    if (auto* spawner = FloatingTextSpawner::Instance()) spawner->Clear();
}

// Returns true once the price is covered, so callers hand over the goods only then. A price of 0
// takes nothing and still counts as paid.
bool TryPay(float dollars, bool showOverTheRoad) {
    EarningController& earnings = *EarningController::Instance();
    if (earnings.Money() < dollars) {
        // Appears at the pointer even if `showOverTheRoad` is set; that choice affects only the
        // payment notice.
        ShowNotice(T("Not enough money!"), SHORT_OF_MONEY);
        return false;
    }
    // The result can be ignored, because the balance was checked just above.
    earnings.DecreaseMoney(dollars);
    ShowNotice(Format("-${0}", dollars), PAYMENT, showOverTheRoad);
    return true;
}

void PlayCitySound(std::string_view clip) {
    // Plays through the SFXHelper on the spawner's object, so there is no sound while no spawner
    // exists.
    if (auto* spawner = FloatingTextSpawner::Instance()) PlaySfx(spawner->GetComponent<SFXHelper>(), Sound(clip));
}

}  // namespace game::vending
