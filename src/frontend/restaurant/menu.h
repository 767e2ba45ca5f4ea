#pragma once

#include "core/base/singletons.h"

namespace game {

/// The main menu, and in the game scene the pause menu.
class Menu : public Component, public StaticInstance<Menu> {
public:
    void OpenPanel(int panelId);
    void OnCancelKey();
};

}  // namespace game
