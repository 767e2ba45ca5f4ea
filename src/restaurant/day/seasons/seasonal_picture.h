#pragma once

#include "common/core/prelude.h"
#include "restaurant/day/seasons/season.h"

namespace game {

/// Gives its picture the look of the calendar's season, as the city map does, from the first frame on and whenever a
/// new day or a loaded game brings another season.
class SeasonalPicture : public Component {
public:
    PerSeason<SpritePtr> pictures;  ///< An empty one leaves the picture as it is.

private:
    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();
};

}  // namespace game
