/*
 * Builds a fixed set of puff sprites and moves them through endless lives of random length. Create
 * makes the puffs, OnEnable scatters their ages, and OnUpdate ages them and starts finished ones
 * again. Both hand each puff to Pose, which works out its look from its age alone.
 */
#include "common/core/world/rising_steam.h"

#include "common/core/world/soft_sprites.h"
#include "engine/graphics/sprite_renderer.h"

namespace game {
namespace {

constexpr float SWAY = 0.05f;
constexpr float SWAY_SPEED = 3;
constexpr float SMALLEST_SCALE = 0.1f;

float RandomLifespan() {
    return 1 + Random::Range(0.f, 0.5f);
}

float RandomOffset() {
    return Random::Range(-0.2f, 0.2f);
}

}  // namespace

RisingSteam& RisingSteam::Create(GameObject& parent, Vec3 offset, const SteamStyle& style) {
    // Inactive while it is being filled, so the puffs exist before OnEnable goes through them.
    GameObject& container = GameObject::CreateInactive("SteamContainer", &parent, offset);
    auto& steam = container.AddComponent<RisingSteam>();
    steam.style = style;
    const SpritePtr& sprite = style.sprite ? style.sprite : PuffSprite();
    for (int i = 0; i < style.count; ++i) {
        SpriteRenderer& puff = AddSprite(container, Format("SteamParticle_{0}", i), sprite, {}, style.sortingOrder);
        steam.steamParticles.push_back({.renderer = puff, .maxLifetime = RandomLifespan()});
    }
    return steam;
}

void RisingSteam::OnEnable() {
    for (SteamParticle& puff : steamParticles) {
        // Random starting ages keep the puffs from rising in unison.
        puff.lifetime = Random::Range(0.f, puff.maxLifetime);
        puff.xOffset = RandomOffset();
        Pose(puff);
    }
}

void RisingSteam::OnUpdate() {
    for (SteamParticle& puff : steamParticles) {
        puff.lifetime += Time::Delta();
        if (puff.lifetime >= puff.maxLifetime) {
            puff.lifetime = 0;
            puff.xOffset = RandomOffset();
            // A new offset and lifespan for each life keep the cycle from visibly repeating.
            puff.maxLifetime = RandomLifespan();
        }
        Pose(puff);
    }
}

void RisingSteam::Pose(const SteamParticle& puff) const {
    const float age = puff.lifetime / puff.maxLifetime;
    // Goes from 0 through 1 at half life back to 0. At 0.6 of 1.2 seconds the age is 0.5, so a
    // default puff has scale 0.5, alpha 0.6 and height 0.25.
    const float swell = std::sin(PI * age);
    GameObject& object = puff.renderer->Object();
    object.SetLocalPosition({puff.xOffset + SWAY * std::sin(SWAY_SPEED * puff.lifetime), age * style.rise, 0});
    // The floor keeps the scale above zero at both ends of a life, where the alpha hides the puff
    // anyway.
    object.SetLocalScale(std::max(swell * style.size, SMALLEST_SCALE));
    puff.renderer->SetColor(style.color.WithAlpha(swell * style.color.a));
}

}  // namespace game
