#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The store or host platform of a build. The numbers are shared with the host, which may also send unnamed ones.
enum class GamePlatform {
    Hw = 100,
    HwOverseas,
    Oppo,
    Zedi,
    Google,
    Toutiao,
    Xm,
    Mz,
    Harmony,
    HwQg,
    OppoQg,
    ZediQg,
    Qq,
    Wx,
    Bilibili,
    Zfb,
    BdQg,
    TtoQg,
    W4399,
};

/// The family of operating system.
enum class AppPlatform { Pc, Android, Ios, Harmony };

enum class Ori { Landscape, Portrait };

/// Its name, or its number when it has none.
std::string PlatformName(GamePlatform platform);
/// A name in its exact case, or a number from 0 to 9999.
std::optional<GamePlatform> ParsePlatform(std::string_view text);

}  // namespace game
