/*
 * Routes advert, store and quit requests to a platform object that `Init` builds, and answers
 * false or a default while there is none. `SetCurrentAppPlatform` only stores a choice, which
 * takes effect at the next `Init`. When rewards are simulated, requests that carry one are
 * confirmed through the attached receiver's `MsgProcess`, the same function that the host's real
 * confirmations reach.
 */
#include "restaurant/platform/adverts/ad_component.h"

#include "common/frontend/localization/language.h"
#include "common/persistence/preferences/pref_keys.h"
#include "common/persistence/preferences/save.h"
#include "restaurant/platform/adverts/native_msg_receiver.h"

namespace game {
namespace {

// By convention the first argument is the event id. Without one the id is empty, and `MsgProcess`
// refuses it.
std::string EventIdOf(const HostArguments& args) {
    return args.empty() ? "" : ToText(args.front());
}

}  // namespace

void AdComponent::SetCurrentAppPlatform(AppPlatform platform) {
    m_CurrentPlatformType = platform;
    Log::Info("设置当前发布平台为：{0}", platform);
}

bool AdComponent::IsNeedMuteSound() const {
    Log::Info("NeedMute:{0}", m_IsNeedMuteSound);
    return m_IsNeedMuteSound;
}

NativeMsgReceiver* AdComponent::Receiver() const {
    return FindFirst<NativeMsgReceiver>();
}

void AdComponent::Init() {
    Log::Info("白包：{0}", m_IsWhitePackage);
    Log::Info("模拟发送奖励：{0}", m_SimulatedRewards);
    Log::Info("当前游戏发布平台：{0}", m_CurrentPlatformType);
    Log::Info("当前游戏运营平台：{0}", PlatformName(m_CurrentGamePlatformType));

    // Pc, the starting value, gets the Android class too. A rebuilt object begins with an app type
    // of 0, whatever the old one had learned.
    if (m_CurrentPlatformType == AppPlatform::Harmony) {
        m_CurrentGamePlatform = std::make_unique<PlatformHarmony>();
    } else if (m_CurrentPlatformType != AppPlatform::Ios) {
        m_CurrentGamePlatform = std::make_unique<PlatformAndroid>();
    }

    // `Init` runs many times, and a second receiver would start with no registrations of its own.
    if (Receiver()) {
        Log::Info("已有{0},无需再次添加.", "NativeMsgReceiver");
    } else if (GameObject* framework = GameObject::Find(host_names::FRAMEWORK_OBJECT)) {
        framework->AddComponent<NativeMsgReceiver>();
        Log::Info("添加{0}到Game Framework.", "NativeMsgReceiver");
    }

    // Called for its side effect: it lets the new platform object ask for the app type while the
    // host may still be asked.
    GetAppType();
    if (m_CurrentGamePlatformType == GamePlatform::Hw) Replenishment();
}

bool AdComponent::Request(HostRequest request, const HostArguments& args) {
    return m_CurrentGamePlatform && m_CurrentGamePlatform->Request(request, args);
}

bool AdComponent::ShowRewardedVideoAd(const HostArguments& args) {
    if (!m_SimulatedRewards) return Request(HostRequest::ShowRewardedVideoAd, args);
    Log::Info("模拟发送奖励，参数:{0}.", EventIdOf(args));
    ConfirmAtOnce(args);
    return true;
}

// The host is asked even when rewards are simulated, unlike in `ShowRewardedVideoAd`. The result
// then tells whether a registered reward ran, not whether the call went through.
bool AdComponent::RequestWithReward(HostRequest request, const HostArguments& args) {
    const bool wentThrough = Request(request, args);
    return m_SimulatedRewards ? ConfirmAtOnce(args) : wentThrough;
}

bool AdComponent::ConfirmAtOnce(const HostArguments& args) const {
    return Receiver() && Receiver()->MsgProcess(EventIdOf(args));
}

int AdComponent::GetAppType() {
    return m_CurrentGamePlatform ? m_CurrentGamePlatform->GetAppType() : 0;
}

HostLanguage AdComponent::GetAppLanguage() const {
    return m_CurrentGamePlatform ? m_CurrentGamePlatform->GetAppLanguage() : HostLanguage::Unspecified;
}

bool AdComponent::AllowGameQuit() const {
    return m_CurrentGamePlatform && m_CurrentGamePlatform->AllowGameQuit();
}

// Sends the language saved in the game, not the host's own: 1 for Chinese and 2 for anything else.
bool AdComponent::Quit() const {
    const bool isChinese = language::IsChinese(Save::ReadInt(pref_keys::LANGUAGE, language::DEFAULT));
    const HostLanguage spoken = isChinese ? HostLanguage::ChineseSimplified : HostLanguage::English;
    return m_CurrentGamePlatform && m_CurrentGamePlatform->Quit({static_cast<int>(spoken)});
}

}  // namespace game
