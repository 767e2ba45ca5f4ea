#pragma once

#include "scenes/common/ui_kit.h"

namespace game {

class SaveSlotsPanel;

/// The main menu's slot picker, closed, over the whole of `parent`.
SaveSlotsPanel& AddSaveSlotsPanel(kit::Node parent);

}  // namespace game
