#pragma once

namespace game {

void BuildMainMenuScene();

}  // namespace game
