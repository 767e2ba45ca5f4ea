#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// A reward that waits for the host to echo its id.
struct AutoEvent {
    std::string EventId;
    Action action;

    /// Asks for a rewarded video that carries this id.
    void PostEvent() const;
    void Release() const;
    bool operator==(const AutoEvent& other) const { return EventId == other.EventId; }
};

/// Ties event ids to rewards. Before the bridge is up there is nobody to confirm them, and they are dropped.
class AdEventManager : public Component, public OnDemandInstance<AdEventManager> {
public:
    static constexpr const char* OBJECT_NAME = "AdEventManager";
    /// All of the game's rewarded videos share it, so each request replaces the reward before it.
    static constexpr const char* REWARD_ID = "1700000000001";

    static void PostReward(Action action);
    /// Registers the action under an id of its own, and asks for no advert.
    static AutoEvent AcquireEvent(Action action);
    static void ReleaseEvent(const std::string& eventId) { Instance()->InternalReleaseEvent(eventId); }

private:
    void OnCreate() override { Object().SetSiblingIndex(0); }
    void OnDisable() override;

    void InternalEvent(const AutoEvent& event);
    void InternalReleaseEvent(const std::string& eventId);

    std::vector<std::string> events;
};

}  // namespace game
