/*
 * Saves the running game when the application quits, unless no slot is active or the menu is
 * already leaving.
 */
#include "restaurant/frontend/keep_game_on_quit.h"

#include "restaurant/frontend/menu.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {

void KeepGameOnQuit::OnQuit() {
    if (SushiSaveManager::ActiveSlot() == SushiSaveManager::NO_SLOT) return;
    if (const Menu* menu = Menu::Instance(); menu && menu->IsLeaving()) return;
    SushiSaveManager::SaveOnQuit();
}

}  // namespace game
