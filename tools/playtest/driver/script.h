#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "driver/driver.h"

namespace playtest {

/// What follows a command on its line. A word with blanks in it stands in double quotes.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(text) {}

    std::string Word();
    float Number();
    Key KeyName();
    /// "x,y" from the top left, or a name.
    Target NextTarget();
    /// All that is left, without quotes around it.
    std::string Rest();
    bool IsEmpty() const;

private:
    std::string_view rest;
};

/// Runs commands, one a line, on a driver. Empty lines and those that start with "#" are skipped.
class Script {
public:
    using Command = std::function<void(Arguments&)>;

    /// `seed` is the monkey's.
    Script(Driver& driver, std::ostream& output, std::uint64_t seed);

    void Define(std::string name, Command command) { commands[std::move(name)] = std::move(command); }
    /// Stops at the first line that fails, with a `PlayError` that names it.
    void Run(std::istream& lines);

private:
    void RunLine(std::string_view line);

    std::map<std::string, Command> commands;
};

}  // namespace playtest
