#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/graphics/skeleton/skeleton_data.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace engine {

class DrawList;

/// Plays the animations of a figure on numbered tracks; a higher track overrides what it keys in a lower one.
/// A `SkeletonRenderer` on the same object shows it in the world, a `SkeletonGraphic` in the interface.
class Skeleton : public Component {
public:
    struct Track {
        std::string animation;
        bool loop = false;
        float time = 0;     ///< Since it was set; it does not wrap.
        Action onComplete;  ///< At the animation's end, and at each end of a loop.
    };

    Clock clock = Clock::Game;

    /// Clears the tracks and puts on the default skin. Throws `StartupError` for a name that refers to nothing.
    void SetData(SkeletonData value);

    /// Replaces what the track was playing, callback included. False, and no change, for an unknown animation.
    bool SetAnimation(int track, std::string_view animation, bool loop, Action onComplete = {});
    void ClearTrack(int track) { tracks.erase(track); }
    /// Null for a track that plays nothing.
    const Track* Current(int track) const;

    bool HasSkin(std::string_view name) const { return data.skins.contains(name); }
    /// Wears these skins combined, later ones over earlier ones. Unknown names are passed over.
    void SetSkins(const std::vector<std::string>& names);

    /// The box around its sprites as they are posed now, in pixels from its origin.
    Rect PixelBounds() const;
    void Draw(DrawList& list, const Affine& pixelsToWorld, Color tint) const;

private:
    struct PosedSprite {
        const Sprite* sprite;
        Affine transform;  ///< From the sprite's units to the skeleton's pixels.
        Color color;
    };

    void OnUpdate() override;
    std::vector<PosedSprite> Pose() const;

    SkeletonData data;
    Skin skin;
    std::map<int, Track> tracks;
};

}  // namespace engine
