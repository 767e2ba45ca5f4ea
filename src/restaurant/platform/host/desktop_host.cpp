/*
 * Plays the host on a desktop: it logs calls, gives fixed answers and shows a dialog for a
 * rewarded video while game time stands still. `pendingEventId` has a value just while that dialog
 * awaits `Grant` or `Skip`.
 */
#include "restaurant/platform/host/desktop_host.h"

#include "restaurant/core/pause_manager.h"

namespace game {

void DesktopHost::SendCommands(const std::string& text) {
    SendHostMessage(host_names::COMMAND_OBJECT, host_names::COMMAND_METHOD, text);
}

void DesktopHost::OnStart() {
    if (!startupCommands.empty()) SendCommands(startupCommands);
}

HostValue DesktopHost::Call(std::string_view method, const HostArguments& arguments) {
    constexpr int ENGLISH = 2;
    constexpr int MAY_QUIT = 0;

    std::vector<std::string> texts;
    std::ranges::transform(arguments, std::back_inserter(texts), ToText);
    Log::Info("[Host] {0}({1})", method, Join(texts, ", "));

    if (method == host_names::APP_TYPE) return "0";
    if (method == host_names::APP_LANGUAGE) return ENGLISH;
    if (method == host_names::QUIT_PERMISSION) return MAY_QUIT;
    if (method == host_names::REWARDED_VIDEO) {
        // A second request replaces the id but not the saved speed, which would otherwise become
        // the 0 set below.
        if (!pendingEventId) timeScaleToResume = Time::Scale();
        pendingEventId = texts.empty() ? "" : texts.front();
        Time::SetScale(0);
        SetActive(dialog, true);
    }
    return {};
}

void DesktopHost::OnUpdate() {
    // The keys still reach the game, and a speed key or a resumed pause would let it run behind the dialog.
    if (!pendingEventId || Time::Scale() == 0) return;
    timeScaleToResume = Time::Scale();
    Time::SetScale(0);
}

void DesktopHost::Grant() {
    // Comes before `Skip`, which clears the id. The routine takes its own copy.
    if (pendingEventId) StartRoutine(Confirm(*pendingEventId));
    Skip();
}

void DesktopHost::Skip() {
    // Clears the id and tells whether there was one, so a second press does nothing.
    if (!std::exchange(pendingEventId, std::nullopt)) return;
    SetActive(dialog, false);
    // During a pause time stays at 0.
    if (!PauseManager::IsGamePaused()) Time::SetScale(timeScaleToResume);
}

Routine DesktopHost::Confirm(std::string eventId) {
    // Waiting a frame lets `Skip` close the dialog and restore time before the reward runs.
    co_await NextFrame();
    SendHostMessage(host_names::FRAMEWORK_OBJECT, host_names::REWARD_CONFIRMED, eventId);
}

}  // namespace game
