/*
 * Turns requests into host calls by method name and keeps `HostError` away from the game. `Call`
 * catches it, logs it at the level the subclass chooses and returns nothing, which the other
 * methods turn into false or a number. Harmony picks out some requests before they get that far.
 */
#include "restaurant/platform/adverts/app_platform.h"

#include "engine/application.h"

namespace game {
namespace {

constexpr float APP_TYPE_SETTLES_AFTER = 30;

std::string Describe(const HostArguments& args) {
    std::string text;
    for (const HostValue& argument : args) text += ToText(argument) + ';';
    return args.empty() ? "空" : text;
}

}  // namespace

std::optional<HostValue> AppPlatformBase::Call(std::string_view method, const HostArguments& args) const {
    try {
        return CurrentHost().Call(method, args);
    } catch (const HostError& fault) {
        LogFailure(
            Format("调用Android层参数为【{0}】的方法【{1}】时发生错误：{2}", Describe(args), method, fault.what()));
        return std::nullopt;
    }
}

int AppPlatformBase::CallForNumber(std::string_view method) const {
    // A failed call and a reply that does not parse both end as 0, which the callers read as a
    // free app, an unspecified language or leave to quit.
    return ParseInt(ToText(Call(method).value_or(HostValue()))).value_or(0);
}

bool AppPlatformBase::Request(HostRequest request, const HostArguments& args) {
    return Call(request == HostRequest::ContactCustomerService ? "ShowContact" : EnumName(request), args).has_value();
}

int AppPlatformBase::GetAppType() {
    // After the limit the last answer is kept, or 0 if the host was never asked.
    if (Time::RealNow() <= APP_TYPE_SETTLES_AFTER) m_AppType = CallForNumber(host_names::APP_TYPE);
    return m_AppType;
}

HostLanguage AppPlatformBase::GetAppLanguage() const {
    const auto language = static_cast<HostLanguage>(CallForNumber(host_names::APP_LANGUAGE));
    // A number that matches no enumerator has no name, and so becomes `Unspecified`.
    return EnumName(language).empty() ? HostLanguage::Unspecified : language;
}

bool AppPlatformBase::AllowGameQuit() const {
    const int answer = CallForNumber(host_names::QUIT_PERMISSION);
    Log::Info("[Platform] Quitting allowed: {0} (the host answered {1})", answer == 0, answer);
    return answer == 0;
}

bool AppPlatformBase::Quit(const HostArguments& args) const {
    // The host gets the first argument at most, and true here means that it took the call, not
    // that the game is ending.
    if (!AllowGameQuit()) return Call("Quit", args.empty() ? args : HostArguments{args.front()}).has_value();
    Application::Quit();
    return true;
}

bool PlatformHarmony::Request(HostRequest request, const HostArguments& args) {
    using enum HostRequest;
    static const std::vector ANSWERED_HERE{ShowRewardedVideoAd, ShowInterstitialAd, ShowInterstitialAd2,
                                           ShowOpenReward,      CleanPackageData,   PrivacyPolicy};
    // True without a host call: the caller sees a request that went through, and no confirmation
    // follows from it.
    return Contains(ANSWERED_HERE, request) || AppPlatformBase::Request(request, args);
}

}  // namespace game
