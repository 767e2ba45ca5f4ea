#pragma once

#include "common/core/widgets/progress_bar.h"
#include "engine/graphics/sprite.h"
#include "vending/minigames/mini_game_base.h"
#include "vending/minigames/sound_cue.h"

namespace game::vending {

/// The sorting orders within a mini-game. The street ends at 10.
namespace mini_game_order {
inline constexpr int SHADE = 11;
inline constexpr int BOARD = 12;
inline constexpr int ON_BOARD = 13;
inline constexpr int WORK = 18;
inline constexpr int TOOL = 25;
inline constexpr int COMPLETED_MARK = 10000;  ///< Above any number of coins.
}  // namespace mini_game_order

/// What the mini-games are built into, and the parts that they have in common.
struct Workshop {
    GameObject& root;
    Canvas& canvas;
    SFXHelper& sounds;

    /// An inactive game whose `mainPanel` shades the street and says what to do. The tick appears at `markPosition`.
    template <class Game>
    Game& AddGame(std::string name, std::string_view instruction, Vec2 markPosition) const {
        auto& game = GameObject::CreateInactive(std::move(name), &root).AddComponent<Game>();
        Furnish(game, instruction, markPosition);
        return game;
    }

    ProgressBar& AddProgressBar(std::string name) const;
    SoundCue Cue(std::string_view sound, float interval = 0) const { return {sounds, Sound(sound), interval}; }

private:
    void Furnish(MiniGameBase& game, std::string_view instruction, Vec2 markPosition) const;
};

SpritePtr MiniGameArt(std::string_view name);

}  // namespace game::vending
