#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/sprite.h"
#include "engine/time/ease.h"

namespace engine {

/// A joint, with its set-up pose in its parent's space. Lengths are in pixels of the art.
struct Bone {
    std::string name;
    std::string parent;  ///< Listed earlier; empty for a root.
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// A place for one sprite, whose pivot sits on a bone.
struct Slot {
    std::string name;
    std::string bone;  ///< Empty for the skeleton's origin.
    Color color;
};

/// The sprite of each slot, by the slot's name.
using Skin = std::map<std::string, SpritePtr, std::less<>>;

/// One value of a bone or slot over time. Positions and rotation add to the set-up pose, scales multiply it, and a
/// slot's alpha replaces it.
struct Timeline {
    enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, SlotAlpha };

    std::string target;
    Channel channel = Channel::X;
    Curve curve;
};

struct SkeletalAnimation {
    float duration = 1;
    std::vector<Timeline> timelines;
};

/// A figure of layered sprites and the ways it moves.
struct SkeletonData {
    std::vector<Bone> bones;
    std::vector<Slot> slots;                         ///< Back to front.
    std::map<std::string, Skin, std::less<>> skins;  ///< "default" is worn at first.
    std::map<std::string, SkeletalAnimation, std::less<>> animations;
};

}  // namespace engine
