#pragma once

#include "common/core/prelude.h"

namespace game {

struct SteamStyle {
    SpritePtr sprite;  ///< A soft puff when there is none.
    Color color{1, 1, 1, 0.6f};
    float size = 0.5f;  ///< The largest scale of a puff.
    float rise = 0.5f;  ///< The height that a puff climbs in its life.
    int count = 3;
    int sortingOrder = 150;
};

/// Puffs of steam, or bubbles, that swell, drift up and fade, over and over, while its object is active.
class RisingSteam : public Component {
public:
    /// On a new, inactive child of `parent`.
    static RisingSteam& Create(GameObject& parent, Vec3 offset, const SteamStyle& style);

private:
    struct SteamParticle {
        Ref<SpriteRenderer> renderer;
        float lifetime = 0;
        float maxLifetime = 0;
        float xOffset = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void Pose(const SteamParticle& puff) const;

    SteamStyle style;
    std::vector<SteamParticle> steamParticles;
};

}  // namespace game
