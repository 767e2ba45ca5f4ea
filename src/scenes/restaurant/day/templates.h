#pragma once

#include "common/core/prelude.h"

namespace game {

/// The coins a customer leaves. They lie in front of the customer, the plates and the stains, so they win the press.
GameObject& MakeMoneyDrop();

GameObject& MakeSkipToDayPopUp();

}  // namespace game
