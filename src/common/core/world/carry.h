#pragma once

#include "common/core/prelude.h"

/// Carrying things with the pointer.

namespace game {

/// A depth in front of everything that stands in the room.
inline constexpr float CARRY_DEPTH = -5;
inline constexpr int CARRY_SORTING_ORDER = 100;

/// The world point under the pointer, at the given depth.
Vec3 PointerAt(float z = 0);
inline void FollowPointer(GameObject& object, float z = CARRY_DEPTH, Vec2 grip = {}) {
    object.SetPosition(PointerAt(z) + Vec3(grip, 0));
}
/// Escape or the secondary button went down this frame.
bool CarryCancelled();

/// Where a thing stood, so that it can be sent back there.
class HomePose {
public:
    void Record(const GameObject& object);
    /// Restores parent, place, rotation and scale.
    void SendHome(GameObject& object) const;

    Vec3 Position() const { return position; }
    Vec3 Scale() const { return scale; }
    GameObject* Parent() const { return parent; }

private:
    Ref<GameObject> parent;
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1};
};

/// A new object under the pointer that shows `sprite`: a portion taken out of a sack, jar or box.
GameObject& MakeCarriedSprite(std::string name, SpritePtr sprite, Vec3 scale, float z);

}  // namespace game
