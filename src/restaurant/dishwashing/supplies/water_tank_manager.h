#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The cold tank of the soaking basin and the hot tank of the rinse basin, in litres. The keys H and J refill them, as
/// do the buttons on the tanks. In a scene without them the basins need no water.
class WaterTankManager : public Component, public StaticInstance<WaterTankManager> {
public:
    float coldWaterCapacity = 100;  ///< Litres, like the amounts below.
    float currentColdWater = 100;
    float coldWaterPerRefill = 10;  ///< For one batch.
    float hotWaterCapacity = 100;
    float currentHotWater = 100;
    float hotWaterPerRinse = 5;  ///< For one dish.
    Ref<Text> coldWaterText;
    Ref<Text> hotWaterText;
    Ref<Image> coldWaterFillBar;
    Ref<Image> hotWaterFillBar;
    float lowWaterWarningPercent = 20;  ///< Percent of a full tank; half of it is critical.
    Color normalColor = colors::CYAN;
    Color warningColor{1, 0.92156863f, 0.015686275f, 1};
    Color criticalColor = colors::RED;

    bool HasColdWaterForRefill() const { return currentColdWater >= coldWaterPerRefill; }
    bool HasHotWater(int dishes = 1) const { return currentHotWater >= hotWaterPerRinse * static_cast<float>(dishes); }
    /// A draw that the tank cannot cover changes nothing.
    bool UseColdWater() { return TryDraw(currentColdWater, coldWaterPerRefill); }
    bool UseHotWater(int dishes = 1) { return TryDraw(currentHotWater, hotWaterPerRinse * static_cast<float>(dishes)); }
    void RefillColdWaterTank();
    void RefillHotWaterTank();

    float GetColdWaterPercent() const { return currentColdWater * 100 / coldWaterCapacity; }
    float GetHotWaterPercent() const { return currentHotWater * 100 / hotWaterCapacity; }
    Color GetWaterColor(float percent) const;

private:
    void OnCreate() override { std::ignore = ClaimInstance(); }
    void OnStart() override { UpdateUI(); }
    void OnUpdate() override;

    bool TryDraw(float& level, float litres);
    void UpdateUI();
    void ShowLevel(Image* bar, float percent) const;
};

}  // namespace game
