#pragma once

#include "restaurant/platform/adverts/app_platform.h"
#include "restaurant/platform/game_platform.h"

namespace game {

class NativeMsgReceiver;

/// The one road from the game to the host's adverts and store. Until its first `Init` it drops every request.
class AdComponent : public Component, public StaticInstance<AdComponent> {
public:
    bool m_IsWhitePackage = false;  ///< A build without adverts.
    GamePlatform m_CurrentGamePlatformType = GamePlatform::Google;
    bool m_SimulatedRewards = false;  ///< Requests that carry a reward confirm themselves at once.
    bool m_RewardIconEnable = true;   ///< Reward buttons wear the badge that says an advert comes first.
    bool m_IsNeedMuteSound = false;

    AppPlatform CurrentAppPlatform() const { return m_CurrentPlatformType; }
    void SetCurrentAppPlatform(AppPlatform platform);
    bool IsNeedMuteSound() const;
    /// Null before the first `Init`.
    NativeMsgReceiver* Receiver() const;

    /// Chooses the platform anew. Runs after every batch of the host's commands.
    void Init();

    bool ShowRewardedVideoAd(const HostArguments& args);
    bool ShowBannerAd(const HostArguments& args) { return RequestWithReward(HostRequest::ShowBannerAd, args); }
    bool ShowFullScreenAd(const HostArguments& args) { return RequestWithReward(HostRequest::ShowFullScreenAd, args); }
    /// The host knows the price by the arguments alone.
    bool Pay(int /*money*/, const HostArguments& args) { return RequestWithReward(HostRequest::Pay, args); }
    bool BaoXiang() { return Request(HostRequest::BaoXiang); }
    bool Replenishment() { return Request(HostRequest::Replenishment); }
    /// For all the requests that need nothing more.
    bool Request(HostRequest request, const HostArguments& args = {});

    int GetAppType();
    bool IsFreeApp() { return GetAppType() == 0; }
    bool IsOverseas() { return GetAppType() == -1; }
    HostLanguage GetAppLanguage() const;
    bool AllowGameQuit() const;
    bool Quit() const;

private:
    void OnCreate() override { ReplaceInstance(); }

    bool RequestWithReward(HostRequest request, const HostArguments& args);
    bool ConfirmAtOnce(const HostArguments& args) const;

    AppPlatform m_CurrentPlatformType = AppPlatform::Pc;
    std::unique_ptr<AppPlatformBase> m_CurrentGamePlatform;
};

}  // namespace game
