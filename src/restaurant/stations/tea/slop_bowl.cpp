/*
 * Passes a press on to the spawner's active cup, whose TakeTea does nothing until the tea is
 * ready, so a cup with only a herb keeps it.
 */
#include "restaurant/stations/tea/slop_bowl.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"

namespace game {

void SlopBowl::OnPointerDown() {
    const auto* spawner = TeaCupSpawner::Instance();
    if (spawner && spawner->ActiveCup()) spawner->ActiveCup()->TakeTea();
}

std::string SlopBowl::GetTooltipText() const {
    return tooltip::Card(T("Waste Bowl"), T("Click to pour the tea away"));
}

}  // namespace game
