#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// A JSON object's text with `members`, written as inside an object, in place of its own or after them, and without
/// the members named in `lacking`.
std::string Edited(std::string_view object, std::string_view members,
                   std::initializer_list<std::string_view> lacking = {});

/// A slot file whole as the game writes it, of a game on day 12 with no money, edited as above.
std::string SlotFile(std::string_view members = "", std::initializer_list<std::string_view> lacking = {});

/// The vending game's store whole, as a new business leaves it, edited as above.
std::string StoreFile(std::string_view members = "");

}  // namespace game
