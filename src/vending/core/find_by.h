#pragma once

#include <algorithm>
#include <functional>

namespace game::vending {

/// The first record of a list whose member has that value, or null.
template <class List, class Member, class Value>
auto* FindBy(List& records, Member member, const Value& value) {
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace game::vending
