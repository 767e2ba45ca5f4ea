#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace engine {

struct FrameClip {
    std::vector<SpritePtr> frames;
    float framesPerSecond = 8;
    bool loop = true;  ///< Otherwise it rests on its last frame.
};

/// Flips through the frames of one of its named states, on the sprite renderer of its object.
class FrameAnimator : public Component {
public:
    std::map<std::string, FrameClip, std::less<>> states;
    std::string defaultState;  ///< Played at start, unless another already is.
    float speed = 1;           ///< Times the normal pace.
    Clock clock = Clock::Game;
    Event<const SpritePtr&> OnFrameChanged;  ///< Lets something other than a sprite renderer show the frames.

    /// Starts a state from its first frame. One that is already playing goes on; an unknown name is ignored.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return current; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowFrame();

    std::string current;
    float elapsed = 0;
    SpritePtr shown;
};

}  // namespace engine
