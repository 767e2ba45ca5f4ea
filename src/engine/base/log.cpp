/*
 * Sends log lines to a console logger on standard error and to every registered `LogCapture` whose
 * level admits them. `Log::Write` first asks whether anyone wants the line, formats it without
 * holding the lock, then delivers it under the lock. Captures add and remove themselves in their
 * constructor and destructor. The mutex is not recursive, so code that holds it must not log.
 */
#include "engine/base/log.h"

#include <cstdlib>
#include <mutex>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

/// Lines come from the main thread and from the engine's own, such as the file writer's.
std::mutex logging;
// Not owned, and guarded by `logging`.
std::vector<LogCapture*> captures;

/// Longer lines are cut, so that a runaway value cannot flood the log.
constexpr std::size_t MAX_LINE_BYTES = 4096;

void CutToLength(std::string& text) {
    if (text.size() <= MAX_LINE_BYTES) return;
    // `end` is the first byte to drop. If it continues a character, the cut moves back to that
    // character's first byte: one that fills bytes 4094 to 4096 is dropped whole, with `end` at
    // 4094.
    std::size_t end = MAX_LINE_BYTES;
    // Never in the middle of a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    const std::size_t cut = text.size() - end;
    text.resize(end);
    text += Format("... ({0} more bytes)", cut);
}

spdlog::logger& Console() {
    static const std::shared_ptr<spdlog::logger> console = [] {
        // This kind of logger does no locking itself, so `Write` calls it under `logging`.
        auto logger = spdlog::stderr_color_st("game");
        logger->set_pattern("[%^%l%$] %v");
        logger->set_level(spdlog::level::warn);
        // Comes after `set_level`, so that the environment can override the default.
        spdlog::cfg::load_env_levels();
        return logger;
    }();
    return *console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    // The entries must stand in the order of `LogLevel`.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return LEVELS[ToIndex(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    const auto wantsLine = [level](const LogCapture* capture) { return level >= capture->lowest; };
    {
        const std::scoped_lock lock(logging);
        // Spares the cost of formatting a line that nobody wants.
        if (!Console().should_log(ConsoleLevel(level)) && std::ranges::none_of(captures, wantsLine)) return;
    }

    // Without arguments the pattern is taken literally, so doubled braces stay doubled.
    std::string text = arguments.size() == 0 ? std::string(pattern) : FormatList(pattern, arguments);
    CutToLength(text);
    const std::scoped_lock lock(logging);
    Console().log(ConsoleLevel(level), text);
    for (LogCapture* capture : captures) {
        // Asked again because captures may have come or gone while the lock was released.
        if (wantsLine(capture)) capture->lines.push_back({level, text});
    }
}

LogCapture::LogCapture(LogLevel lowest) : lowest(lowest) {
    const std::scoped_lock lock(logging);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Once this lock is held, no `Write` is still using the capture, and later ones will not find
    // it.
    const std::scoped_lock lock(logging);
    std::erase(captures, this);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    // Returns a copy, so the caller can read it while other threads go on logging.
    const std::scoped_lock lock(logging);
    return lines;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(logging);
    lines.clear();
}

bool LogCapture::Has(std::string_view part) const {
    const std::scoped_lock lock(logging);
    return std::ranges::any_of(lines, [part](const Line& line) { return Contains(line.text, part); });
}

void Panic(std::string_view reason) {
    // Goes to the console alone; captures do not receive the reason.
    Console().critical(reason);
    std::abort();
}

}  // namespace engine
