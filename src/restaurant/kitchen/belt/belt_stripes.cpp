/*
 * Keeps the slats moving at the belt's pace and wraps those that run off the end. Stripes are
 * found by name when none were given, spread evenly once, and then shifted each frame; only their
 * x changes when they are spread or wrapped.
 */
#include "restaurant/kitchen/belt/belt_stripes.h"

namespace game {

void BeltStripes::FindBelow(const GameObject& belt) {
    if (!autoFindLines || !beltLines.empty()) return;
    Collect(belt);
    if (!beltLines.empty()) Log::Info("[ConveyorBelt] {0} line objesi bulundu", beltLines.size());
}

void BeltStripes::Collect(const GameObject& parent) {
    for (GameObject* child : parent.Children()) {
        // An inactive child is passed over together with everything below it.
        if (!child->IsActiveSelf()) continue;
        if (Contains(ToLower(child->Name()), "line")) beltLines.push_back(child);
        Collect(*child);
    }
}

void BeltStripes::Spread(const BeltLine& line) const {
    for (int i = 0; i < Count(beltLines); ++i) {
        // Divides by the count, not by one less: four stripes from -5 to 5 stand at -5, -2.5, 0
        // and 2.5, which leaves the end free for the gap before the wrap.
        const float x = Lerp(line.start.x, line.end.x, static_cast<float>(i) / static_cast<float>(beltLines.size()));
        if (GameObject* stripe = beltLines[i]) stripe->SetPosition(WithX(stripe->Position(), x));
    }
}

void BeltStripes::Advance(const BeltLine& line, float pace, float deltaTime) const {
    const Vec3 direction = line.Direction();
    for (GameObject* stripe : beltLines) {
        if (stripe) stripe->Translate(direction * (pace * lineSpeed * deltaTime));
    }
    // Only now that all have moved does a stripe wrapped behind the rearmost keep an even gap.
    for (GameObject* stripe : beltLines) {
        if (!stripe || line.Progress(stripe->Position()) <= line.Length()) continue;
        // With the start at x -5, the rearmost other stripe at progress 0.3 and a spacing of 1.5,
        // the stripe lands at progress -1.2, which is x -6.2.
        const float x = line.start.x + direction.x * (RearmostProgress(line, *stripe) - lineSpacing);
        stripe->SetPosition(WithX(stripe->Position(), x));
    }
}

float BeltStripes::RearmostProgress(const BeltLine& line, const GameObject& except) const {
    std::optional<float> rearmost;
    for (const GameObject* stripe : beltLines) {
        if (!stripe || stripe == &except) continue;
        const float progress = line.Progress(stripe->Position());
        rearmost = std::min(rearmost.value_or(progress), progress);
    }
    // A lone stripe has no other to follow, so it comes back one spacing before the start.
    return rearmost.value_or(0);
}

}  // namespace game
