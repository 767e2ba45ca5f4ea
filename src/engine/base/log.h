#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Developer diagnostics, written to standard error with the patterns of `Format`. Info lines are neither formatted
/// nor shown unless the environment has SPDLOG_LEVEL=info.
class Log {
public:
    template <class... Arguments>
    static void Info(std::string_view pattern, const Arguments&... arguments) {
        Write(LogLevel::Info, pattern, {FormatArgument(arguments)...});
    }
    template <class... Arguments>
    static void Warning(std::string_view pattern, const Arguments&... arguments) {
        Write(LogLevel::Warning, pattern, {FormatArgument(arguments)...});
    }
    template <class... Arguments>
    static void Error(std::string_view pattern, const Arguments&... arguments) {
        Write(LogLevel::Error, pattern, {FormatArgument(arguments)...});
    }

private:
    static void Write(LogLevel level, std::string_view pattern, std::initializer_list<FormatArgument> arguments);
};

/// Keeps a copy of what is logged while it lives, from the given level up, on any thread.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(LogLevel lowest = LogLevel::Info);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<Line> Lines() const;
    /// Whether any line contains `part`.
    bool Has(std::string_view part) const;
    void Clear();

private:
    friend class Log;

    LogLevel lowest;
    std::vector<Line> lines;
};

/// Ends the program over a fault of the code itself, such as following an empty handle.
[[noreturn]] void Panic(std::string_view reason);

}  // namespace engine
