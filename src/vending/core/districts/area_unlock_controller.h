#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"

namespace game::vending {

class AreaModel;
class AreaUnlockPanel;

/// The offer to open up a locked district, shown over the city map.
class AreaUnlockController : public Singleton<AreaUnlockController> {
public:
    Ref<AreaUnlockPanel> areaUnlockPanel;

    bool IsPanelOpen() const { return currentArea != nullptr; }
    void OnOpen(AreaModel& areaModel);
    void OnUnlockArea();
    void OnClose();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AreaModel> currentArea;
};

}  // namespace game::vending
