/*
 * Registers rewards with the message receiver under an event id and asks for the video that will
 * echo it. `PostReward` must register before it posts, because a simulated reward is confirmed
 * inside the post itself. `events` lists the ids registered here, so that `OnDisable` can withdraw
 * them.
 */
#include "restaurant/platform/adverts/ad_event_manager.h"

#include "restaurant/platform/adverts/ad_component.h"
#include "restaurant/platform/adverts/ad_utils.h"
#include "restaurant/platform/adverts/native_msg_receiver.h"

namespace game {
namespace {

NativeMsgReceiver* Receiver() {
    return AdComponent::Instance() ? AdComponent::Instance()->Receiver() : nullptr;
}

// Only the x places are drawn at random. The fixed 4 and 8 are the version and variant digits of a
// random UUID.
std::string NewGuid() {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& letter : guid) {
        if (letter == 'x') letter = Random::Pick(DIGITS);
    }
    return guid;
}

void LogRegistration(const std::string& eventId, std::string_view verb, bool succeeded, Color color) {
    const std::string outcome =
        succeeded ? AdUtils::SetColor("success", colors::GREEN) : AdUtils::SetColor("failure", colors::RED);
    Log::Info(AdUtils::SetColor(Format("event:{0} {1} {2}", eventId, verb, outcome), color));
}

}  // namespace

void AutoEvent::PostEvent() const {
    if (auto* adverts = AdComponent::Instance()) adverts->ShowRewardedVideoAd({EventId});
}

void AutoEvent::Release() const {
    AdEventManager::ReleaseEvent(EventId);
}

void AdEventManager::PostReward(Action action) {
    if (!action) return;
    const AutoEvent event{REWARD_ID, std::move(action)};
    Instance()->InternalEvent(event);
    event.PostEvent();
}

AutoEvent AdEventManager::AcquireEvent(Action action) {
    AutoEvent event{NewGuid(), std::move(action)};
    Instance()->InternalEvent(event);
    return event;
}

// Each id is copied, because the call erases the very element that it was read from.
void AdEventManager::OnDisable() {
    while (!events.empty()) InternalReleaseEvent(std::string(events.front()));
}

void AdEventManager::InternalEvent(const AutoEvent& event) {
    if (!Receiver()) return;
    // `AddEvent` refuses an id that is taken, so without this step a second `PostReward` would
    // leave the first action in place.
    InternalReleaseEvent(event.EventId);
    events.push_back(event.EventId);
    const bool added = Receiver()->AddEvent(event.EventId, [action = event.action](const std::string&) {
        if (action) action();
    });
    LogRegistration(event.EventId, "register", added, colors::CYAN);
}

void AdEventManager::InternalReleaseEvent(const std::string& eventId) {
    // The id leaves the list before the receiver is looked up, so the loop in `OnDisable` ends
    // even when the receiver is gone. An id that is not listed is ignored without a log line.
    if (std::erase(events, eventId) == 0) return;
    LogRegistration(eventId, "unregister", Receiver() && Receiver()->RemoveEvent(eventId), colors::MAGENTA);
}

}  // namespace game
