#pragma once

#include <optional>

#include "restaurant/platform/host/host.h"

namespace game {

/// Stands in for a phone application on the desktop, offline. It logs every call and shows no advert; for a rewarded
/// video it holds the game behind a placeholder dialog, in which the player grants the reward or skips it.
class DesktopHost : public Component, public IHost {
public:
    std::string startupCommands;  ///< Sent once the game has announced its own platform.
    Ref<GameObject> dialog;

    static void SendCommands(const std::string& text);

    HostValue Call(std::string_view method, const HostArguments& arguments) override;
    void Grant();
    void Skip();

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine Confirm(std::string eventId);

    std::optional<std::string> pendingEventId;
    float timeScaleToResume = 1;
};

}  // namespace game
