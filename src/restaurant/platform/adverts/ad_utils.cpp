/*
 * Forwards the publisher's advert calls to the current `AdComponent`, and drops them when there is
 * none. Rewards take a longer way through `AdEventManager`, which registers the action before it
 * asks for the video.
 */
#include "restaurant/platform/adverts/ad_utils.h"

#include "restaurant/platform/adverts/ad_component.h"
#include "restaurant/platform/adverts/ad_event_manager.h"
#include "restaurant/platform/launch/notification.h"

namespace game {
namespace {

void Request(HostRequest request, const HostArguments& args = {}) {
    if (auto* adverts = AdComponent::Instance()) adverts->Request(request, args);
}

}  // namespace

void AdUtils::ShowWhiteAd() {
    Request(HostRequest::ShowInterstitialAd);
}

void AdUtils::ShowBlackAd() {
    Request(HostRequest::ShowInterstitialAd2);
}

void AdUtils::ShowBox() {
    if (auto* adverts = AdComponent::Instance()) adverts->BaoXiang();
}

void AdUtils::ShowOpenReward(const HostArguments& args) {
    Request(HostRequest::ShowOpenReward, args);
}

void AdUtils::ShowReward(Action onSuccess) {
    AdEventManager::PostReward(std::move(onSuccess));
}

void AdUtils::ShowReward(std::string name, std::string method, std::string args) {
    // The texts are captured by value, since the confirmation may come long after this call has
    // returned.
    ShowReward([=] { SendHostMessage(name, method, args); });
}

void AdUtils::EmptyReward(const HostArguments& args) {
    // Goes past `AdEventManager`, so nothing is registered for the id it sends.
    if (auto* adverts = AdComponent::Instance()) adverts->ShowRewardedVideoAd(args.empty() ? HostArguments{""} : args);
}

std::string AdUtils::ToHexString(Color color) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string digits;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // A channel of 0.5 gives 127.5, cut to 127, and so the digits 7 and F. The clamp keeps
        // both indices inside `HEX`.
        const int step = FloorToInt(Clamp01(channel) * 255);
        digits += {HEX[step / 16], HEX[step % 16]};
    }
    return digits;
}

void AdUtils::Notify(const std::string& text, Color bgColor, float seconds) {
    if (auto* banner = FindFirst<Notification>()) banner->Show(text, bgColor, seconds);
}

}  // namespace game
