#pragma once

#include "common/core/prelude.h"

namespace game {

class TableDirtZone;

/// A stain on the counter. Every touch of the table cloth takes it one stage nearer to being gone.
class TableDirt : public Component {
public:
    std::vector<SpritePtr> stageSprites;  ///< One for each wipe it takes. Without any it takes four.
    int dirtSortingOrder = 2;
    float wipeSquash = 0.75f;          ///< Of its size, from which it springs back at each wipe that leaves it.
    float wipeSpringDuration = 0.25f;  ///< Seconds.

    int CurrentStage() const { return currentStage; }
    int TotalStages() const;
    bool IsClean() const { return currentStage >= TotalStages(); }
    void Wipe();
    void SetParentZone(TableDirtZone* zone);

private:
    void OnCreate() override;
    void ShowStage();
    void ShowWipe();

    int currentStage = 0;
    std::optional<Vec3> settledScale;
    Ref<TableDirtZone> parentZone;
};

}  // namespace game
