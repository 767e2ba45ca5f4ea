#pragma once

#include "common/core/prelude.h"

namespace game {

struct ToolData;

/// A station that is bought in the tool shop. Its object is active exactly while the tool is owned.
class ToolStation : public Component {
public:
    std::string toolID;

    bool IsUnlocked() const;

protected:
    explicit ToolStation(std::string tool) : toolID(std::move(tool)) {}

    /// Called from the start hook. A station that hides itself keeps listening.
    void FollowUnlock();

private:
    void OnToolUnlocked(const ToolData* tool);
    virtual void OnBought() {}
};

/// The picture of food that is `progress` of the way through evenly spaced stages. `stages` must not be empty.
const SpritePtr& StageAt(const std::vector<SpritePtr>& stages, float progress);

}  // namespace game
