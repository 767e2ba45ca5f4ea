#pragma once

namespace game {

/// The open recipe book, on a canvas of its own.
void BuildRecipeBook();

}  // namespace game
