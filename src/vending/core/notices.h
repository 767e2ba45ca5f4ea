#pragma once

#include <string>

namespace game::vending {

/// Short messages that float up from the pointer. They are given in English.

void ShowGoodNews(std::string_view message);
void ShowRefusal(std::string_view message);

/// Takes a price off the balance and shows it, or says that the balance does not cover it and returns false.
bool TryPay(int dollars);

}  // namespace game::vending
