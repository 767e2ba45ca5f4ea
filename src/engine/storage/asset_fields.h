#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/json.h"

/// Decoders for the fields of a record that name an asset.

namespace engine {

inline SpritePtr AsArt(const Json& name) {
    if (!HasArt(name.AsString())) throw JsonError("there is no art " + name.Compact());
    return Art(name.AsString());
}

inline Clip AsSound(const Json& name) {
    return Sound(name.AsString());
}

}  // namespace engine
