#pragma once

namespace game {

/// The washing area: the line from the dirty stacks to the drying rack, and its water, soap and cloths.
void BuildDishwashing();

/// The stain zones before the seats, and the cloth that wipes them.
void BuildTableCleaning();

}  // namespace game
