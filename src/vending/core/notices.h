#pragma once

#include <string>

namespace game::vending {

/// Short messages that float up from the pointer.

void ShowGoodNews(const std::string& message);
void ShowRefusal(const std::string& message);

/// Takes a price off the balance and shows it, or says that the balance does not cover it and returns false.
bool TryPay(int dollars);

}  // namespace game::vending
