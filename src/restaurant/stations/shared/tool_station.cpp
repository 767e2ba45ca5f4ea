/*
 * Ties a station's active state to the ownership of its tool, and picks the picture for a stage of
 * progress.
 */
#include "restaurant/stations/shared/tool_station.h"

#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/tool_data.h"

namespace game {

// Without a progression manager, each tool counts as owned.
bool ToolStation::IsUnlocked() const {
    const auto* progression = ProgressionManager::Instance();
    return !progression || progression->IsToolUnlocked(toolID);
}

void ToolStation::FollowUnlock() {
    if (auto* progression = ProgressionManager::Instance()) {
        progression->OnToolUnlocked.Subscribe(this, &ToolStation::OnToolUnlocked);
    }
    Object().SetActive(IsUnlocked());
}

void ToolStation::OnToolUnlocked(const ToolData* tool) {
    if (tool->toolID != toolID) return;
    Object().SetActive(IsUnlocked());
    OnBought();
}

// With 4 stages, 0.5 gives index 2. A progress of 1 would give 4, so the clamp holds it at 3.
const SpritePtr& StageAt(const std::vector<SpritePtr>& stages, float progress) {
    return stages[Clamp(FloorToInt(progress * Count(stages)), 0, Count(stages) - 1)];
}

}  // namespace game
