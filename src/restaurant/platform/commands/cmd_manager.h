#pragma once

#include <stdexcept>

#include "common/core/prelude.h"
#include "restaurant/platform/game_platform.h"

namespace game {

class CmdException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One of the host's commands. Throws `CmdException` for arguments that it cannot use.
class ICmdExecutor {
public:
    virtual ~ICmdExecutor() = default;
    virtual void Execute(const std::vector<std::string>& value) = 0;
};

/// Runs the host's command lines: a name, then arguments separated by single blanks.
class CmdManager {
public:
    static inline Event<GamePlatform> OnPlatformChanged;

    /// A line that fails is logged and changes nothing.
    static void Execute(const std::string& token);
};

}  // namespace game
