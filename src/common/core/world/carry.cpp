/*
 * Places carried objects by the pointer's world position and notes an object's pose, so that a
 * cancelled or finished carry can be undone. Record must run before SendHome, which otherwise
 * applies the default pose.
 */
#include "common/core/world/carry.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"

namespace game {

Vec3 PointerAt(float z) {
    return {Input::PointerWorld(), z};
}

bool CarryCancelled() {
    return Input::Pressed(Key::Escape) || Input::Pressed(PointerButton::Secondary);
}

void HomePose::Record(const GameObject& object) {
    parent = object.Parent();
    position = object.Position();
    rotation = object.LocalRotation();
    scale = object.LocalScale();
}

void HomePose::SendHome(GameObject& object) const {
    // The parent comes first because the rotation and scale below are relative to it. Without a
    // recorded parent the object stays under its present one.
    if (parent && parent != object.Parent()) object.SetParent(parent);
    object.SetPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

GameObject& MakeCarriedSprite(std::string name, SpritePtr sprite, Vec3 scale, float z) {
    GameObject& object = GameObject::Create(std::move(name), nullptr, PointerAt(z));
    object.SetLocalScale(scale);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = CARRY_SORTING_ORDER;
    return object;
}

}  // namespace game
