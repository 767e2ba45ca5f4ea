/*
 * Keeps the cold and hot water amounts and shows them as text and coloured bars. Every change here
 * ends in UpdateUI, which redraws both tanks; the H key refills the cold one and J the hot one.
 */
#include "restaurant/dishwashing/supplies/water_tank_manager.h"

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace game {

void WaterTankManager::OnUpdate() {
    if (Input::Pressed(Key::H)) RefillColdWaterTank();
    if (Input::Pressed(Key::J)) RefillHotWaterTank();
}

bool WaterTankManager::TryDraw(float& level, float litres) {
    // All or nothing: a draw of 5 from 5 litres empties the tank, while from 4 it fails and takes
    // nothing.
    if (level < litres) return false;
    level -= litres;
    UpdateUI();
    return true;
}

void WaterTankManager::RefillColdWaterTank() {
    currentColdWater = coldWaterCapacity;
    UpdateUI();
}

void WaterTankManager::RefillHotWaterTank() {
    currentHotWater = hotWaterCapacity;
    UpdateUI();
}

Color WaterTankManager::GetWaterColor(float percent) const {
    // The critical band is the lower half of the warning band. If the warning began at 20, 10
    // would be critical and 11 a warning.
    if (percent <= lowWaterWarningPercent / 2) return criticalColor;
    return percent <= lowWaterWarningPercent ? warningColor : normalColor;
}

void WaterTankManager::UpdateUI() {
    const float cold = GetColdWaterPercent();
    const float hot = GetHotWaterPercent();
    if (coldWaterText) coldWaterText->SetText(Format("Cold Water\n{0:F1}L ({1:F0}%)", currentColdWater, cold));
    if (hotWaterText) hotWaterText->SetText(Format("Hot Water\n{0:F1}L ({1:F0}%)", currentHotWater, hot));
    ShowLevel(coldWaterFillBar, cold);
    ShowLevel(hotWaterFillBar, hot);
}

void WaterTankManager::ShowLevel(Image* bar, float percent) const {
    if (!bar) return;
    // The bar takes a fraction, so 45 percent becomes 0.45.
    bar->SetFillAmount(percent / 100);
    bar->SetColor(GetWaterColor(percent));
}

}  // namespace game
