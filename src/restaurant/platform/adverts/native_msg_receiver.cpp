/*
 * Keeps callbacks by event id and runs them when the host confirms one by message, or when a
 * simulated reward calls `MsgProcess` directly.
 */
#include "restaurant/platform/adverts/native_msg_receiver.h"

#include "restaurant/platform/host/host.h"

namespace game {

bool NativeMsgReceiver::AddEvent(const std::string& eventId, Callback callback) {
    return !eventId.empty() && m_MsgDic.try_emplace(eventId, std::move(callback)).second;
}

bool NativeMsgReceiver::MsgProcess(const std::string& eventId) {
    if (eventId.empty()) {
        Log::Warning("发放奖励【{0}】失败.", "null or empty");
        return false;
    }
    Log::Info("发送奖励，参数:{0}.", eventId);
    // Must come before the lookup below, since `operator[]` would insert an empty callback for an
    // unknown id, and calling that throws.
    if (!HasEvent(eventId)) {
        Log::Error("发放奖励{0}失败.", eventId);
        return false;
    }
    // A copy, since a reward may register the next one in its own place.
    const Callback callback = m_MsgDic[eventId];
    callback(eventId);
    return true;
}

bool NativeMsgReceiver::OnMessage(std::string_view method, const std::string& argument) {
    static const std::vector<std::string_view> CONFIRMATIONS{host_names::REWARD_CONFIRMED, "OnBannerAdSuccess",
                                                             "OnFullScreeAdSuccess", "OnPaySuccess"};
    if (!Contains(CONFIRMATIONS, method)) return false;
    // The result is dropped: true tells that the message was recognised, even if no reward was
    // found for it.
    MsgProcess(argument);
    return true;
}

}  // namespace game
