#pragma once

#include <stdexcept>

namespace playtest {

/// A step of a play could not be done, or the game did not show what was expected.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
