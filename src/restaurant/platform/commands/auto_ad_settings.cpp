/*
 * Takes command text, runs it line by line through `CmdManager` and then raises `OnRefresh`, whose
 * handler copies the platform into `AdComponent` and runs its `Init`. `OnStart` sends a command of
 * its own down the same road, so adverts are set up without waiting for the host.
 */
#include "restaurant/platform/commands/auto_ad_settings.h"

#include "engine/graphics/screen.h"
#include "restaurant/platform/adverts/ad_component.h"
#include "restaurant/platform/commands/cmd_manager.h"

namespace game {

Ori AutoAdSettings::InitOrientation() {
    const Vec2 size = Screen::WindowSize();
    // A square window counts as portrait.
    return size.y >= size.x ? Ori::Portrait : Ori::Landscape;
}

void AutoAdSettings::OnCreate() {
    // A later copy removes itself before it can replace the first, which is kept across scenes.
    if (instance) return DestroyComponentNow();
    ReplaceInstance();
    Object().KeepAcrossScenes();
    // Host messages are addressed to an object by this name.
    Object().SetName(host_names::COMMAND_OBJECT);
    orientation = InitOrientation();
    Log::Info("{0}", orientation);
}

bool AutoAdSettings::OnMessage(std::string_view method, const std::string& argument) {
    if (method != host_names::COMMAND_METHOD) return false;
    Receiver(argument);
    return true;
}

void AutoAdSettings::Receiver(std::string_view msg) {
    for (const std::string& piece : Split(msg, '\n')) {
        // Splitting at both characters accepts any line ending. "A\r\nB" leaves an empty piece
        // after A, which is skipped rather than logged as a bad command.
        for (const std::string& line : Split(piece, '\r')) {
            if (!line.empty()) CmdManager::Execute(line);
        }
    }
    OnRefresh.Raise();
}

void AutoAdSettings::RefreshOther() {
    if (auto* adverts = AdComponent::Instance()) {
        adverts->m_CurrentGamePlatformType = platform;
        adverts->Init();
    }
}

}  // namespace game
