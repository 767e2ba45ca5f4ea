#pragma once

#include "driver/driver.h"

/// The vending game's mini-games, played by pointer. Each expects its game on the screen and stops at the completion.
namespace playtest::vending {

void CollectMoney(Driver& play);
void ScrubMud(Driver& play);
void RubGraffiti(Driver& play);
void PressRepairButton(Driver& play);
void TightenBolt(Driver& play);
void DriveScrews(Driver& play);

/// Until a finished game has left the screen.
void AwaitMiniGameEnd(Driver& play);

/// Carries the tool to its bolt and keeps the button down.
void FitWrench(Driver& play);
void FitScrewdriver(Driver& play, const engine::Component& screw);
/// Takes the pointer that many degrees counter-clockwise around the wrench's bolt.
void CircleBolt(Driver& play, float degrees);

}  // namespace playtest::vending
