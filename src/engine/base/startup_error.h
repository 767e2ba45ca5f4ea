#pragma once

#include <stdexcept>

namespace engine {

/// The game cannot run as installed: an asset or data file is missing or malformed, or there is no display.
/// The message is one line that names the file and the fault; `main` prints it and exits.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
