/*
 * Turns elapsed time into a frame index and passes the frame on only when it differs from the one
 * shown.
 */
#include "engine/graphics/frame_animator.h"

#include "engine/base/lists.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/time/time.h"

namespace engine {

void FrameAnimator::Play(std::string_view state) {
    if (state == current || !states.contains(state)) return;
    current = state;
    elapsed = 0;
    ShowFrame();
}

void FrameAnimator::OnStart() {
    if (current.empty()) Play(defaultState);
}

void FrameAnimator::OnUpdate() {
    elapsed += Time::Delta(clock) * speed;
    ShowFrame();
}

void FrameAnimator::ShowFrame() {
    const auto state = states.find(current);
    if (state == states.end() || state->second.frames.empty()) return;

    const FrameClip& clip = state->second;
    // At 8 frames a second, 1.3 seconds give step 10: in a clip of four, frame 2 when looping,
    // otherwise the last, 3. Negative time, as a negative speed gives, stays on the first.
    const int steps = std::max(0, FloorToInt(elapsed * clip.framesPerSecond));
    const SpritePtr& frame =
        clip.frames[clip.loop ? steps % Count(clip.frames) : std::min(steps, Count(clip.frames) - 1)];
    if (frame == shown) return;

    shown = frame;
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = shown;
    OnFrameChanged.Raise(shown);
}

}  // namespace engine
