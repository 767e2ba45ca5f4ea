#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/day/seasons/seasonal_picture.h"

namespace game {

/// The four seasons' pictures: in colour, with the suffix "_emblem" pale, to be tinted, or with "_fallen" the flower
/// or leaf that the season drops on a worktop.
inline PerSeason<SpritePtr> SeasonArt(std::string_view suffix = "") {
    const auto load = [suffix](const char* season) { return Art(Format("day/seasons/{0}{1}", season, suffix)); };
    return {load("spring"), load("summer"), load("autumn"), load("winter")};
}

struct FallenFlower {
    Vec2 place;
    float scale = 1;
    float angle = 0;  ///< Degrees.
};

/// A flower of the season, as in the vase on the counter, fallen where it lies: blossom, hydrangea, maple, plum.
inline void AddFallenFlower(GameObject& parent, const FallenFlower& where, int order) {
    const PerSeason<SpritePtr> flowers = SeasonArt("_fallen");
    GameObject& flower = AddSprite(parent, "Fallen Flower", flowers[Season::Spring], where.place, order).Object();
    flower.SetLocalScale(where.scale);
    flower.SetLocalRotation(where.angle);
    flower.AddComponent<SeasonalPicture>().pictures = flowers;
}

}  // namespace game
