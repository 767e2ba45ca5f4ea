#pragma once

namespace game {

/// The slicing mini-game, on a canvas of its own. The restaurant assembles without it; a scene that wants it adds this
/// and calls `SushiAssembler::StartMinigame`.
void BuildSlicingPanel();

}  // namespace game
