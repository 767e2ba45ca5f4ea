#pragma once

namespace game {

/// The kitchen manager and the stock, filled from the shipped catalogue.
void BuildKitchenManagers();

/// The room with its ingredient stations, mat, recipe book and bin. Belt, plates and appliances are placed apart.
void BuildKitchen();

}  // namespace game
