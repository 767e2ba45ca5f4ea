#pragma once

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/cursor/cursor_hoverable.h"

/// What the stations' scenes are put together from.

namespace game::props {

/// Sorting orders.
inline constexpr int TRAY = -6;
inline constexpr int COASTER = -5;
inline constexpr int STANDING = 10;
inline constexpr int HANDHELD = 60;  ///< Things that pass in front of the customers when they are carried.

inline SpritePtr Picture(const std::string& name) {
    return Art("stations/" + name);
}

inline SpriteRenderer& AddScenery(GameObject& parent, const std::string& picture, Vec2 position, int order) {
    return AddSprite(parent, picture, Picture(picture), position, order);
}

/// The shadow that stays behind when a thing is picked up. `width` is in units.
inline void AddShadow(GameObject& parent, Vec2 position, float width) {
    SpriteRenderer& shadow = AddScenery(parent, "shadow", position, COASTER);
    shadow.Object().SetLocalScale(width / shadow.sprite->Size().x);
}

/// A child with a picture and a collider of its size, which the player can use.
template <class Behaviour>
Behaviour& AddUsable(GameObject& parent, std::string name, SpritePtr picture, Vec2 position, int order) {
    GameObject& object = AddSprite(parent, std::move(name), std::move(picture), position, order).Object();
    AddTrigger(object);
    object.AddComponent<CursorHoverable>();
    auto& behaviour = object.AddComponent<Behaviour>();
    if constexpr (requires { behaviour.sfxHelper; }) {
        behaviour.sfxHelper = object.AddComponent<SFXHelper>();
    } else if constexpr (requires { behaviour.audioSource; }) {
        behaviour.audioSource = object.AddComponent<AudioSource>();
    }
    return behaviour;
}

template <class Behaviour>
Behaviour& AddUsable(GameObject& parent, std::string name, const std::string& picture, Vec2 position, int order) {
    return AddUsable<Behaviour>(parent, std::move(name), Picture(picture), position, order);
}

}  // namespace game::props
