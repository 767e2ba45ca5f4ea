#include "vending/core/notices.h"

#include "core/extensions/color_database.h"
#include "core/floating_text/floating_text_spawner.h"
#include "engine/audio/audio_clip.h"
#include "frontend/audio/sfx_helper.h"
#include "frontend/localization/translate.h"
#include "vending/core/earning_controller.h"

namespace game::vending {
namespace {

struct NoticeStyle {
    Color ColorDataLibrary::*color;
    std::string_view sound;
    float rise = 20;
    float duration = 2;
};

constexpr NoticeStyle GOOD_NEWS{&ColorDataLibrary::positive, "common/success"};
constexpr NoticeStyle REFUSAL{&ColorDataLibrary::negative, "common/refuse", 40, 3};
constexpr NoticeStyle SHORT_OF_MONEY{&ColorDataLibrary::defaultColor, "common/refuse"};
constexpr NoticeStyle PAYMENT{&ColorDataLibrary::negative, "common/purchase"};

void ShowNotice(const std::string& message, const NoticeStyle& style) {
    auto* spawner = FloatingTextSpawner::Instance();
    auto* colors = ColorDatabase::Instance();
    if (!spawner || !colors) return;
    spawner->SpawnText(message, colors->Library.*style.color, nullptr, true, {}, style.rise, style.duration);
    PlaySfx(spawner->GetComponent<SFXHelper>(), Sound(style.sound));
}

}  // namespace

void ShowGoodNews(std::string_view message) {
    ShowNotice(T(message), GOOD_NEWS);
}

void ShowRefusal(std::string_view message) {
    ShowNotice(T(message), REFUSAL);
}

bool TryPay(int dollars) {
    EarningController& earnings = *EarningController::Instance();
    const auto price = static_cast<float>(dollars);
    if (earnings.Money() < price) {
        ShowNotice(T("Not enough money!"), SHORT_OF_MONEY);
        return false;
    }
    earnings.DecreaseMoney(price);
    ShowNotice(Format("-${0}", dollars), PAYMENT);
    return true;
}

}  // namespace game::vending
