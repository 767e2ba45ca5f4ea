/*
 * Builds the map's animated figures as skeleton data written in code: buildings, a bank of clouds
 * and a boat. Each figure starts from `EmptyFigure`, which fixes the length of the idle round;
 * `Sway` and `AddSmoke` read that length back, so it has to be set before them. Pieces are layered
 * in the order in which they are added, so the order of calls is also the order of drawing.
 * Pictures that stay all year go into the "default" skin, seasonal ones into the skin of their
 * season.
 */
#include "scenes/restaurant/frame/map_figures.h"

#include "engine/graphics/sprite.h"

namespace game {
namespace {

using enum Timeline::Channel;

// The season skins are made even if they stay empty, so that clouds and boat, which have no
// seasonal pictures, still have a skin under each season's name.
SkeletonData EmptyFigure(float idleDuration) {
    SkeletonData figure;
    for (const char* skin : {"default", "spring", "summer", "autumn", "winter"}) figure.skins[skin] = {};
    figure.animations["idle"].duration = idleDuration;
    return figure;
}

/// A bone with one picture on it, in front of those added earlier.
void AddPiece(SkeletonData& figure, const Bone& bone, const std::string& art) {
    // The bone's name also names its slot and its picture, so it must be unique within the figure:
    // a second piece of the same name would replace the first one's picture.
    figure.bones.push_back(bone);
    figure.slots.push_back({bone.name, bone.name});
    figure.skins["default"][bone.name] = Art("map/" + art);
}

/// Swings from one value to the other and back in each round of the idle animation.
void Sway(SkeletonData& figure, const std::string& bone, Timeline::Channel channel, float from, float to) {
    SkeletalAnimation& idle = figure.animations["idle"];
    // The last key repeats the first, so the loop closes without a jump. A building's sign, with a
    // round of 3, is at 0, rises to 7 at 1.5 and is back at 0 at 3.
    idle.timelines.push_back({bone, channel, {{0, from}, {idle.duration / 2, to}, {idle.duration, from}}});
}

void AddSeasonalDress(SkeletonData& figure, const std::string& art) {
    // The roof hangs on the body bone, so it bounces along with the building. Summer has no roof
    // picture; its dress is the sunflowers below.
    figure.slots.push_back({"roof", "body"});
    for (const char* season : {"spring", "autumn", "winter"})
        figure.skins[season]["roof"] = Art(Format("map/{0}_{1}", art, season));

    figure.bones.push_back({"flowers", "", {-190, 14}});
    figure.slots.push_back({"flowers", "flowers"});
    figure.skins["summer"]["flowers"] = Art("map/sunflowers");
    Sway(figure, "flowers", Rotation, -4, 4);
}

void AddSmoke(SkeletonData& figure, Vec2 chimney) {
    AddPiece(figure, {"smoke", "", chimney}, "smoke");
    SkeletalAnimation& idle = figure.animations["idle"];
    const float end = idle.duration;
    // One puff per round rises 90 pixels, drifts 30 and grows from 0.4 to 1.4. Its alpha is zero
    // at both ends, which hides the leap back to the chimney.
    idle.timelines.push_back({"smoke", Y, Curve::Linear(0, 0, end, 90)});
    idle.timelines.push_back({"smoke", X, Curve::EaseInOut(0, 0, end, 30)});
    idle.timelines.push_back({"smoke", Scale, Curve::Linear(0, 0.4f, end, 1.4f)});
    idle.timelines.push_back({"smoke", SlotAlpha, {{0, 0}, {end / 5, 1}, {end, 0}}});
}

void AddEntrance(SkeletonData& figure) {
    AddPiece(figure, {"curtain", "body", {0, 142}}, "noren");
    Sway(figure, "curtain", ScaleY, 1, 0.9f);
    // The side mirrors both place and swing: the left lantern hangs at -186 and turns from 6 to
    // -6, the right one at 186 and turns from -6 to 6.
    for (const auto& [name, side] : {std::pair("leftLantern", -1.f), std::pair("rightLantern", 1.f)}) {
        AddPiece(figure, {name, "body", {186 * side, 148}}, "lantern");
        Sway(figure, name, Rotation, -6 * side, 6 * side);
    }
}

SkeletalAnimation Bounce() {
    // Squash, stretch and settle: at 0.1 the body is low and wide, at 0.25 tall and narrow, while
    // the sign hops to its highest. Each track ends on the value it began with. The figure needs
    // bones named "body" and "sign".
    return {0.5f,
            {{"body", ScaleY, {{0, 1}, {0.1f, 0.94f}, {0.25f, 1.08f}, {0.4f, 0.98f}, {0.5f, 1}}},
             {"body", ScaleX, {{0, 1}, {0.1f, 1.04f}, {0.25f, 0.97f}, {0.5f, 1}}},
             {"sign", Y, {{0, 0}, {0.25f, 26}, {0.5f, 0}}},
             {"sign", Rotation, {{0, 0}, {0.15f, -9}, {0.35f, 7}, {0.5f, 0}}}}};
}

}  // namespace

SkeletonData BuildingFigure(const BuildingLook& look) {
    SkeletonData figure = EmptyFigure(3);
    // Smoke goes in before the body so that it rises from behind the building; the sign goes in
    // last, in front of curtain and lanterns.
    if (look.chimney) AddSmoke(figure, *look.chimney);
    AddPiece(figure, {"body"}, look.art);
    AddSeasonalDress(figure, look.art);
    if (look.hasLanterns) AddEntrance(figure);
    AddPiece(figure, {"sign", "body", look.sign}, "sign_" + look.art);
    Sway(figure, "sign", Y, 0, 7);
    figure.animations["hover"] = Bounce();
    return figure;
}

SkeletonData CloudsFigure() {
    SkeletonData figure = EmptyFigure(40);
    // Across, up and size. The size also scales the drift, so a cloud of 0.6 moves 54 pixels each
    // way and a full one 90, which makes small clouds seem farther off.
    const Vec3 clouds[] = {{330, 10, 0.9f}, {820, 70, 0.6f}, {1380, 30, 0.75f}, {2020, 60, 1}, {2400, 100, 0.55f}};
    for (const Vec3& cloud : clouds) {
        // Each pass adds one bone, so the count gives unique names: cloud0, cloud1 and so on.
        const std::string name = Format("cloud{0}", figure.bones.size());
        AddPiece(figure, {name, "", Vec2(cloud), 0, Vec2(cloud.z)}, "cloud");
        Sway(figure, name, X, -90 * cloud.z, 90 * cloud.z);
    }
    return figure;
}

SkeletonData BoatFigure() {
    SkeletonData figure = EmptyFigure(4);
    AddPiece(figure, {"boat"}, "boat");
    // Roll and lift share the same round, so the boat is highest just as it has rolled fully to
    // one side.
    Sway(figure, "boat", Rotation, -3, 3);
    Sway(figure, "boat", Y, 0, 6);
    return figure;
}

}  // namespace game
