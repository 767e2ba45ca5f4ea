#pragma once

namespace game {

struct Stage;

/// The banner of a new season and, below it, the pop-up of a new recipe. Both can be up at once.
void AddAnnouncements(Stage& stage);

}  // namespace game
