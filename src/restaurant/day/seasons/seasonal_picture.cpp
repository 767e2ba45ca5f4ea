/*
 * Asks the calendar on every frame instead of subscribing to it, and assigns the sprite only when
 * it is set and differs.
 */
#include "restaurant/day/seasons/seasonal_picture.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/seasons/season_manager.h"

namespace game {

void SeasonalPicture::Refresh() {
    const auto* seasons = SeasonManager::Instance();
    auto* picture = GetComponent<SpriteRenderer>();
    if (!seasons || !picture) return;
    const SpritePtr& look = pictures[seasons->CurrentSeason()];
    if (look && picture->sprite != look) picture->sprite = look;
}

}  // namespace game
