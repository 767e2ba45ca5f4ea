/*
 * Declares the components that supply tooltips for machines, upgrades and districts. Each holds
 * one enum value, which starts as None and picks the record to describe. The machine and upgrade
 * providers take it through a setter, the area ones through a public field. GetTooltipData reads
 * it on each request, so a new value shows from the next request on.
 */
#pragma once

#include "common/core/base/area_type.h"
#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_provider.h"
#include "vending/machines/machine_type.h"

namespace game::vending {

class MachineTooltipProvider : public Component, public ITooltipProvider {
public:
    void SetMachineType(MachineType type) { machineType = type; }
    std::optional<TooltipData> GetTooltipData() const override;

private:
    MachineType machineType = MachineType::None;
};

class UpgradeTooltipProvider : public Component, public ITooltipProvider {
public:
    void SetUpgradeType(MachineUpgradeType type) { upgradeType = type; }
    std::optional<TooltipData> GetTooltipData() const override;

private:
    MachineUpgradeType upgradeType = MachineUpgradeType::None;
};

/// Who comes to a district and what they crave.
class AreaTooltipProvider : public Component, public ITooltipProvider {
public:
    AreaType areaType = AreaType::None;

    std::optional<TooltipData> GetTooltipData() const override;
};

class AreaNameTooltipProvider : public Component, public ITooltipProvider {
public:
    AreaType areaType = AreaType::None;

    std::optional<TooltipData> GetTooltipData() const override;
};

}  // namespace game::vending
