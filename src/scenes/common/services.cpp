#include "scenes/common/services.h"

#include "common/frontend/audio/ui_audio_manager.h"
#include "common/frontend/localization/localization_manager.h"
#include "common/persistence/preferences/save.h"
#include "engine/audio/audio_clip.h"

namespace game {
namespace {

/// Ahead of everything that reads a preference or shows a text as it is created.
constexpr int PREFERENCES_ORDER = -2000;

}  // namespace

void AddPreferencesAndTranslator() {
    GameObject::Create("Save").AddComponent<Save>().SetExecutionOrder(PREFERENCES_ORDER);
    GameObject::Create("LocalizationManager")
        .AddComponent<LocalizationManager>()
        .SetExecutionOrder(PREFERENCES_ORDER + 1);
}

void AddInterfaceSounds() {
    auto& sounds = GameObject::Create("UIAudioManager").AddComponent<UIAudioManager>();
    sounds.buttonClicked = {Sound("common/click")};
    sounds.buttonHovered = {Sound("common/hover"), 0.5f};
    sounds.screenChange = {Sound("common/page"), 0.6f};
    sounds.panelOpen = {Sound("common/open")};
    sounds.gameStart = {Sound("common/chime")};
}

}  // namespace game
