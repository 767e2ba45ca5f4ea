#pragma once

#include "common/core/actions/right_clickable.h"
#include "common/core/base/singletons.h"

namespace game {

/// Gives Shift plus right click its meaning: the action pop-up of the object under the pointer, or, where there is
/// none, the developer's list.
class GlobalActionManager : public Component, public OnDemandInstance<GlobalActionManager>, public IRightClickable {
public:
    static constexpr const char* OBJECT_NAME = "GlobalActionManagerr_Clone";

    std::vector<ActionMeta> GetAvailableActions() const override;
    void RegisterActions() override;

    void HandleRightClick();
    /// The developer's list for no target.
    void ShowActionPopup(IRightClickable* target);

    void AddMoney100();
    void EndDay();
    void SpawnDirtyDish();
    void SpawnDirtyCup();
    void SkipToDaySpawn();

private:
    void OnCreate() override { std::ignore = ClaimPersistentInstance(); }
    void OnStart() override { RegisterActions(); }
    void OnUpdate() override;
};

}  // namespace game
