#pragma once

#include <stdexcept>
#include <variant>

#include "common/core/base/singletons.h"

namespace game {

using HostValue = std::variant<std::monostate, int, std::string>;
using HostArguments = std::vector<HostValue>;

/// An argument as the log and the reward registry spell it.
std::string ToText(const HostValue& value);

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The application that the game runs inside, which owns the advert networks. The game calls it by method name; it
/// answers later, if at all, by messages to named objects.
class IHost {
public:
    /// Throws `HostError` when the call cannot be made.
    virtual HostValue Call(std::string_view method, const HostArguments& arguments) = 0;

protected:
    ~IHost() = default;
};

/// The scene's host or, on a plain desktop, one that fails every call.
IHost& CurrentHost();
bool HasHost();

/// The host's way in: a one-string message to a method of a named object. False when nobody took it.
bool SendHostMessage(std::string_view objectName, std::string_view method, const std::string& argument);

/// What the two sides call things.
namespace host_names {
inline constexpr const char* COMMAND_OBJECT = "AutoAdSettings";
inline constexpr const char* COMMAND_METHOD = "Receiver";
inline constexpr const char* FRAMEWORK_OBJECT = "Game Framework";
inline constexpr const char* REWARD_CONFIRMED = "OnRewardedVideoAdSuccess";
inline constexpr const char* REWARDED_VIDEO = "ShowRewardedVideoAd";
inline constexpr const char* APP_TYPE = "GetAppType";
inline constexpr const char* APP_LANGUAGE = "GetAppLanguage";
inline constexpr const char* QUIT_PERMISSION = "GetQuitPermission";
}  // namespace host_names

}  // namespace game
