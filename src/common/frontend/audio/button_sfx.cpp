/*
 * Asks for the manager at each event, so a button works with whichever is current and stays silent
 * without one.
 */
#include "common/frontend/audio/button_sfx.h"

#include "common/frontend/audio/ui_audio_manager.h"

namespace game {

void ButtonSFX::OnUiPointerEnter(const PointerEvent&) {
    if (auto* sounds = UIAudioManager::Instance()) sounds->Play("ButtonHovered");
}

void ButtonSFX::OnUiPointerDown(const PointerEvent&) {
    if (auto* sounds = UIAudioManager::Instance()) sounds->Play("ButtonClicked");
}

}  // namespace game
