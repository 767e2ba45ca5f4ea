/*
 * Poses a figure of bones and slots from its running animations and lists the sprites that its
 * skins put in the slots. Names are checked once, when the data is set, and the later lookups rely
 * on that. Updates only move the tracks' times on; the pose is worked out afresh from the set-up
 * data whenever the figure is drawn or measured.
 */
#include "engine/graphics/skeleton/skeleton.h"

#include <set>

#include "engine/base/startup_error.h"
#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

// Gives the first match, or the vector's size if there is none, which the callers here would use
// as an index unchecked: `CheckNames` must have accepted the data.
template <class Named>
std::size_t IndexOfName(const std::vector<Named>& items, std::string_view name) {
    return std::ranges::find(items, name, &Named::name) - items.begin();
}

void CheckNames(const SkeletonData& data) {
    using Names = std::set<std::string_view>;
    const auto require = [](const Names& known, const std::string& name) {
        if (!known.contains(name)) throw StartupError("A skeleton has no bone or slot \"" + name + "\"");
    };
    Names bones;
    for (const Bone& bone : data.bones) {
        if (!bone.parent.empty()) require(bones, bone.parent);
        // Added only after its parent is looked up, so a parent must be listed before its
        // children. This rules out cycles, on which `BoneToSkeleton` would never return.
        bones.insert(bone.name);
    }
    Names slots;
    for (const Slot& slot : data.slots) {
        if (!slot.bone.empty()) require(bones, slot.bone);
        slots.insert(slot.name);
    }
    for (const auto& [name, skin] : data.skins) {
        for (const auto& [slot, sprite] : skin) require(slots, slot);
    }
    for (const auto& [name, animation] : data.animations) {
        for (const Timeline& line : animation.timelines) {
            require(line.channel == Timeline::Channel::SlotAlpha ? slots : bones, line.target);
        }
    }
}

/// The bones and slots of a figure, moved away from their set-up pose.
class Posing {
public:
    // Keeps a reference to the data as the resting pose and changes copies of its bones and slots,
    // so the data must outlive this object.
    explicit Posing(const SkeletonData& data) : setUp(data), bones(data.bones), slots(data.slots) {}

    void Apply(const Timeline& line, float time) {
        using enum Timeline::Channel;
        const float value = line.curve.Evaluate(time);
        if (line.channel == SlotAlpha) {
            slots[IndexOfName(slots, line.target)].color.a = value;
            return;
        }
        const std::size_t index = IndexOfName(bones, line.target);
        // Values are taken relative to the set-up pose, not to what an earlier timeline left: of
        // two that drive the same channel of a bone, the one applied last wins. A resting x of 10
        // and a value of 5 give 15, a resting scale of 2 and a value of 0.5 give 1.
        const Bone& rest = setUp.bones[index];
        Bone& bone = bones[index];
        if (line.channel == X) bone.position.x = rest.position.x + value;
        if (line.channel == Y) bone.position.y = rest.position.y + value;
        if (line.channel == Rotation) bone.rotation = rest.rotation + value;
        if (line.channel == Scale || line.channel == ScaleX) bone.scale.x = rest.scale.x * value;
        if (line.channel == Scale || line.channel == ScaleY) bone.scale.y = rest.scale.y * value;
    }

    const std::vector<Slot>& Slots() const { return slots; }

    // Climbs from the bone through its parents, each applied after its child, until the empty name
    // of a root's parent ends the recursion.
    Affine BoneToSkeleton(std::string_view name) const {
        if (name.empty()) return {};
        const Bone& bone = bones[IndexOfName(bones, name)];
        return BoneToSkeleton(bone.parent) * Affine::From(bone.position, bone.rotation, bone.scale);
    }

private:
    const SkeletonData& setUp;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace

void Skeleton::SetData(SkeletonData value) {
    // Comes before any change, so that data that is refused leaves the skeleton as it was.
    CheckNames(value);
    data = std::move(value);
    // The tracks name animations of the old data, which `Pose` would look up in the new.
    tracks.clear();
    SetSkins({"default"});
}

bool Skeleton::SetAnimation(int track, std::string_view animation, bool loop, Action onComplete) {
    if (!data.animations.contains(animation)) return false;
    // Starts from time 0 even if the track already plays this animation, and drops the callback of
    // what it replaces without calling it.
    tracks[track] = {std::string(animation), loop, 0, std::move(onComplete)};
    return true;
}

const Skeleton::Track* Skeleton::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : &found->second;
}

void Skeleton::SetSkins(const std::vector<std::string>& names) {
    skin.clear();
    for (const std::string& name : names) {
        if (!HasSkin(name)) continue;
        // Where several skins fill the same slot, the last one named wins.
        for (const auto& [slot, sprite] : data.skins[name]) skin[slot] = sprite;
    }
}

Rect Skeleton::PixelBounds() const {
    // Empty until the first sprite, so that the bounds are not stretched to take in the origin.
    std::optional<Rect> all;
    for (const PosedSprite& posed : Pose()) {
        const Rect box = posed.transform.Apply(posed.sprite->Bounds());
        all = all ? Rect{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    return all.value_or(Rect{});
}

void Skeleton::Draw(DrawList& list, const Affine& pixelsToWorld, Color tint) const {
    for (const PosedSprite& posed : Pose()) {
        list.SetTransform(pixelsToWorld * posed.transform);
        list.AddSprite(*posed.sprite, posed.sprite->Bounds(), posed.color * tint);
    }
}

void Skeleton::OnUpdate() {
    // Called after the loop, since they usually change the tracks.
    std::vector<Action> completions;
    for (auto& [index, track] : tracks) {
        const float duration = data.animations[track.animation].duration;
        const int endsBefore = FloorToInt(track.time / duration);
        track.time += Time::Delta(clock);
        // Counts whole runs before and after the step: with a duration of 2, going from 3.9 to 4.1
        // passes from 1 to 2, so a loop completes again, while a track that plays once has already
        // done so at 2. A step that spans several runs completes once.
        const bool hasEnded = FloorToInt(track.time / duration) > endsBefore && (track.loop || endsBefore == 0);
        if (hasEnded && track.onComplete) completions.push_back(track.onComplete);
    }
    for (const Action& completion : completions) completion();
}

std::vector<Skeleton::PosedSprite> Skeleton::Pose() const {
    Posing posing(data);
    for (const auto& [index, track] : tracks) {
        const SkeletalAnimation& animation = data.animations.at(track.animation);
        // At time 5 of an animation lasting 2, a loop is at 1, while a track that plays once stays
        // at 2, its last pose.
        const float time =
            track.loop ? Repeat(track.time, animation.duration) : std::min(track.time, animation.duration);
        for (const Timeline& line : animation.timelines) posing.Apply(line, time);
    }

    std::vector<PosedSprite> sprites;
    // The order of the slots is the order in which `Draw` adds the sprites.
    for (const Slot& slot : posing.Slots()) {
        const auto worn = skin.find(slot.name);
        if (worn == skin.end() || !worn->second) continue;
        // Applied to the sprite before its bone, as bones are placed in pixels: at 100 pixels per
        // unit, a sprite 0.5 wide spans 50.
        const Affine unitsToPixels = Affine::From({}, 0, Vec2(worn->second->pixelsPerUnit));
        sprites.push_back({worn->second.get(), posing.BoneToSkeleton(slot.bone) * unitsToPixels, slot.color});
    }
    return sprites;
}

}  // namespace engine
