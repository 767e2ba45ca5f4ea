#pragma once

#include "core/prelude.h"
#include "day/seasons/season.h"
#include "engine/graphics/sprite.h"

namespace game {

/// The four seasons' pictures: in colour, or with the suffix "_emblem" pale, to be tinted.
inline PerSeason<SpritePtr> SeasonArt(std::string_view suffix = "") {
    const auto load = [suffix](const char* season) { return Art(Format("day/seasons/{0}{1}", season, suffix)); };
    return {load("spring"), load("summer"), load("autumn"), load("winter")};
}

}  // namespace game
