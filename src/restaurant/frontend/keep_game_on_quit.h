#pragma once

#include "common/core/prelude.h"

namespace game {

/// A game that ends otherwise than by the pause menu, by the window's close or by the system, keeps what Save and Quit
/// keeps: the money, the stock, what was bought and the lessons done, and the day is played again from its start. Once
/// the player is leaving by the pause menu, which has saved already or was told that it could not, nothing is saved.
class KeepGameOnQuit : public Component {
private:
    void OnQuit() override;
};

}  // namespace game
