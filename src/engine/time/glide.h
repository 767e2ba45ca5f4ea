#pragma once

#include <optional>

#include "engine/scene/game_object.h"
#include "engine/time/routine.h"

namespace engine {

struct GlideStyle {
    Ease ease = Ease::Smooth;
    float arcHeight = 0;             ///< Lifts the middle of the way, along half a sine wave.
    std::optional<Vec3> scale = {};  ///< The local scale to arrive with.
    Clock clock = Clock::Game;
};

/// Moves an object from where it is to a world position. Takes its full time even if the object is destroyed.
///
///     co_await Glide(cup, saucer->Position(), 0.4f, {.arcHeight = 1});
Routine Glide(Ref<GameObject> object, Vec3 destination, float duration, GlideStyle style = {});
/// The same, to a position in the parent's space.
Routine GlideLocal(Ref<GameObject> object, Vec3 destination, float duration, GlideStyle style = {});
/// Takes the local scale from what it is to `scale`.
Routine Rescale(Ref<GameObject> object, Vec3 scale, float duration, Ease ease = Ease::Smooth,
                Clock clock = Clock::Game);

}  // namespace engine
