#pragma once

#include "restaurant/platform/host/host.h"

namespace game {

/// The requests that are simply passed to the host. Each is named after its host method, but for
/// `ContactCustomerService`.
enum class HostRequest {
    ShowRewardedVideoAd,
    ShowInterstitialAd,
    ShowInterstitialAd2,
    ShowOpenReward,
    CleanPackageData,
    PrivacyPolicy,
    BaoXiang,
    ShowAutoNative,
    ShowInterstitialVideoAd,
    ShowFullScreenAd,
    ShowBannerAd,
    MoreWonderful,
    ContactCustomerService,
    Pay,
    Replenishment,
};

enum class HostLanguage { Unspecified, ChineseSimplified, English };

/// How one family of operating systems talks to its host. A failed call is logged and answered with false or a default.
class AppPlatformBase {
public:
    virtual ~AppPlatformBase() = default;

    /// Says only whether the call went through; what came of an advert arrives later, as a message.
    virtual bool Request(HostRequest request, const HostArguments& args);

    /// The host is asked only during the first half minute. 0 is a free app and -1 an overseas one.
    int GetAppType();
    bool IsFreeApp() { return GetAppType() == 0; }
    HostLanguage GetAppLanguage() const;
    bool AllowGameQuit() const;
    /// Ends the game if the host allows it, and otherwise leaves that to the host.
    bool Quit(const HostArguments& args) const;

private:
    virtual void LogFailure(const std::string& line) const = 0;

    std::optional<HostValue> Call(std::string_view method, const HostArguments& args = {}) const;
    int CallForNumber(std::string_view method) const;

    int m_AppType = 0;
};

class PlatformAndroid final : public AppPlatformBase {
    void LogFailure(const std::string& line) const override { Log::Warning(line); }
};

/// It has no rewarded videos or interstitials, and answers those requests itself.
class PlatformHarmony final : public AppPlatformBase {
public:
    bool Request(HostRequest request, const HostArguments& args) override;

private:
    void LogFailure(const std::string& line) const override { Log::Info(line); }
};

}  // namespace game
