#pragma once

#include "driver/driver.h"

namespace playtest {

/// How a dish is passed from a stack or a rack to the next basin.
enum class Pass { ByClick, ByDrag };

/// In the washing area, does the one next thing, working from the end of the line back to its start. False when there
/// is nothing to do but wait.
bool DoWashingChore(Driver& driver, Pass pass = Pass::ByClick);

/// Rubs the dish in the drying view dry. False when the view is closed.
bool DryOpenDish(Driver& driver);

/// The plates and cups that have left the seats and are not dry yet.
int CountDishesToWash();

}  // namespace playtest
